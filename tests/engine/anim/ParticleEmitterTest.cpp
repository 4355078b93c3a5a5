/*
 * Steps ParticleEmitter with a fixed 1/60 s clock and compares births, deaths and particle values
 * with numbers worked out by hand. The configs come from burst.pex, when realistic variances are
 * wanted, or from plain(), when a path must be exact. The emission rate follows from the config as
 * maxParticles / lifespan, and many expected counts rest on that. A test sets the config first,
 * then calls start(), then advances, since a particle takes its values at birth.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "BuildPaths.h"
#include "engine/anim/ParticleConfig.h"
#include "engine/anim/ParticleEmitter.h"

using engine::anim::ParticleConfig;
using engine::anim::ParticleEmitter;

namespace {

constexpr double FRAME = 1.0 / 60;

// A failed parse is reported as a test failure, but a default config is still returned, so the
// calling test goes on without dereferencing null.
ParticleConfig burst() {
    std::ifstream in(std::string(PELIO_SOURCE_DIR) + "/tests/engine/anim/data/burst.pex");
    std::stringstream ss;
    ss << in.rdbuf();
    std::string err;
    auto cfg = ParticleConfig::parse(ss.str(), &err);
    EXPECT_TRUE(cfg) << err;
    return cfg ? *cfg : ParticleConfig{};
}

void frames(ParticleEmitter& e, int n) {
    for (int i = 0; i < n; ++i) e.advanceTime(FRAME);
}

TEST(ParticleConfigTest, ReadsTheEmitterConfig) {
    ParticleConfig c = burst();
    EXPECT_EQ(c.emitterType, ParticleConfig::EmitterType::Gravity);
    // Together with the lifespan of 2 this gives 100 / 2 = 50 births a second, the rate behind the
    // counts in later tests.
    EXPECT_EQ(c.maxParticles, 100);
    EXPECT_FLOAT_EQ(c.lifespan, 2);
    EXPECT_FLOAT_EQ(c.emitterX, 10);
    EXPECT_FLOAT_EQ(c.emitterYVariance, 4);
    EXPECT_FLOAT_EQ(c.speedVariance, 30);
    EXPECT_FLOAT_EQ(c.gravityY, 50);
    EXPECT_FLOAT_EQ(c.endSize, 4) << "element names match whatever their case";
    EXPECT_FLOAT_EQ(c.endSizeVariance, 2);
    EXPECT_FLOAT_EQ(c.startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(c.endColor.a, 0);
    EXPECT_EQ(c.blendMode(), engine::render::BlendMode::Add);
}

// Broken XML or another root element gives null. A readable config with odd numbers is accepted:
// 1e12 particles are cut to 10000, lifespan -3 becomes 0, and a speed that is not a number ends up
// as 100.
TEST(ParticleConfigTest, BadInput) {
    std::string err;
    EXPECT_EQ(ParticleConfig::parse("<particleEmitterConfig>", &err), nullptr);
    EXPECT_FALSE(err.empty());
    EXPECT_EQ(ParticleConfig::parse("<other/>", &err), nullptr);
    auto c = ParticleConfig::parse(
        "<particleEmitterConfig><maxParticles value='1e12'/><particleLifeSpan value='-3'/>"
        "<speed value='nan'/><emitterType value='1'/></particleEmitterConfig>");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->maxParticles, 10000);
    EXPECT_FLOAT_EQ(c->lifespan, 0);
    EXPECT_FLOAT_EQ(c->speed, 100);
    EXPECT_EQ(c->emitterType, ParticleConfig::EmitterType::Radial);
    ParticleEmitter e(*c);  // no lifespan: no emission rate, nothing emitted, nothing breaks
    e.start();
    frames(e, 10);
    EXPECT_EQ(e.emittedCount(), 0u);
}

// The first two rows step well past the emission time, to show that births end there. The last row
// steps exactly 0.5 s, so emission has to be over on the very step that reaches the limit.
TEST(ParticleEmitterTest, EmitsAtItsRateForTheGivenTime) {
    struct Case {
        double seconds;
        int steps;
        uint64_t emitted;
    } cases[] = {
        {1.0, 120, 50},  // 50 a second for one second
        {0.1, 30, 5},    // six steps make 0.1 s
        {0.5, 30, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        ParticleEmitter e(burst(), 7);
        e.start(c.seconds);
        EXPECT_TRUE(e.isEmitting());
        frames(e, c.steps);
        EXPECT_EQ(e.emittedCount(), c.emitted);
        EXPECT_FALSE(e.isEmitting());
    }
}

TEST(ParticleEmitterTest, EmitsUntilStoppedAndLetsTheLivingFinish) {
    ParticleEmitter e(burst(), 7);
    e.start();
    frames(e, 60);
    EXPECT_TRUE(e.isEmitting());
    EXPECT_EQ(e.emittedCount(), 50u);
    e.stop();
    EXPECT_FALSE(e.isEmitting());
    // 50 births in the first second and a shortest life of 1.5 s mean that none has died yet.
    size_t alive = e.numParticles();
    EXPECT_EQ(alive, 50u) << "the first ones live at least 1.5 s";
    frames(e, 60);
    EXPECT_EQ(e.emittedCount(), 50u);
    // This makes 180 steps, or 3 s, since stop(), longer than the 2.5 s that the last particle
    // born can live.
    frames(e, 120);
    EXPECT_EQ(e.numParticles(), 0u) << "all lives are over after 2.5 s";

    e.start();
    frames(e, 6);
    // Passing true also removes living particles at once, whereas the plain stop() above let them
    // finish.
    e.stop(true);
    EXPECT_EQ(e.numParticles(), 0u);
}

TEST(ParticleEmitterTest, NeverHoldsMoreThanMaxParticles) {
    ParticleConfig c = burst();
    c.maxParticles = 8;
    c.lifespan = 0.2f;  // 40 a second, but 8 at most alive
    c.lifespanVariance = 0;
    ParticleEmitter e(c, 3);
    e.start();
    for (int i = 0; i < 120; ++i) {
        e.advanceTime(FRAME);
        ASSERT_LE(e.numParticles(), 8u);
    }
    // More births in total than the limit shows that places freed by dead particles are used
    // again, and that the limit doesn't end emission.
    EXPECT_GT(e.emittedCount(), 8u);
}

TEST(ParticleEmitterTest, SameSeedSameRun) {
    auto run = [](uint32_t seed) {
        ParticleEmitter e(burst(), seed);
        e.start(0.5);
        frames(e, 20);
        std::vector<float> xs;
        for (auto& p : e.particles()) xs.push_back(p.x);
        return xs;
    };
    EXPECT_EQ(run(11), run(11));
    // Without this, an emitter that ignored its seed would pass the line above.
    EXPECT_NE(run(11), run(12));
}

TEST(ParticleEmitterTest, InjectedRandomSourceIsUsed) {
    ParticleEmitter e(burst(), 1);
    e.setRandomSource([] { return 0.5; });  // every variance term becomes zero
    // At 50 a second births are 0.02 s apart, longer than one frame of about 0.0167 s. The first
    // birth falls at time zero, so exactly one particle appears.
    e.start(FRAME);
    e.advanceTime(FRAME);
    ASSERT_EQ(e.numParticles(), 1u);
    EXPECT_NEAR(e.particles()[0].lifetime, 2, 1e-6);
}

// A particle with every variance off, so its path is exact.
ParticleConfig plain() {
    ParticleConfig c;
    // 60 particles over a lifespan of 1 s is one birth per frame, so start(FRAME) yields a single
    // particle. With angle 0 it moves along positive x.
    c.maxParticles = 60;
    c.lifespan = 1;
    c.speed = 60;
    c.angle = 0;
    c.startSize = 10;
    c.endSize = 10;
    return c;
}

TEST(ParticleEmitterTest, SettersChangeNewParticles) {
    ParticleEmitter e(plain(), 1);
    e.config().emitterX = 100;
    e.config().emitterY = 200;
    e.config().speed = 120;
    e.config().lifespan = 0.5f;
    e.config().maxParticles = 30;  // keeps the rate at one a frame
    e.config().startColor = {0.1f, 0.2f, 0.3f, 1};
    e.config().endColor = {0.1f, 0.2f, 0.3f, 0};
    e.config().endSizeVariance = 0;
    e.start(FRAME);
    e.advanceTime(FRAME);
    ASSERT_EQ(e.numParticles(), 1u);
    const auto& p = e.particles()[0];
    EXPECT_NEAR(p.y, 200, 1e-4);
    // The particle already moves during the step it is born in: 100 + 120 / 60 = 102.
    EXPECT_NEAR(p.x, 100 + 120 * FRAME, 1e-3) << "born at the emitter, moved by the new speed";
    EXPECT_NEAR(p.lifetime, 0.5, 1e-6);
    EXPECT_NEAR(p.color.g, 0.2f, 1e-4);
    // Deltas are per second: alpha goes from 1 to 0 in 0.5 s, which is (0 - 1) / 0.5 = -2.
    EXPECT_NEAR(p.colorDelta.a, -2, 1e-4) << "fades out over its half-second life";
    // After these steps the particle is 29/60 s old, just under its 0.5 s; the next step brings it
    // to 30/60 and ends it.
    frames(e, 28);  // born at the start of the first step, so 1/60 s old already
    EXPECT_EQ(e.numParticles(), 1u);
    frames(e, 1);
    EXPECT_EQ(e.numParticles(), 0u) << "dies with the new lifespan";
}

// Speed 60 with variance 50 must stay within 10 to 110. End size 10 with variance 4, from a start
// size of 10 over one second, gives a sizeDelta between -4 and 4. The spread checks at the end ask
// for much less than the full range, because only about 30 particles are sampled.
TEST(ParticleEmitterTest, SpeedVarianceAndEndSizeVarianceSpread) {
    ParticleEmitter e(plain(), 5);
    e.config().speedVariance = 50;
    e.config().endSizeVariance = 4;
    e.start(0.5);
    frames(e, 30);
    float minV = 1e9, maxV = -1e9, minD = 1e9, maxD = -1e9;
    for (auto& p : e.particles()) {
        minV = std::min(minV, p.velocityX);
        maxV = std::max(maxV, p.velocityX);
        minD = std::min(minD, p.sizeDelta);
        maxD = std::max(maxD, p.sizeDelta);
        EXPECT_GE(p.velocityX, 10 - 1e-3);
        EXPECT_LE(p.velocityX, 110 + 1e-3);
        EXPECT_GE(p.sizeDelta, -4 - 1e-4);
        EXPECT_LE(p.sizeDelta, 4 + 1e-4);
    }
    EXPECT_GT(maxV - minV, 30);
    EXPECT_GT(maxD - minD, 2);
}

TEST(ParticleEmitterTest, RadialAccelerationPushesAwayOrPullsBack) {
    for (float accel : {-400.0f, 400.0f}) {
        ParticleEmitter e(plain(), 1);
        e.config().radialAcceleration = accel;
        e.start(FRAME);
        frames(e, 30);
        ASSERT_EQ(e.numParticles(), 1u);
        float x = e.particles()[0].x;
        // Where the particle would be after half a second without acceleration: 60 * 0.5 = 30. A
        // push of 400 adds roughly 50 to that, while a pull of 400 turns the particle round after
        // about 0.15 s.
        float free = 60 * 0.5f;
        if (accel < 0)
            EXPECT_LT(x, free - 10);
        else
            EXPECT_GT(x, free + 10);
    }
}

TEST(ParticleEmitterTest, RadialEmitterCirclesItsCentre) {
    ParticleConfig c = plain();
    c.emitterType = ParticleConfig::EmitterType::Radial;
    // With equal maximum and minimum radius the distance to the centre can't change, so only the
    // angle moves and the distance from the origin must stay 50.
    c.maxRadius = 50;
    c.minRadius = 50;
    c.rotatePerSecond = 90;
    ParticleEmitter e(c, 1);
    e.start(FRAME);
    frames(e, 20);
    ASSERT_EQ(e.numParticles(), 1u);
    const auto& p = e.particles()[0];
    EXPECT_NEAR(std::hypot(p.x, p.y), 50, 1e-3);
}

}  // namespace

namespace {

// Called without a time, start() takes the config's 0.5 s, giving 25 births. A negative time
// overrides that: emission is still running after a full second.
TEST(ParticleEmitterTest, StartWithoutTimeUsesTheConfigDuration) {
    ParticleConfig c = burst();
    c.duration = 0.5f;
    ParticleEmitter e(c, 2);
    e.start();
    frames(e, 60);
    EXPECT_EQ(e.emittedCount(), 25u);
    e.start(-1);  // an explicit time wins
    frames(e, 60);
    EXPECT_TRUE(e.isEmitting());
}

}  // namespace

TEST(ParticleEmitterTest, TinyLifespanCannotStallAStep) {
    // A lifespan near zero asks for billions of births a second; a step still does a bounded
    // amount of work. The random source counts the births' draws and stops a runaway.
    for (float lifespan : {1e-7f, 1e-20f}) {
        ParticleConfig c = burst();
        c.maxParticles = 50;
        // At 1e-20 the births would be about 2e-22 s apart, too little to change a double near
        // 1/60. A loop that just added up that interval would stop making progress.
        c.lifespan = lifespan;
        ParticleEmitter e(c, 1);
        long draws = 0;
        e.setRandomSource([&] {
            // The exception turns an endless loop into a failed EXPECT_NO_THROW, so the test run
            // doesn't hang.
            if (++draws > 1000000) throw std::runtime_error("runaway emission");
            return 0.5;
        });
        e.start();
        EXPECT_NO_THROW(frames(e, 30)) << lifespan;
        EXPECT_LE(e.numParticles(), 50u);
        // At most one full set of 50 particles may be born in each of the 30 steps.
        EXPECT_LE(e.emittedCount(), 30u * 50u);
    }
}
