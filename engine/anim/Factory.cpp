/*
 * Resolves armature and picture names against the registered sources and assembles armature trees.
 * buildArmature starts a recursive build that fills each slot's displays with frames or child
 * armatures, then poses the result. Names that cannot be resolved are recorded once and leave a
 * placeholder or an empty child, so the rest of the tree is still built.
 */
#include "engine/anim/Factory.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/SkeletonParser.h"

namespace engine::anim {

bool Factory::parseSkeletonData(std::string_view xml, std::string* error) {
    auto data = SkeletonParser::parse(xml, error);
    if (!data) return false;
    addSkeletonData(std::move(data));
    return true;
}

void Factory::addSkeletonData(std::shared_ptr<const SkeletonData> data) {
    if (data) _skeletons.push_back(std::move(data));
}

void Factory::addFrameSource(FrameLookup lookup) {
    if (lookup) _atlases.push_back(std::move(lookup));
}

void Factory::addTextureAtlas(std::shared_ptr<render::TextureAtlas> atlas) {
    if (!atlas) return;
    addFrameSource([atlas](const std::string& name) -> std::optional<render::Frame> {
        // Checked first so that an absent name yields nullopt and getFrame moves on to the next
        // source. The captured shared_ptr keeps the atlas alive as long as this lookup.
        if (!atlas->has(name)) return std::nullopt;
        return atlas->getFrame(name);
    });
}

std::shared_ptr<const ArmatureData> Factory::findArmature(const std::string& name) const {
    // With the same name in two skeletons, the one added first wins.
    for (const auto& sk : _skeletons)
        if (auto a = sk->armature(name)) return a;
    return nullptr;
}

bool Factory::hasArmature(const std::string& name) const {
    return findArmature(name) != nullptr;
}

std::optional<render::Frame> Factory::getFrame(const std::string& name) const {
    for (const auto& lookup : _atlases)
        if (auto f = lookup(name)) return f;
    return std::nullopt;
}

void Factory::noteMissing(const std::string& what) const {
    if (std::find(_missing.begin(), _missing.end(), what) != _missing.end()) return;
    _missing.push_back(what);
    std::fprintf(stderr, "anim: missing %s\n", what.c_str());
}

ArmaturePtr Factory::buildArmature(const std::string& name) const {
    std::vector<const ArmatureData*> chain;
    int budget = MAX_ARMATURES;
    return build(name, chain, budget);
}

ArmaturePtr Factory::build(const std::string& name, std::vector<const ArmatureData*>& chain,
                           int& budget) const {
    auto data = findArmature(name);
    if (!data) {
        noteMissing("armature " + name);
        return nullptr;
    }
    // The chain holds only the armatures currently being built above this one, so a name may
    // repeat among siblings but not inside itself.
    if (std::find(chain.begin(), chain.end(), data.get()) != chain.end()) {
        noteMissing("armature " + name + " (inside itself)");
        return nullptr;
    }
    if (static_cast<int>(chain.size()) >= MAX_DEPTH) {
        noteMissing("armature " + name + " (nested too deep)");
        return nullptr;
    }
    if (budget <= 0) {
        noteMissing("armature " + name + " (too many parts)");
        return nullptr;
    }
    // Shared by reference through the whole tree and never given back, unlike the chain entry: a
    // root with two children uses up 3.
    --budget;
    chain.push_back(data.get());
    auto arm = std::make_shared<Armature>(data);
    for (auto& slot : arm->_slots) {
        for (auto& d : slot->_displays) {
            if (d.data->type == DisplayData::Type::Image) {
                if (auto f = getFrame(d.data->name)) {
                    d.frame = *f;
                } else {
                    noteMissing("picture " + d.data->name);
                    d.frame = render::TextureAtlas::missingFrame("skeleton", d.data->name);
                }
            } else {
                d.child = build(d.data->name, chain, budget);
                if (d.child) {
                    d.child->_parent = arm.get();
                    // Runs once the child is complete; an empty name starts no animation.
                    if (!d.data->play.empty()) d.child->animation().gotoAndPlay(d.data->play);
                }
            }
        }
    }
    chain.pop_back();
    // The constructor posed the armature before its displays had frames or children, so the pose
    // is applied again now that they are filled in.
    arm->applyPose();
    return arm;
}

void Factory::dispose() {
    _skeletons.clear();
    _atlases.clear();
}

}  // namespace engine::anim
