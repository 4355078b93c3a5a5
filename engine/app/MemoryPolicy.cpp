#include "engine/app/MemoryPolicy.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine::app {

void useGameMemoryPolicy() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace engine::app
