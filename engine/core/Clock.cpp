/*
 * Holds the one shared Clock, built when first asked for.
 */
#include "engine/core/Clock.h"

namespace engine::core {

Clock& Clock::main() {
    static Clock clock;
    return clock;
}

}  // namespace engine::core
