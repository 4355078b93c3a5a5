// LD_PRELOAD library for a server run as a child of a benchmark: counts its allocations into
// the file the benchmark names (see MallocCounter.h).
#define PELIO_MALLOC_COUNTER_EVERY_THREAD
#include "MallocCounter.h"
