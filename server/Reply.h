#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "server/ErrorCode.h"

namespace server {

// The reply envelope: {"info": {"errcode", "type", "flag"}, "result": {...}}.
struct Reply {
    std::string errcode = errcode::OK;
    std::string type;
    std::string flag;
    nlohmann::json result;   // an object; left null, it is the empty one
    std::string resultText;  // the result already written (JsonWriter); when set, replaces result

    static Reply refuse(const char* code) {
        Reply r;
        r.errcode = code;
        return r;
    }
    bool ok() const { return errcode == errcode::OK; }
    std::string dump() const;
    // The same text, written around a result already written, in its room: one buffer for
    // the whole reply where the result left room for the envelope.
    std::string take() &&;
};

}  // namespace server
