#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "server/Crypto.h"
#include "server/Database.h"
#include "server/JsonInput.h"

namespace server {

// Account tokens: issued per device at registration, kept only as a hash.
class Auth {
  public:
    struct Device {
        std::string adid;
        int64_t custno;
    };
    // What a request claims: an account number and the hash of a well-formed token.
    struct Credentials {
        int64_t custno;
        Crypto::Sha256 tokenHash;
    };
    // nullopt when either is missing or malformed.
    static std::optional<Credentials> credentials(const nlohmann::json& obj);
    static std::optional<Credentials> credentials(const JsonInput::Flat& obj);
    static std::optional<Credentials> credentials(std::string_view custno, std::string_view token);
    // Whether a stored token hash is the one claimed, compared in constant time: how long a
    // refusal takes says nothing about how close a guessed token came.
    static bool matches(const Credentials& who, std::string_view storedHash);

    // The device whose token the request carries, when its custno matches; nullopt otherwise.
    static std::optional<Device> check(Database& db, const nlohmann::json& obj);
    static std::optional<Device> check(Database& db, const std::string& custno,
                                       const std::string& token);
    static std::optional<Device> check(Database& db, const Credentials& who);
    // Binds adid to custno with a fresh token (replacing the device's old one) and the hash of
    // the device's secret, and returns the token.
    static std::string issue(Database& db, const std::string& adid, int64_t custno,
                             const Crypto::Sha256& secretHash);
    static bool validAdid(const std::string& adid);
    // A device secret, as a token: 32 lower-case hex digits.
    static bool validSecret(std::string_view secret);
    // Whether a stored hash is h, compared in constant time.
    static bool sameHash(std::string_view stored, const Crypto::Sha256& h);
};

}  // namespace server
