// A game moved onto offscreen GL leaves the software driver's threads and its thread-local
// storage in the process; the leak checker's tracer, stopping them at exit, now and then
// crashes on them ("Tracer caught signal 11") after the test has passed. The check at exit is
// skipped in such a process only: the same dishes run without GL, leak-checked, in the
// every-dish tests, and the renderer's own tests keep theirs.
#include <atomic>

namespace game::testing {

namespace {
std::atomic<bool> driverThreads{false};
}

void gameOnGlStarted() {
    driverThreads = true;
}

}  // namespace game::testing

extern "C" int __lsan_is_turned_off();
extern "C" __attribute__((used)) int __lsan_is_turned_off() {
    return game::testing::driverThreads ? 1 : 0;
}
