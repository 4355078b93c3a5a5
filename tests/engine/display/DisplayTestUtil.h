/*
 * Makes small display objects for the tests: frames on textures from one shared null renderer,
 * named quads and sprites, and a printable name for whatever a hit test or a touch reports.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/render/NullRenderer.h"

namespace testutil {

inline engine::render::NullRenderer& nullRenderer() {
    static engine::render::NullRenderer r;
    return r;
}

// A frame of the given size on its own texture.
inline engine::render::Frame frame(float w, float h, std::string name = "f") {
    engine::render::Frame f;
    f.texture = nullRenderer().createTexture(static_cast<int>(w), static_cast<int>(h), nullptr);
    f.region = {0, 0, w, h};
    f.name = std::move(name);
    return f;
}

template <class T = engine::display::Quad>
std::shared_ptr<engine::display::Quad> quad(float w, float h, std::string name) {
    auto q = std::make_shared<engine::display::Quad>(w, h);
    q->setName(std::move(name));
    return q;
}

inline std::shared_ptr<engine::display::Sprite> sprite(std::string name) {
    auto s = std::make_shared<engine::display::Sprite>();
    s->setName(std::move(name));
    return s;
}

// Null is tested before anything is read from `o`, and the stage answers "stage" whatever its own
// name is, so tests can compare plain strings.
inline std::string nameOf(const engine::display::DisplayObject* o) {
    if (!o) return "null";
    if (o->isStage()) return "stage";
    return o->name();
}

}  // namespace testutil
