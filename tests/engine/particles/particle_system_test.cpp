/*
 * Loads particle systems from markup, steps the world a known number of frames and checks the live
 * particles. Playing, stopping and clearing are tested on a parent with a child system, then a
 * cloned template and a system under a canvas. The last test draws a sample scene and scans its
 * pixels for gaps in the stream.
 */
#include "engine/particles/particle_system.h"

#include "engine/scene/scenes.h"
#include "support/pixel_test.h"

namespace quillabo {
namespace {

using ParticleSystemTest = WorldTest;

TEST_F(ParticleSystemTest, PlaysStopsAndClearsWithItsChildren) {
    Load(R"(<Object name="a"> <ParticleSystem loop="true" rate="60"/>
              <Object name="b"> <ParticleSystem burst="5" duration="0.1"/> </Object> </Object>)");
    auto shower = Find<ParticleSystem>("a"), burst = Find<ParticleSystem>("a/b");
    // A copy of the world's generator, compared at the end: if particles drew from it, the next
    // numbers would differ.
    Random untouched = world.random();
    shower->Play();
    Step(30);
    EXPECT_NEAR(shower->particles().size(), 30, 1);
    EXPECT_EQ(burst->particles().size(), 5u);
    // The duration of 0.1 seconds is long over after 30 frames, but the system counts as playing
    // while its five particles live.
    EXPECT_TRUE(burst->isPlaying());
    Step(40);
    EXPECT_FALSE(burst->isPlaying());

    shower->Stop();
    Step(30);
    EXPECT_FALSE(shower->isPlaying());
    // Stopping ends emission and leaves the living alone. After 70 frames of play the particles of
    // the last 60 are alive, and 30 frames later about half of them remain.
    EXPECT_NEAR(shower->particles().size(), 30, 1);
    shower->Clear();
    EXPECT_THAT(shower->particles(), IsEmpty());
    EXPECT_EQ(world.random().Next(), untouched.Next());
}

TEST_F(ParticleSystemTest, ClonedStreamFallsStraightFromATiltedSpoutAndLandsAtItsLength) {
    Load(R"(<Object template="effects/liquid-stream" with.length="2" at="1 3" angle="70" scale="-1 1"/>)");
    Ref<Object> copy = Find("liquid-stream")->Clone();
    copy->Get<ParticleSystem>()->Play();
    Step(90);
    // The spout is tilted by 70 degrees and mirrored, yet every particle has to stay on the
    // spout's own x.
    for (const Particle& particle : copy->Get<ParticleSystem>()->particles()) EXPECT_NEAR(particle.position.x, 1, 1e-3);
    auto pool = copy->Find<ParticleSystem>("pool")->particles();
    ASSERT_FALSE(pool.empty());
    // The stream starts at height 3 and its length is 2, so it lands at height 1. The clone must
    // have kept that length from the template's parameter.
    EXPECT_THAT(pool.back().position, IsAt(1, 1, 0.01f));
}

TEST_F(ParticleSystemTest, OnTheCanvasItKeepsItsSizeAndDrawsInFront) {
    Load(R"(<Object name="ui" layer="UI"> <Canvas sortingOrder="7"/>
              <Object name="a"> <ParticleSystem playOnAwake="true" burst="1" size="0.5"/> </Object> </Object>)");
    Step();
    auto system = Find<ParticleSystem>("ui/a");
    EXPECT_NEAR(system->particles()[0].size, 0.5f, 1e-4);
    // The markup names no sorting layer or order, so both must come from the canvas above it.
    EXPECT_EQ(system->sortingLayer, SortingLayer::UI);
    EXPECT_GT(system->sortingOrder, 7);
}

using EffectsSample = PixelTest;

TEST_F(EffectsSample, LiquidIsOneUnbrokenStream) {
    world.Get<Scenes>().LoadNow("Effects");
    Step(80);
    SaveShot("effects");
    Bitmap screen = Screen();
    for (int y = 830; y < 1070; y += 3) {
        int pink = 0;
        // A pixel counts as part of the stream when its green is below 130. Each sampled row needs
        // at least 6 of them, or the stream has a gap, and at most 45, or it has spread.
        for (int x = 40; x < 130; ++x) pink += screen.at(x, y).g < 130;
        EXPECT_GE(pink, 6) << y;
        EXPECT_LE(pink, 45) << y;
    }
}

}  // namespace
}  // namespace quillabo
