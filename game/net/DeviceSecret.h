#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::storage {
class Storage;
}

namespace game::net {

// The device's own secret, sent with every registration: every ad network learns the
// advertising id, so the id alone must never speak for an account. 128 bits of the system's
// cryptographic random source, made once and kept in the storage directory beside the
// advertising id; a new account's reset leaves it.
class DeviceSecret {
  public:
    static constexpr const char* FILE_NAME = "com.oru.px.secret";
    static constexpr size_t LENGTH = 32;  // lower-case hex digits

    // The kept secret, else a new one that is on disk before it is answered: the server binds
    // the first secret it sees, so one that is not kept would lock the account out at the next
    // start. nullopt when none can be made or kept.
    static std::optional<std::string> obtain(engine::storage::Storage& storage);
    // The kept secret; nullopt when the file is missing or damaged.
    static std::optional<std::string> load(const engine::storage::Storage& storage);
    static bool valid(std::string_view text);
};

}  // namespace game::net
