/*
 * Keeps one process-wide pointer to the renderer in use, which it does not own.
 */
#include "engine/display/RenderContext.h"

#include "engine/render/NullRenderer.h"

namespace engine::display {

namespace {
render::Renderer* current = nullptr;
}

render::Renderer& currentRenderer() {
    if (current) return *current;
    // Built only when first needed, then kept.
    static render::NullRenderer fallback;
    return fallback;
}

void setCurrentRenderer(render::Renderer* renderer) {
    current = renderer;
}

}  // namespace engine::display
