#pragma once

#include "engine/render/Renderer.h"

namespace engine::display {

// The renderer display code uses outside a stage frame (render textures, texture
// creation). The app sets it once its renderer exists; until then (and in tests that set
// none) a process-wide NullRenderer stands in.
render::Renderer& currentRenderer();
void setCurrentRenderer(render::Renderer* renderer);

}  // namespace engine::display
