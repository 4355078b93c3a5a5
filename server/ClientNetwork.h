#pragma once
#include <string>

namespace server {

// The address a per-client limit counts: an IPv6 client's /64 network, which one subscriber
// holds whole, so that it is one address and not 2^64; an IPv4 address (mapped or not)
// itself. Text that is no IPv6 address is counted as it is.
class ClientNetwork {
  public:
    static std::string of(const std::string& peer);
};

}  // namespace server
