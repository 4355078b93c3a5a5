/*
 * Supplies the test rig that the animation tests share. The fixture loads rig.xml from the source
 * tree into a Factory and adds a made-up frame source, so armatures can be built without a
 * texture. Tests call build() for an armature, move it with steps() or a clock, and can let a
 * Recorder write down its events as text to compare.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/anim/Armature.h"
#include "engine/anim/Factory.h"
#include "engine/anim/WorldClock.h"

namespace rig {

inline std::string readRig() {
    std::ifstream in(std::string(PELIO_SOURCE_DIR) + "/tests/engine/anim/data/rig.xml");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every picture of the rig is a 20 x 30 frame without texture.
inline engine::anim::Factory::FrameLookup fakeAtlas() {
    // A name outside the list gives nullopt, the answer for a picture this source does not have.
    return [](const std::string& name) -> std::optional<engine::render::Frame> {
        static const char* known[] = {"body0000",  "faceA0000", "faceB0000", "faceC0000",
                                      "stick0000", "hat1",      "hat2",      "gem0000"};
        for (const char* k : known) {
            if (name == k) {
                engine::render::Frame f;
                f.region = {0, 0, 20, 30};
                f.name = name;
                return f;
            }
        }
        return std::nullopt;
    };
}

inline const char* typeName(engine::anim::AnimationEvent::Type t) {
    using T = engine::anim::AnimationEvent::Type;
    switch (t) {
        case T::Change:
            return "change";
        case T::Start:
            return "start";
        case T::FrameLabel:
            return "label";
        case T::LoopComplete:
            return "loop";
        case T::Complete:
            return "complete";
    }
    return "?";
}

// Records every event of an armature as "prefix:type[:label]" lines.
struct Recorder {
    std::vector<std::string> lines;
    void attach(engine::anim::Armature& a, const std::string& prefix = "") {
        using T = engine::anim::AnimationEvent::Type;
        for (T t : {T::Change, T::Start, T::FrameLabel, T::LoopComplete, T::Complete}) {
            // The listener holds a pointer to this recorder, so the recorder must stay where it is
            // for as long as the armature can send events.
            a.addEventListener(t, [this, prefix](const engine::anim::AnimationEvent& e) {
                std::string s = prefix + typeName(e.type);
                if (!e.label.empty()) s += ":" + e.label;
                lines.push_back(s);
            });
        }
    }
    int count(const std::string& s) const {
        int n = 0;
        for (auto& l : lines) n += l == s;
        return n;
    }
};

class RigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string err;
        // A fatal failure in SetUp keeps googletest from running the test body, so no test works
        // with a half-loaded factory.
        ASSERT_TRUE(factory.parseSkeletonData(readRig(), &err)) << err;
        factory.addFrameSource(fakeAtlas());
    }
    engine::anim::ArmaturePtr build(const std::string& name) {
        auto a = factory.buildArmature(name);
        // ASSERT_TRUE works only in functions returning void, so a failed build is recorded here
        // and the null pointer still goes back to the test.
        EXPECT_TRUE(a) << name;
        return a;
    }
    // Steps the armature alone n times by one 60 Hz frame.
    static void steps(engine::anim::Armature& a, int n) {
        for (int i = 0; i < n; ++i) a.advanceTime(engine::anim::WorldClock::FRAME_SECONDS);
    }

    engine::anim::Factory factory;
};

}  // namespace rig
