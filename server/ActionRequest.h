#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace server {

// One decoded JSON action: the request object, its flag and, once checked, the account.
struct ActionRequest {
    const nlohmann::json& obj;
    std::string flag;
    int64_t custno = 0;  // the authenticated account, 0 for actions without one
    std::string peer;    // the client's address
};

}  // namespace server
