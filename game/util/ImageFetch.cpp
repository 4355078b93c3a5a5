/*
 * Fetches a picture's bytes over HTTP or from a local file and passes them to ok, or calls fail.
 */
#include "game/util/ImageFetch.h"

#include <fstream>
#include <iterator>

#include "engine/core/Juggler.h"
#include "engine/net/HttpClient.h"

namespace game::util {

void ImageFetch::fetch(const std::string& address, engine::core::LifeToken owner, Ok ok,
                       Fail fail) {
    // A local path takes precedence: an address that maps to one is read from disk even if it is a
    // network address.
    auto path = engine::net::HttpClient::localPath(address);
    bool network = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
    if (network && !path && http()) {
        http()->send(
            engine::net::HttpRequest::get(address), owner,
            [ok, fail](const engine::net::HttpResponse& r) {
                if (r.status != 200) {
                    fail();
                    return;
                }
                ok(std::vector<uint8_t>(r.body.begin(), r.body.end()));
            },
            [fail](const engine::net::HttpError&) { fail(); });
        return;
    }
    // A network address that gets here has neither client nor local path; the empty name makes the
    // delayed call fail.
    std::string file = path ? *path : (network ? std::string() : address);
    // Even with zero delay, the callbacks run after fetch returns, so a caller can finish setting
    // itself up.
    engine::core::Juggler::main().delayedCall(
        0,
        [file, ok, fail] {
            std::ifstream in(file, std::ios::binary);
            if (file.empty() || !in) {
                fail();
                return;
            }
            ok(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
        },
        {.owner = owner});
}

}  // namespace game::util
