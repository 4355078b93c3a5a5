#include "server/Reply.h"

namespace server {

std::string Reply::dump() const {
    nlohmann::json j;
    j["info"] = {{"errcode", errcode}, {"type", type}, {"flag", flag}};
    j["result"] = result.is_object() ? result : nlohmann::json::object();
    // Replace invalid UTF-8 instead of throwing: replies never fail to serialise.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace server
