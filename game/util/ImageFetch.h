#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Owner.h"

namespace engine::net {
class HttpClient;
}

namespace game::util {

// Reads the bytes a picture address names: a path of the device (or a file: address) or, once
// the game has given its HTTP client, a server address. Completion always comes later, and only
// while the owner lives.
class ImageFetch {
  public:
    using Ok = std::function<void(const std::vector<uint8_t>& bytes)>;
    using Fail = std::function<void()>;

    static void setHttp(engine::net::HttpClient* client) { http() = client; }
    static void fetch(const std::string& address, engine::core::LifeToken owner, Ok ok, Fail fail);

  private:
    static engine::net::HttpClient*& http() {
        static engine::net::HttpClient* c = nullptr;
        return c;
    }
};

}  // namespace game::util
