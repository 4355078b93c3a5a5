#include "engine/app/MemoryPolicy.h"

// Any C library header says which library it is; without one this file set nothing at all.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine::app {

void useGameMemoryPolicy() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // One heap for every thread: the decoders', the driver's and the loader's threads each kept
    // a heap of their own whose freed pages stayed with it (about 25 MB over a dish).
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace engine::app
