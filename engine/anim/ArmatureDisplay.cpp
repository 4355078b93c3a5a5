/*
 * Mirrors an armature's slots as display children. Each sync picks an image or a child armature's
 * display per slot, copies placement, alpha and blend mode onto it, and rebuilds the child list
 * only if the sequence of nodes changed. After detach the armature pointer is null and sync does
 * nothing.
 */
#include "engine/anim/ArmatureDisplay.h"

#include <cmath>

#include "engine/anim/Armature.h"

namespace engine::anim {

namespace {

bool sameFrame(const render::Frame& a, const render::Frame& b) {
    return a.texture == b.texture && a.region == b.region && a.name == b.name &&
           a.offsetX == b.offsetX && a.offsetY == b.offsetY && a.frameWidth == b.frameWidth &&
           a.frameHeight == b.frameHeight;
}

// Position, rotation and scale of a matrix without skew (bones are rotated and scaled,
// never sheared on their own).
void place(display::DisplayObject& obj, const Matrix& m) {
    float sx = std::sqrt(m.a * m.a + m.b * m.b);
    float rot = sx > 0 ? std::atan2(m.b, m.a) : 0.0f;
    // Dividing the determinant by sx keeps the sign of a mirror: a matrix with a = -1 and d = 1
    // becomes a half turn with scaleY -1, which draws the same. With sx 0 the second axis gives
    // its plain length.
    float sy = sx > 0 ? m.determinant() / sx : std::sqrt(m.c * m.c + m.d * m.d);
    obj.setPosition(m.tx, m.ty);
    obj.setRotation(rot);
    obj.setScaleX(sx);
    obj.setScaleY(sy);
}

}  // namespace

ArmatureDisplay::ArmatureDisplay(Armature& armature) : _armature(&armature) {
    _images.resize(armature.slots().size());
}

ArmatureDisplay::~ArmatureDisplay() = default;

void ArmatureDisplay::sync() {
    if (!_armature) return;
    // Built in a buffer kept from sync to sync: a pose changes every frame, the order rarely.
    // (A sync started from inside one, through an added-child listener, takes its own.)
    std::vector<display::DisplayObjectPtr> local;
    std::vector<display::DisplayObjectPtr>& order = _syncing ? local : _nextOrder;
    order.clear();
    const bool wasSyncing = _syncing;
    _syncing = true;
    const auto& slots = _armature->slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = *slots[i];
        display::DisplayObjectPtr node;
        if (const render::Frame* f = slot.frame()) {
            // The image stays cached while its slot shows nothing or a child, and is reused when a
            // picture returns.
            display::ImagePtr& img = _images[i];
            if (!img) {
                img = std::make_shared<display::Image>(*f);
                img->setName(slot.name());
            } else if (!sameFrame(img->frame(), *f)) {
                img->setFrame(*f);
                img->readjustSize();
            }
            node = img;
        } else if (Armature* child = slot.childArmature()) {
            node = child->display();
        }
        if (!node) continue;
        place(*node, slot.worldMatrix());
        node->setAlpha(slot.alpha());
        node->setBlendMode(slot.blendMode());
        order.push_back(std::move(node));
    }
    // Compares node pointers, so a moved or faded slot leaves the child list alone, while a hidden
    // or swapped one rebuilds it.
    if (order != _order) {
        removeChildren();
        for (auto& n : order) addChild(n);
        _order.swap(order);
    }
    order.clear();
    _syncing = wasSyncing;
}

void ArmatureDisplay::detach() {
    _armature = nullptr;
    removeChildren();
    _order.clear();
    _nextOrder.clear();
    _images.clear();
}

void ArmatureDisplay::dispose() {
    if (_disposing) return;
    _disposing = true;
    // The pointer is copied because detach clears the member. Detaching first also leaves the
    // armature's own detach call with nothing to undo.
    if (Armature* a = _armature) {
        detach();
        a->dispose();
    }
    Sprite::dispose();
    _disposing = false;
}

}  // namespace engine::anim
