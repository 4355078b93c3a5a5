// What the per-client limits count a client as: one IPv6 subscriber holds a whole /64, so each
// of its addresses would be a fresh one to anybody counting addresses; the connection caps,
// the body shares and the data-code limits count the network instead.
#include <gtest/gtest.h>

#include "server/ClientNetwork.h"

namespace {

TEST(ClientNetworkTest, AnAddressIsCountedByItsNetwork) {
    struct Case {
        const char* peer;
        const char* counted;
    };
    const Case cases[] = {
        {"203.0.113.9", "203.0.113.9"},
        // An IPv4 client reaching a dual-stack socket is the same IPv4 client.
        {"::ffff:203.0.113.9", "203.0.113.9"},
        {"::ffff:cb00:7109", "203.0.113.9"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:2:8000::", "2001:db8:1:2::/64"},
        {"2001:0db8:0001:0002:0000:0000:0000:00ff", "2001:db8:1:2::/64"},
        {"2001:DB8:1:2::FFFF", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"2001:db8:1:2:1::", "2001:db8:1:2::/64"},
        {"2001:db8:0:1:2::", "2001:db8:0:1::/64"},
        {"::1", "::/64"},
        {"not an address", "not an address"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(server::ClientNetwork::of(c.peer), c.counted) << c.peer;
}

}  // namespace
