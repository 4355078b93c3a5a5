/*
 * Reduces a client address to the text under which a limit counts it, returning the input
 * unchanged when it cannot be parsed or printed.
 */
#include "server/ClientNetwork.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>

namespace server {

std::string ClientNetwork::of(const std::string& peer) {
    std::array<unsigned char, 16> a{};
    if (inet_pton(AF_INET6, peer.c_str(), a.data()) != 1) return peer;
    static constexpr unsigned char MAPPED[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    char text[INET6_ADDRSTRLEN] = {};
    if (std::equal(std::begin(MAPPED), std::end(MAPPED), a.begin()))
        return inet_ntop(AF_INET, a.data() + 12, text, sizeof text) ? text : peer;
    // Bytes 8 to 15 tell hosts apart within one /64; zeroed, they give its addresses one text.
    std::fill(a.begin() + 8, a.end(), 0);
    return inet_ntop(AF_INET6, a.data(), text, sizeof text) ? std::string(text) + "/64" : peer;
}

}  // namespace server
