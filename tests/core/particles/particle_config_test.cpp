/*
 * Parses small particle descriptions written as XML and as a property list, and compares the
 * resulting configs field by field. Both parsers return a config by value even when the text is
 * broken, so faults are looked for in the world's log and not caught as exceptions.
 */
#include "core/particles/pex_config.h"
#include "core/particles/plist_config.h"
#include "support/world_test.h"

namespace quillabo {
namespace {

using ParticleConfigTest = WorldTest;

TEST_F(ParticleConfigTest, TheDesignersXmlCountsYDownwards) {
    auto config = PexConfig::ParsePexConfig(R"(<particleEmitterConfig>
        <texture name="star.png"/> <angle value="90"/> <gravity x="5" y="100"/> <tangentialAcceleration value="7"/>
        <particleLifeSpan value="0"/> <duration value="2"/> <maxParticles value="12.9"/> <emitterType value="1"/>
        <minRadiusVariance value="NaN"/> <rotatePerSecond value="180"/>
        <startColorVariance red="0.1" green="0.2" blue="0.3" alpha="0.4"/>
      </particleEmitterConfig>)",
                                            world.log());
    // With y counted downwards, 90 degrees points the other way, so it is stored as -90 degrees.
    // The next check shows gravityY and the tangential acceleration changing sign too, while
    // gravityX keeps its own.
    EXPECT_FLOAT_EQ(config.emitAngle, -pi / 2);
    EXPECT_EQ(Vec3(config.gravityX, config.gravityY, config.tangentialAcceleration), Vec3(5, -100, -7));
    // A lifespan of zero is raised to 0.01.
    EXPECT_EQ(config.lifespan, 0.01f);
    EXPECT_EQ(config.defaultDuration, 2);
    EXPECT_TRUE(config.isLooop);
    // The fraction is cut off, not rounded: 12.9 gives 12.
    EXPECT_EQ(config.maxParticles, 12);
    EXPECT_EQ(config.emitterType, EmitterType::RADIAL);
    EXPECT_FLOAT_EQ(config.rotatePerSecond, pi);
    EXPECT_EQ(config.startColorVariance, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    // The text holds only a variance for the start colour, so the colour itself keeps its default.
    EXPECT_EQ(config.startColor, Particle2DConfig().startColor);
}

TEST_F(ParticleConfigTest, APropertyListCountsYUpwards) {
    auto config = PlistConfig::ParsePlistConfig(R"(<plist><dict>
        <key>textureFileName</key><string>star.png</string> <key>angle</key><real>90</real>
        <key>gravityy</key><real>100</real> <key>finishColorBlue</key><integer>1</integer> <key>speed</key>
      </dict></plist>)",
                                                world.log());
    // -270 degrees is the same direction as +90, so here the angle is not mirrored as it is in the
    // XML format.
    EXPECT_FLOAT_EQ(config.emitAngle, -3 * pi / 2);
    EXPECT_EQ(config.gravityY, 100);
    EXPECT_EQ(config.endColor.b, 1);
}

TEST_F(ParticleConfigTest, WhatIsBrokenIsLoggedWithItsSourceAndSkipped) {
    auto config = PexConfig::ParsePexConfig(R"(<particleEmitterConfig>
        <speed value="fast"/>
        <emitterType value="7"/> <maxRadius value="3"/> </particleEmitterConfig>)",
                                            world.log(), "a.pex");
    // The number after the file name is the line within the text: speed stands on the second, the
    // emitter type on the third. maxRadius shares that third line and is still read.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("a.pex:2"), HasSubstr("a.pex:3")));
    EXPECT_EQ(config.speed, 100);
    EXPECT_EQ(config.maxRadius, 3);

    // Text cut off inside a tag still yields a usable config.
    EXPECT_EQ(PlistConfig::ParsePlistConfig("<plist><dict><ke", world.log(), "b.plist").maxParticles, 500);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("b.plist")));
}

}  // namespace
}  // namespace quillabo
