/*
 * Checks the particle emitter by arithmetic: a known configuration is advanced in small fixed
 * steps, and the bounds and colours of the mesh it builds are compared with values worked out by
 * hand. Most tests drive an emitter directly, without a scene. The last one loads the component
 * around it and counts frames until it starts and until its object is gone.
 */
#include "core/particles/particle2d_player.h"
#include "support/world_test.h"

namespace quillabo {
namespace {

class Particle2DTest : public WorldTest {
protected:
    /// Starts the emitter with one particle, just born.
    void EmitOne(Ref<Object> owner = nullptr) {
        emitter.Init(owner, true);
        emitter.SetParticle2DConfigVO(config, false);
        emitter.AdvanceTime(1e-6f);
        emitter.Stop(false);
    }
    // Steps of a millisecond keep the summed motion close to the exact formula; one big step would
    // not.
    void Advance(float seconds) {
        for (int i = 0; i < std::lround(seconds * 1000); ++i) emitter.AdvanceTime(0.001f);
    }
    Rect Quad() { return emitter.BuildMesh().bounds(); }

    // The variances set to 0 take chance out of size, angle, speed and lifespan, so results can be
    // compared exactly. The picture is twice as high as wide, so a start size of 10 gives a quad
    // of 10 by 20.
    Particle2DConfig config{.texture = std::make_shared<Texture>(Bitmap(20, 40, {})),
                            .lifespanVariance = 0,
                            .startSize = 10,
                            .startSizeVariance = 0,
                            .endSize = 30,
                            .endSizeVariance = 0,
                            .emitAngle = 0,
                            .emitAngleVariance = 0,
                            .speedVariance = 0};
    Particle2D emitter;
};

TEST_F(Particle2DTest, AGravityParticleFliesFallsGrowsTurnsAndFades) {
    config.gravityY = -40;
    config.endRotation = pi;
    config.startColor = Color::white;
    config.endColor = Color::clear;
    config.enableLifeColor = true;
    config.lifeColors = Curve::Parse("Linear #ffffff, #00ffff");
    EmitOne();
    EXPECT_THAT(Quad().size(), IsAt(10, 20, 0.05f));

    Advance(1);
    // Half of its life is over: 100 to the right at constant speed, and down by half of 40 times
    // one second squared.
    EXPECT_THAT(Quad().center(), IsAt(100, -20, 0.05f));
    // Size 20 is halfway from 10 to 30 and gives 20 by 40; the quarter turn reached by then swaps
    // the sides of the bounds.
    EXPECT_THAT(Quad().size(), IsAt(40, 20, 0.1f));
    // Red has fallen to 0.5 on the way to clear and is multiplied by the life colour's 0.5. Alpha
    // is halved once, as the life colour stays opaque.
    EXPECT_NEAR(emitter.BuildMesh().colors[0].r, 0.25f, 0.01f);
    EXPECT_NEAR(emitter.BuildMesh().colors[0].a, 0.5f, 0.01f);
}

TEST_F(Particle2DTest, ARadialParticleSpiralsIn) {
    config.emitterType = EmitterType::RADIAL;
    config.rotatePerSecond = pi / 2;
    EmitOne();
    EXPECT_THAT(Quad().center(), IsAt(-100, 0, 0.05f));
    Advance(1);
    // In one second it makes a quarter turn while the radius shrinks from 100 to 50.
    EXPECT_THAT(Quad().center(), IsAt(0, -50, 0.05f));
}

TEST_F(Particle2DTest, InWorldSpaceParticlesStayBehind) {
    config.speed = 0;
    auto owner = world.Create("owner");
    owner->setLocalScale(Vec3(0.01f));
    owner->setPosition({1, 2, 0});
    EmitOne(owner);
    owner->setPosition({3, 0, 0});
    // The mesh is in the owner's space, so after the owner has moved, converting back must give
    // the place of birth.
    EXPECT_THAT(owner->ToWorld({Quad().center(), 0}), IsAt(1, 2));
}

TEST_F(Particle2DTest, ItKeepsItsRateAndCompletesOnceAfterItsLastParticle) {
    int completions = 0;
    emitter.OnComplete.Add(world.root(), [&] { ++completions; });
    emitter.SetParticle2DConfigVO(config, false);
    Advance(1);
    EXPECT_NEAR(emitter.numParticles(), 250, 1);
    emitter.Stop(false);
    // Particles born just before the stop are still alive after 1.9 seconds. Completion comes
    // within the next second and is not repeated in the steps that follow.
    Advance(1.9f);
    EXPECT_EQ(completions, 0);
    Advance(1);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(emitter.BuildMesh().triangles, IsEmpty());
}

TEST_F(Particle2DTest, WildConfigurationsAreHeldInBounds) {
    config.maxParticles = 20000;
    config.lifespan = 0.01f;
    config.lifespanVariance = 1e30f;
    emitter.SetParticle2DConfigVO(config, true);
    emitter.AdvanceTime(1e30f);
    // The number is capped however many are asked for, and the enormous step must come to an end.
    EXPECT_EQ(emitter.numParticles(), 16383);

    config.maxParticles = -1;
    emitter.SetParticle2DConfigVO(config, true);
    // A negative maximum counts as 0, even for particles requested outright.
    emitter.Populate(5);
    Advance(0.1f);
    EXPECT_EQ(emitter.numParticles(), 0);
}

TEST_F(Particle2DTest, ADelayedOneShotRemovesItselfWhenItIsOver) {
    Load(R"(<Object name="puff"><Particle2DSystem playOnAwake="true" delayPlay="0.5" autoRemove="true" speedScale="2">
              <configValues sprite="common/particles/puff" isLooop="false" lifespan="1" lifespanVariance="0"/>
            </Particle2DSystem></Object>)");
    auto puff = Find<Particle2DSystem>("puff");
    // Half a second is 30 frames, so the delay is not shortened by the speed scale of 2. The 60
    // frames after it are two seconds of emitter time.
    EXPECT_NEAR(StepUntil([&] { return !puff->Emitter().isOver(); }), 31, 2);
    EXPECT_NEAR(StepUntil([&] { return !puff; }), 60, 2);
}

}  // namespace
}  // namespace quillabo
