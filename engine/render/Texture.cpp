/*
 * Gives each texture its size and a process-wide number, counted from 1.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace engine::render {

namespace {
std::atomic<uint64_t> nextUid{1};
}

Texture::Texture(int w, int h) : _width(w), _height(h), _uid(nextUid++) {}

}  // namespace engine::render
