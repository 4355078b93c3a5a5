#pragma once

namespace engine::app {

// How the game's heap hands out memory, set first thing by the game and by the frame benchmark
// (so it measures the game's allocations as the game makes them): big buffers (decoded
// pictures, the driver's textures) get mappings of their own, so freeing one returns it at
// once rather than leaving a hole in the heap for the peak; and every thread shares one heap.
void useGameMemoryPolicy();

}  // namespace engine::app
