/*
 * Exercises ParticleSystem, the display object that wraps an emitter, from creation through
 * stepping to drawing. create() takes a renderer, the config as XML text and a picture, and gives
 * null when the renderer is a software one or the XML can't be parsed. Time reaches the emitter
 * through advanceTime, called directly or by a Juggler, and RenderSupport turns the living
 * particles into quads that a recording NullRenderer keeps for inspection.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "BuildPaths.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/display/RenderSupport.h"
#include "engine/render/NullRenderer.h"

using engine::anim::ParticleConfig;
using engine::anim::ParticleSystem;

namespace {

// Returns the raw text and not a parsed config, because create() does the parsing itself.
std::string burstXml() {
    std::ifstream in(std::string(PELIO_SOURCE_DIR) + "/tests/engine/anim/data/burst.pex");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Differs from NullRenderer only in its driver text, so that text alone must be what makes
// create() refuse it.
class SoftwareRenderer : public engine::render::NullRenderer {
  public:
    std::string driverText() const override { return "Mesa llvmpipe (Software Rasterizer)"; }
};

// The region is twice as wide as high, which the drawing test relies on for the height of its
// quads. No texture is set; a test that draws adds one.
engine::render::Frame picture() {
    engine::render::Frame f;
    f.region = {0, 0, 16, 8};
    f.name = "clearPs0000";
    return f;
}

TEST(ParticleSystemTest, BuiltOnlyWithHardwareRendering) {
    SoftwareRenderer software;
    engine::render::NullRenderer hardware;
    EXPECT_EQ(ParticleSystem::create(software, burstXml(), picture()), nullptr);
    EXPECT_NE(ParticleSystem::create(hardware, burstXml(), picture()), nullptr);
    EXPECT_EQ(ParticleSystem::create(hardware, "not xml", picture()), nullptr);
}

TEST(ParticleSystemTest, RunsOnTheFrameClockAndStopsWithItsOwner) {
    engine::render::NullRenderer renderer;
    auto ps = ParticleSystem::create(renderer, burstXml(), picture(), 9);
    ASSERT_TRUE(ps);
    EXPECT_FALSE(ps->touchable());
    engine::core::Juggler juggler;
    juggler.add(*ps);
    ps->start(0.1);
    // Six frames are 0.1 s, and at 50 births a second that makes 5 particles. All are still alive,
    // as the shortest life is 1.5 s.
    for (int i = 0; i < 6; ++i) juggler.advanceTime(1.0 / 60);
    EXPECT_EQ(ps->emitter().emittedCount(), 5u);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->numParticles(), 5u);

    ps->start();
    for (int i = 0; i < 6; ++i) juggler.advanceTime(1.0 / 60);
    ps->stop();
    // A further second on the clock shows that stop() holds: the total stays at 5 from the first
    // run plus 5 from the second.
    for (int i = 0; i < 60; ++i) juggler.advanceTime(1.0 / 60);
    EXPECT_EQ(ps->emitter().emittedCount(), 10u);

    ps->dispose();
    EXPECT_EQ(ps->numParticles(), 0u);
    // Starting again after dispose() must have no effect, even though the juggler is still being
    // advanced.
    ps->start();
    juggler.advanceTime(1.0 / 60);  // a disposed system's entry is gone
    EXPECT_EQ(ps->emitter().emittedCount(), 10u);
    // The juggler outlives the system here, so its next step must not reach the destroyed object.
    ps.reset();
    juggler.advanceTime(1.0 / 60);
}

TEST(ParticleSystemTest, CodeSetsTheEmitterProperties) {
    engine::render::NullRenderer renderer;
    auto ps = ParticleSystem::create(renderer, burstXml(), picture());
    ps->setEmitterPosition(40, 50);
    ps->setSpeed(125);
    ps->setSpeedVariance(0);
    ps->setLifespan(0.9f);
    ps->setEndSizeVariance(1.7f);
    ps->setRadialAcceleration(-88);
    ps->setStartColor({1, 1, 0.8f, 0.3f});
    ps->setEndColor({1, 1, 0.8f, 0.3f});
    // A reference to the emitter's own config, so the checks below read what the setters actually
    // wrote.
    const ParticleConfig& c = ps->emitter().config();
    EXPECT_FLOAT_EQ(ps->emitterX(), 40);
    EXPECT_FLOAT_EQ(ps->emitterY(), 50);
    EXPECT_FLOAT_EQ(c.speed, 125);
    EXPECT_FLOAT_EQ(c.speedVariance, 0);
    EXPECT_FLOAT_EQ(c.lifespan, 0.9f);
    EXPECT_FLOAT_EQ(c.endSizeVariance, 1.7f);
    EXPECT_FLOAT_EQ(c.radialAcceleration, -88);
    // Everything else that would move the numbers off.
    ps->emitter().config().startColorVariance = {0, 0, 0, 0};
    ps->emitter().config().lifespanVariance = 0;
    ps->emitter().config().gravityY = 0;
    ps->emitter().config().tangentialAcceleration = 0;
    ps->emitter().config().tangentialAccelerationVariance = 0;
    ps->start(1.0 / 60);
    ps->advanceTime(1.0 / 60);
    // 100 particles over 0.9 s are about 111 births a second, so a single frame can hold more than
    // one. The first is enough for the checks.
    ASSERT_GE(ps->numParticles(), 1u);
    const auto& p = ps->emitter().particles()[0];
    // Radial acceleration of 88 can change the velocity by at most 88 / 60, about 1.47, in one
    // step. The tolerance is that plus 0.1.
    EXPECT_NEAR(std::hypot(p.velocityX, p.velocityY), 125, 88.0 / 60 + 0.1)
        << "speed without variance, bent by one step of radial acceleration";
    EXPECT_NEAR(p.lifetime, 0.9, 1e-6);
    EXPECT_NEAR(p.color.b, 0.8f, 1e-4);
    EXPECT_NEAR(p.colorDelta.a, 0, 1e-6) << "same start and end colour";
}

TEST(ParticleSystemTest, DrawsOneQuadPerParticleInOneBatch) {
    engine::render::NullRenderer renderer;
    auto ps = ParticleSystem::create(renderer, burstXml(), picture(), 4);
    auto tex = renderer.createTexture(64, 64, nullptr);
    engine::render::Frame f = picture();
    f.texture = tex;
    ps = ParticleSystem::create(renderer, burstXml(), f, 4);
    ps->start();
    for (int i = 0; i < 20; ++i) ps->advanceTime(1.0 / 60);
    // Switched on only after the simulation steps, and with the counters reset, so that the quads
    // and the draw call belong to the one renderObject call below.
    renderer.setRecording(true);
    renderer.resetStats();
    engine::display::RenderSupport support(renderer);
    support.renderObject(*ps, 1.0f);
    auto quads = renderer.quads();
    ASSERT_EQ(quads.size(), ps->numParticles());
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    for (auto* q : quads) {
        EXPECT_EQ(q->blend, engine::render::BlendMode::Add) << "from the config's blend function";
        EXPECT_EQ(q->texture, tex->uid());
        // The region covers 16 by 8 of a 64 by 64 texture, so u ends at 0.25 and v at 0.125.
        // Corner 1 is the right end of the top edge and corner 2 the lower end of the left edge.
        EXPECT_FLOAT_EQ(q->corners[1].u, 16.0f / 64);
        EXPECT_FLOAT_EQ(q->corners[2].v, 8.0f / 64);
    }
    // Quads are centred on their particle and as wide as its size.
    const auto& p = ps->emitter().particles()[0];
    const auto& c = quads[0]->corners;
    // Corners 0 and 3 lie opposite each other, so their midpoint is the centre even when the quad
    // is rotated. The edge lengths below use hypot for the same reason.
    EXPECT_NEAR((c[0].x + c[3].x) / 2, p.x, 1e-3);
    EXPECT_NEAR((c[0].y + c[3].y) / 2, p.y, 1e-3);
    EXPECT_NEAR(std::hypot(c[1].x - c[0].x, c[1].y - c[0].y), p.size, 1e-3);
    // The height follows the picture's shape: 8 / 16 of the width.
    EXPECT_NEAR(std::hypot(c[2].x - c[0].x, c[2].y - c[0].y), p.size / 2, 1e-3);
}

TEST(ParticleSystemTest, GameRandomSourceMakesRunsRepeatable) {
    auto run = [](uint64_t seed) {
        // Created anew for each run, so equal seeds replay the same draws, and declared before the
        // system so that it outlives the emitter using it.
        engine::core::Random random(seed);
        engine::render::NullRenderer renderer;
        auto ps = ParticleSystem::create(renderer, burstXml(), picture());
        // No seed is passed to create() above, so the difference between two runs must come from
        // this source.
        ps->emitter().useRandom(random);
        ps->start(0.2);
        for (int i = 0; i < 12; ++i) ps->advanceTime(1.0 / 60);
        std::vector<float> ys;
        for (auto& p : ps->emitter().particles()) ys.push_back(p.y);
        return ys;
    };
    EXPECT_EQ(run(5), run(5));
    EXPECT_NE(run(5), run(6));
}

}  // namespace
