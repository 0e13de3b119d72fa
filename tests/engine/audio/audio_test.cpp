/*
 * Checks clips and sources by their state first, and then by the sound that really comes out. The
 * plain cases count frames until a source stops playing. The loopback cases swap in an OpenAL
 * output that renders into memory, take one frame's worth of samples before each Step, and compare
 * loudness or the samples themselves.
 */
#include <numeric>

#include "engine/assets/content.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/openal_output.h"
#include "engine/audio/vorbis_decoder.h"
#include "support/world_test.h"

namespace quillabo {
namespace {

class AudioTest : public WorldTest {
protected:
    Ref<AudioSource> SourceOf(std::string_view path) {
        auto source = world.Create("source")->Add<AudioSource>();
        source->clip = AudioClip::Load(world, path);
        return source;
    }
};

TEST_F(AudioTest, AClipIsAsLongAsItDecodes) {
    for (auto path : {"fx/pop", "music/home"}) {
        auto clip = AudioClip::Load(world, path);
        VorbisDecoder decoder(clip);
        std::vector<int16_t> room(1 << 16);
        // This counts samples of all channels together, so 88200 of them in stereo at a rate of
        // 44100 make one second.
        size_t samples = 0;
        while (size_t more = decoder.Read(room)) samples += more;
        EXPECT_FLOAT_EQ(clip->length(), float(samples / decoder.channels()) / float(decoder.rate())) << path;
    }
}

TEST_F(AudioTest, AMissingClipIsNullAndADamagedOneNamesItsFile) {
    EXPECT_EQ(AudioClip::Load(world, "no/such"), nullptr);
    EXPECT_EQ(AudioClip::Load(world, "../../outside"), nullptr);

    std::string whole = AudioClip::Load(world, "fx/pop")->bytes();
    // The bytes are empty, junk, cut off after 60, and whole but for the last one.
    for (std::string bytes :
         {std::string(), std::string(99, 'x'), whole.substr(0, 60), whole.substr(0, whole.size() - 1)}) {
        world.Get<Content>().Supply("sound/bad.ogg", bytes);
        EXPECT_THAT([&] { AudioClip::Load(world, "bad"); }, testing::ThrowsMessage<Error>(HasSubstr("sound/bad.ogg")));
    }
}

TEST_F(AudioTest, PlayingLastsForDelayAndLengthWithoutPausesWhateverTheTimeScale) {
    auto source = SourceOf("fx/ta-da");
    world.timeScale = 0;
    source->PlayDelayed(0.5f);
    // Time scale 0 does not hold the sound back: these 40 frames cover the delay of 30 and the
    // first 10 of the clip, and the 500 paused ones count for nothing.
    Step(40);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Step(500);
    source->Play();

    int rest = StepUntil([&] { return !source->isPlaying(); });
    EXPECT_NEAR(40 + rest, (0.5 + source->clip->length()) * 60, 1);
    EXPECT_THAT(Logged(LogKind::Sound), ElementsAre("fx/ta-da"));
}

TEST_F(AudioTest, ALoopThatIsSwitchedOffFinishesItsLap) {
    auto source = SourceOf("fx/ta-da");
    float length = source->clip->length();
    source->setLoop(true);
    source->Play();
    StepSeconds(length * 2.5f);
    source->setLoop(false);
    // Half a lap is left, which is length * 60 / 2 frames.
    EXPECT_NEAR(StepUntil([&] { return !source->isPlaying(); }), length * 30, 2);
}

class LoopbackTest : public AudioTest {
protected:
    std::vector<float> Hear(int frames) {
        std::vector<float> heard;
        for (int i = 0; i < frames; ++i, Step())
            std::ranges::copy(output.Render(OpenAlOutput::loopbackRate / 60), std::back_inserter(heard));
        return heard;
    }
    // The root mean square of the samples; frames must be above zero, as the sum is divided by
    // their number.
    float Loudness(int frames) {
        auto heard = Hear(frames);
        return std::sqrt(std::inner_product(heard.begin(), heard.end(), heard.begin(), 0.0f) / float(heard.size()));
    }

    static constexpr float silent = 1e-4f, audible = 3e-3f;
    OpenAlOutput& output = static_cast<OpenAlOutput&>(world.Provide<AudioOutput>(OpenAlOutput::OpenLoopback()));
};

TEST_F(LoopbackTest, DelayVolumesAndDestructionAreHeard) {
    auto source = SourceOf("fx/ta-da");
    source->PlayDelayed(0.5f);
    EXPECT_LT(Loudness(30), silent);
    // The delay of half a second is over after 30 frames, so these are the clip's first 20, the
    // same ones that are measured again at lower volume.
    float full = Loudness(20);
    EXPECT_GT(full, audible);

    source->setVolume(0.5f);
    world.Get<AudioListener>().setVolume(0.5f);
    source->Play();
    // The source's half and the listener's half multiply to a quarter.
    EXPECT_NEAR(Loudness(20) / full, 0.25f, 0.02f);

    source->object().Destroy();
    Hear(2);
    EXPECT_LT(Loudness(10), silent);
}

TEST_F(LoopbackTest, MusicGoesOnWhereItWasPaused) {
    auto source = SourceOf("music/home");
    source->Play();
    Hear(90);
    auto unbroken = Hear(10);

    // Play on a source that is still playing starts it over, so 90 frames later it is where the
    // unbroken stretch began.
    source->Play();
    Hear(90);
    source->Pause();
    Hear(1);
    EXPECT_LT(Loudness(30), silent);
    source->Play();
    auto resumed = Hear(10);

    auto lateHalf = [](const std::vector<float>& all) { return std::vector(all.begin() + all.size() / 2, all.end()); };
    EXPECT_GT(std::ranges::max(resumed), audible);
    // Only the last five of the ten frames are compared, which leaves out the moment of resuming.
    EXPECT_THAT(lateHalf(resumed), testing::Pointwise(testing::FloatNear(1e-3f), lateHalf(unbroken)));
}

TEST_F(LoopbackTest, OnlyALoopOutlastsItsClip) {
    auto source = SourceOf("fx/pop");
    int lap = static_cast<int>(source->clip->length() * 60) + 2;
    for (bool loop : {false, true}) {
        source->setLoop(loop);
        source->Play();
        // After three laps one whole lap is measured, so a quiet spot within the clip cannot pass
        // for its end.
        Hear(lap * 3);
        EXPECT_EQ(Loudness(lap) > audible, loop);
    }
}

}  // namespace
}  // namespace quillabo
