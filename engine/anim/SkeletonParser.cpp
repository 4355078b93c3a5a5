/*
 * Turns skeleton XML into SkeletonData. parse() loads the document and calls readArmature() for
 * each armature, which reads bones, then slots, then animations. That order matters, because names
 * are resolved to indices against what has already been read. A broken rule throws Fail from
 * whatever depth, and parse() turns it into null plus a message, so a half-built skeleton is not
 * returned. Unknown elements are ignored, while unknown names and unknown ease or blend values are
 * errors.
 */
#include "engine/anim/SkeletonParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>

namespace engine::anim {

namespace {

// Carries an error message from the readers up to parse(), which catches this type alone; other
// exceptions, such as a failed allocation, pass through to the caller.
struct Fail {
    std::string message;
};

// The default serves for a missing attribute and for infinite or NaN values, so callers can rely
// on a finite result as long as def is finite. Text that is not a number reads as 0 in pugixml,
// not as def.
float num(const pugi::xml_node& n, const char* attr, float def) {
    pugi::xml_attribute a = n.attribute(attr);
    if (!a) return def;
    float v = a.as_float(def);
    return std::isfinite(v) ? v : def;
}

// def fills in each missing attribute: an empty transform for setup poses and displays, the bone's
// setup pose for animation keys.
TransformData readTransform(const pugi::xml_node& n, const TransformData& def) {
    TransformData t;
    t.x = num(n, "x", def.x);
    t.y = num(n, "y", def.y);
    t.rotation = num(n, "rotation", def.rotation);
    t.scaleX = num(n, "scaleX", def.scaleX);
    t.scaleY = num(n, "scaleY", def.scaleY);
    // A uniform scale wins over scaleX and scaleY when both forms are given.
    if (n.attribute("scale")) t.scaleX = t.scaleY = num(n, "scale", 1);
    return t;
}

// A missing attribute means linear. The match is case-sensitive, and an unknown name is an error,
// so a typing mistake does not pass as linear.
Ease readEase(const pugi::xml_node& n) {
    std::string e = n.attribute("ease").as_string("linear");
    static const std::pair<const char*, Ease> names[] = {
        {"linear", Ease::Linear},   {"step", Ease::Step},           {"quadIn", Ease::QuadIn},
        {"quadOut", Ease::QuadOut}, {"quadInOut", Ease::QuadInOut}, {"sineIn", Ease::SineIn},
        {"sineOut", Ease::SineOut}, {"sineInOut", Ease::SineInOut}};
    for (auto& [name, ease] : names)
        if (e == name) return ease;
    throw Fail{"unknown ease \"" + e + "\""};
}

render::BlendMode readBlend(const pugi::xml_node& n) {
    std::string b = n.attribute("blend").as_string("auto");
    if (b == "auto") return render::BlendMode::Auto;
    if (b == "normal") return render::BlendMode::Normal;
    if (b == "add") return render::BlendMode::Add;
    if (b == "screen") return render::BlendMode::Screen;
    if (b == "multiply") return render::BlendMode::Multiply;
    throw Fail{"unknown blend \"" + b + "\""};
}

// A display reference: an index, or the name of one of the slot's displays; -1 shows nothing.
int readDisplayRef(const char* text, const SlotData& slot) {
    int v = 0;
    const char* end = text + std::strlen(text);
    auto [p, ec] = std::from_chars(text, end, v);
    // Only text that is a number to its last character counts as an index: "2" is an index, "2b" a
    // name. A display whose name is itself a plain number therefore cannot be reached by that
    // name.
    if (ec == std::errc() && p == end) {
        if (v < -1 || v >= static_cast<int>(slot.displays.size()))
            throw Fail{"display index out of range in slot \"" + slot.name + "\""};
        return v;
    }
    for (size_t i = 0; i < slot.displays.size(); ++i)
        if (slot.displays[i].name == text) return static_cast<int>(i);
    throw Fail{"slot \"" + slot.name + "\" has no display \"" + text + "\""};
}

// An empty value counts as missing, so names read through here are not empty.
std::string required(const pugi::xml_node& n, const char* attr) {
    pugi::xml_attribute a = n.attribute(attr);
    if (!a || !*a.value()) throw Fail{std::string("<") + n.name() + "> without " + attr};
    return a.value();
}

template <class Key>
void sortKeys(std::vector<Key>& keys) {
    // Stable, so keys on the same frame stay in document order. Files may list keys in any order;
    // the data promises them sorted.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.frame < b.frame; });
}

// Keys outside the animation move to its nearest end: frame 30 of a 24-frame animation becomes 24.
// The duration must not be negative, or the clamp has no valid range.
float readFrame(const pugi::xml_node& n, float duration) {
    return std::clamp(num(n, "frame", 0), 0.0f, duration);
}

// Needs the armature's bones and slots complete, since timelines store indices into them.
AnimationData readAnimation(const pugi::xml_node& an, const ArmatureData& arm) {
    AnimationData a;
    a.name = required(an, "name");
    // Read before the children, because readFrame() clamps their frames against it.
    a.duration = std::max(0.0f, num(an, "duration", 0));
    // A negative count becomes 0, which means forever.
    a.loop = std::max(0, an.attribute("loop").as_int(1));
    a.timeScale = std::max(0.0f, num(an, "timeScale", 1));
    for (pugi::xml_node c : an.children()) {
        std::string kind = c.name();
        if (kind == "bone") {
            BoneTimeline tl;
            tl.bone = arm.boneIndex(required(c, "name"));
            if (tl.bone < 0) throw Fail{"animation \"" + a.name + "\": unknown bone"};
            const TransformData& setup = arm.bones[tl.bone].setup;
            for (pugi::xml_node k : c.children("key")) {
                BoneKey key;
                key.frame = readFrame(k, a.duration);
                // Key values are complete poses, not offsets. With a setup x of 10, a key giving
                // only rotation 30 is stored with x = 10 and rotation = 30.
                key.value = readTransform(k, setup);
                key.ease = readEase(k);
                tl.keys.push_back(key);
            }
            sortKeys(tl.keys);
            // Timelines without keys are dropped, so each stored one has at least a first key.
            if (!tl.keys.empty()) a.bones.push_back(std::move(tl));
        } else if (kind == "slot") {
            SlotTimeline tl;
            tl.slot = arm.slotIndex(required(c, "name"));
            if (tl.slot < 0) throw Fail{"animation \"" + a.name + "\": unknown slot"};
            const SlotData& slot = arm.slots[tl.slot];
            for (pugi::xml_node k : c.children("key")) {
                SlotKey key;
                key.frame = readFrame(k, a.duration);
                // The flags record what the key mentions, so a key with only alpha can be told
                // from one that also selects a display.
                if (pugi::xml_attribute d = k.attribute("display")) {
                    key.hasDisplay = true;
                    key.displayIndex = readDisplayRef(d.value(), slot);
                }
                if (k.attribute("alpha")) {
                    key.hasAlpha = true;
                    key.alpha = std::clamp(num(k, "alpha", 1), 0.0f, 1.0f);
                }
                key.ease = readEase(k);
                key.play = k.attribute("play").as_string();
                tl.keys.push_back(key);
            }
            sortKeys(tl.keys);
            if (!tl.keys.empty()) a.slots.push_back(std::move(tl));
        } else if (kind == "label") {
            a.labels.push_back({readFrame(c, a.duration), required(c, "name")});
        }
    }
    sortKeys(a.labels);
    return a;
}

std::shared_ptr<ArmatureData> readArmature(const pugi::xml_node& an, float frameRate) {
    auto arm = std::make_shared<ArmatureData>();
    arm->name = required(an, "name");
    arm->frameRate = num(an, "frameRate", frameRate);
    // Written as a negated comparison, it rejects zero and negative rates alike.
    if (!(arm->frameRate > 0)) throw Fail{"armature \"" + arm->name + "\": bad frameRate"};
    for (pugi::xml_node b : an.children("bone")) {
        BoneData bone;
        bone.name = required(b, "name");
        // Names must be unique because lookups return the first match, which would leave a second
        // bone of that name unreachable.
        if (arm->boneIndex(bone.name) >= 0) throw Fail{"duplicate bone \"" + bone.name + "\""};
        if (pugi::xml_attribute p = b.attribute("parent")) {
            // The bone itself is not in the list yet, so it cannot name itself or a later bone as
            // parent. This rules out cycles and keeps parent indices lower than the child's, so
            // one forward pass can meet parents first.
            bone.parent = arm->boneIndex(p.value());
            if (bone.parent < 0)
                throw Fail{"bone \"" + bone.name + "\": parent must be declared before it"};
        }
        bone.setup = readTransform(b, {});
        arm->bones.push_back(std::move(bone));
    }
    for (pugi::xml_node s : an.children("slot")) {
        SlotData slot;
        slot.name = required(s, "name");
        if (arm->slotIndex(slot.name) >= 0) throw Fail{"duplicate slot \"" + slot.name + "\""};
        slot.bone = arm->boneIndex(required(s, "bone"));
        if (slot.bone < 0) throw Fail{"slot \"" + slot.name + "\": unknown bone"};
        slot.alpha = std::clamp(num(s, "alpha", 1), 0.0f, 1.0f);
        slot.blend = readBlend(s);
        for (pugi::xml_node d : s.children()) {
            std::string kind = d.name();
            if (kind != "image" && kind != "armature") continue;
            DisplayData disp;
            disp.type = kind == "image" ? DisplayData::Type::Image : DisplayData::Type::Armature;
            disp.name = required(d, "name");
            disp.transform = readTransform(d, {});
            // One of the two attributes is enough; the other then counts as 0.
            disp.hasPivot = d.attribute("pivotX") || d.attribute("pivotY");
            disp.pivotX = num(d, "pivotX", 0);
            disp.pivotY = num(d, "pivotY", 0);
            disp.play = d.attribute("play").as_string();
            slot.displays.push_back(std::move(disp));
        }
        // Resolved after the displays are read, since the reference may be a name. Without the
        // attribute the first display is shown; a slot with no displays gets -1 and its attribute
        // is not examined.
        const char* def = s.attribute("display").as_string("0");
        slot.displayIndex = slot.displays.empty() ? -1 : readDisplayRef(def, slot);
        arm->slots.push_back(std::move(slot));
    }
    for (pugi::xml_node a : an.children("animation")) {
        AnimationData anim = readAnimation(a, *arm);
        if (arm->animation(anim.name)) throw Fail{"duplicate animation \"" + anim.name + "\""};
        arm->animations.push_back(std::move(anim));
    }
    return arm;
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonParser::parse(std::string_view xml, std::string* error) {
    pugi::xml_document doc;
    // The length is passed along, so the text needs no terminating zero, and pugixml parses its
    // own copy.
    pugi::xml_parse_result res = doc.load_buffer(xml.data(), xml.size());
    if (!res) {
        if (error) *error = std::string("XML: ") + res.description();
        return nullptr;
    }
    pugi::xml_node root = doc.child("skeleton");
    if (!root) {
        if (error) *error = "no <skeleton> element";
        return nullptr;
    }
    try {
        auto sk = std::make_shared<SkeletonData>();
        sk->name = root.attribute("name").as_string();
        // The default for armatures that give no frameRate of their own.
        sk->frameRate = num(root, "frameRate", 24);
        if (!(sk->frameRate > 0)) throw Fail{"bad frameRate"};
        for (pugi::xml_node a : root.children("armature")) {
            auto arm = readArmature(a, sk->frameRate);
            if (sk->armature(arm->name)) throw Fail{"duplicate armature \"" + arm->name + "\""};
            // From here on the armature is held as const, so it can be shared without being
            // changed through the skeleton.
            sk->armatures.push_back(std::move(arm));
        }
        // On success *error is left as it was, so callers should test the returned pointer, not
        // the message.
        return sk;
    } catch (const Fail& f) {
        if (error) *error = f.message;
        return nullptr;
    }
}

}  // namespace engine::anim
