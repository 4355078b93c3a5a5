#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/Database.h"

namespace server {

// Account tokens: issued per device at registration, kept only as a hash.
class Auth {
  public:
    struct Device {
        std::string adid;
        int64_t custno;
    };
    // The device whose token the request carries, when its custno matches; nullopt otherwise.
    static std::optional<Device> check(Database& db, const nlohmann::json& obj);
    static std::optional<Device> check(Database& db, const std::string& custno,
                                       const std::string& token);
    // Binds adid to custno with a fresh token (replacing the device's old one) and returns it.
    static std::string issue(Database& db, const std::string& adid, int64_t custno);
    static bool validAdid(const std::string& adid);
};

}  // namespace server
