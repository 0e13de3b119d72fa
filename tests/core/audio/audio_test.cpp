/*
 * Tests how the audio manager makes, shares and ends sound sources, and how AudioUtil turns keys
 * from a table into the paths it plays. Background music uses the source on the manager's own
 * object, while effects and music channels are its child objects, so the tests count children to
 * see what is left. Time passes only through the Step functions, and lengths are read from the
 * clips themselves. A Ref turns false once its object is gone, which is how the end of a sound is
 * noticed.
 */
#include "core/audio/audio_manager.h"
#include "core/audio/audio_util.h"
#include "engine/assets/content.h"
#include "support/world_test.h"

namespace quillabo {
namespace {

constexpr const char *click = "UI/button_common", *pour = "loops/gel", *tune = "music/home";

struct AudioManagerTest : WorldTest {
    // The loaded clip is used at once, so the path has to name an existing one.
    float LengthOf(std::string_view path) { return AudioClip::Load(world, path)->length(); }
    AudioManager& audio = AudioManager::Instance(world);
    Ref<AudioSource> background = audio.Get<AudioSource>();
};

TEST_F(AudioManagerTest, AnEffectLastsForItsDelayAndItsClip) {
    auto effect = audio.PlaySoundEffect(click, 1, 0.5f);
    EXPECT_EQ(effect->name(), click);
    // StepUntil counts frames, and multiplying by the frame time gives seconds. The tolerance
    // allows for a sound ending between two frames.
    EXPECT_NEAR(StepUntil([&] { return !effect; }) * World::frameTime, 0.5f + LengthOf(click), 0.02f);

    EXPECT_FALSE(audio.PlaySoundEffect("nothing"));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Sound not found: nothing")));
}

TEST_F(AudioManagerTest, WithSoundOffOnlyEffectsWithACallbackPlay) {
    // The limit lies between these two volumes: at 0.01 an effect still plays, at 0.005 it does
    // not.
    audio.setVolume(0.01f);
    EXPECT_TRUE(audio.PlaySoundEffect(click));
    audio.setVolume(0.005f);
    EXPECT_FALSE(audio.PlaySoundEffect(click));

    int calls = 0;
    // A missing clip gives a wait of 0 and must not call back. If it did, the count would already
    // be above 0 and the measurement below would end too early.
    EXPECT_EQ(audio.PlaySoundEffectWithCallBack("nothing", 1, 0, [&] { ++calls; }), 0);
    float wait = audio.PlaySoundEffectWithCallBack(click, 1, 0.3f, [&] { ++calls; });
    EXPECT_FLOAT_EQ(wait, LengthOf(click) + 0.3f);
    EXPECT_NEAR(StepUntil([&] { return calls > 0; }) * World::frameTime, wait, 0.02f);
}

TEST_F(AudioManagerTest, ARandomEffectPlaysAsOftenAsItsChanceSays) {
    for (float chance : {0.0f, 0.25f, 1.0f}) {
        size_t before = Logged(LogKind::Sound).size();
        for (int i = 0; i < 200; ++i) audio.RandomPlaySoundEffect(click, chance);
        // The tolerance follows the chance. At 0 and 1 it is 0, so the count must be exactly 0 or
        // 200; at 0.25 it is 18.75 around an expected 50, about three standard deviations.
        EXPECT_NEAR(Logged(LogKind::Sound).size() - before, 200 * chance, 100 * chance * (1 - chance));
    }
}

TEST_F(AudioManagerTest, EachStopTakesTheFirstEffectWhoseNameContainsThePath) {
    Ref<AudioSource> effects[] = {audio.PlaySoundEffect(click), audio.PlaySoundEffect(click),
                                  audio.PlaySoundEffect(click)};
    // Part of the path is enough to stop the first effect. The next call comes before a frame has
    // passed and must still skip that one and take the second.
    audio.StopSoundEffect("UI/button");
    audio.StopSoundEffect(click);
    Step();
    EXPECT_FALSE(effects[0] || effects[1]);
    EXPECT_TRUE(effects[2]->isPlaying());
}

TEST_F(AudioManagerTest, APathHasOneChannelUntilItHasPlayedOrIsStopped) {
    std::string id = audio.PlayMusic(click);
    EXPECT_THAT(id, ::testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // Asking again for a path that is still playing returns the same channel, so there is still
    // only one child.
    EXPECT_EQ(audio.PlayMusic(click), id);
    EXPECT_EQ(audio.object().childCount(), 1);

    StepSeconds(LengthOf(click) + 0.1f);
    EXPECT_FALSE(audio.GetMusicByGUID(id) || audio.GetMusicByPath(click));

    std::string second = audio.PlayMusic(click, 1, true);
    EXPECT_NE(second, id);
    // Three lengths would have ended a channel that does not loop.
    StepSeconds(LengthOf(click) * 3);
    EXPECT_TRUE(audio.GetMusicByGUID(second)->isPlaying());
    audio.StopMusicByPath(click);
    EXPECT_FALSE(audio.GetMusicByGUID(second));
    EXPECT_EQ(audio.PlayMusic("nothing"), "");
}

TEST_F(AudioManagerTest, LeavingDuringAPourStopsItsLoopAndNothingElse) {
    audio.PlayMusic(pour, 1, true);
    audio.PlayMusic("loops/stir", 1, true, true);
    audio.PlayMusic("music/map");
    audio.PlayBgMusic(tune);
    Load("");
    Step();
    EXPECT_FALSE(audio.GetMusicByPath(pour));
    // The two left are the stir loop, which was started with one more true than the pour, and the
    // map tune, which does not loop. The background music is not a child and is checked by itself.
    EXPECT_EQ(audio.object().childCount(), 2);
    EXPECT_TRUE(background->isPlaying());
}

TEST_F(AudioManagerTest, PausingAndStoppingSpareTheBackgroundMusicUnlessAsked) {
    audio.PlayBgMusic(tune);
    auto loop = audio.GetMusicByGUID(audio.PlayMusic(pour, 1, true));
    world.Find("[AudioManager]")->SendMessage("Pause");
    // A paused source is not playing, yet the loop must not be taken for finished during these
    // frames, or there would be nothing to resume.
    Step(5);
    EXPECT_FALSE(loop->isPlaying());
    world.Find("[AudioManager]")->SendMessage("Resume");
    EXPECT_TRUE(loop->isPlaying());

    audio.PlaySoundEffect(click);
    audio.StopAll(false);
    Step();
    // The channel of the loop and the effect are both gone; only the source on the manager's own
    // object goes on.
    EXPECT_EQ(audio.object().childCount(), 0);
    EXPECT_TRUE(background->isPlaying());
    audio.StopAll(true);
    EXPECT_FALSE(background->isPlaying());
}

TEST_F(AudioManagerTest, WhileTimeStandsStillCallbacksWaitAndAPausedTuneLosesItsChannelOnceItMoves) {
    std::string id = audio.PlayMusic(tune);
    int calls = 0;
    float wait = audio.PlaySoundEffectWithCallBack(click, 1, 0, [&] { ++calls; });
    world.timeScale = 0;
    audio.Pause();
    // Longer than the callback's whole wait, so the count stays 0 only because the wait is
    // measured in game time.
    StepSeconds(wait + 1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(audio.GetMusicByGUID(id));

    // As under a cross-promotion advert, which pauses the sound but not the game.
    world.timeScale = 1;
    // With time moving again, the paused tune counts as finished and gives up its channel,
    // although it never played to its end.
    Step(4);
    EXPECT_FALSE(audio.GetMusicByGUID(id));
    StepSeconds(wait);
    EXPECT_EQ(calls, 1);
}

TEST_F(AudioManagerTest, TheSameTunePlaysOnAcrossScenesUnlessItIsToStartAgain) {
    audio.PlayBgMusic(tune, true);
    Load("");
    audio.PlayBgMusic(tune, true);
    // A path without a clip must leave the present tune alone, which is why the log below still
    // holds a single sound.
    audio.PlayBgMusic("nothing", false);
    Step();
    EXPECT_EQ(Logged(LogKind::Sound).size(), 1u);
    // With false the same tune starts from the beginning, which adds a second entry to the log.
    audio.PlayBgMusic(tune, false);
    EXPECT_EQ(Logged(LogKind::Sound).size(), 2u);
}

using AudioUtilTest = WorldTest;

TEST_F(AudioUtilTest, KeysLeadToPathsAndAShortRowCostsOnlyItself) {
    // Counting the header as row 1, "broken" is row 3 and lacks its other columns. The key "open"
    // occurs twice with different paths, "silent" has no path, and "spaced " ends in a space.
    world.Get<Content>().Supply("tables/test_sounds.csv",
                                "key,fileName,description\r\nopen,fx/pop,\r\nbroken\r\nopen,fx/cap,later\r\n"
                                "silent,,\r\nspaced ,fx/pop,\r\npour,loops/gel,\r\n");
    AudioUtil::Init(world, "test");
    EXPECT_THAT(Logged(LogKind::Info), Contains("Init: test Success!"));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("tables/test_sounds.csv: row 3")));

    // The later of two rows with the same key wins, so "open" gives fx/cap and not fx/pop.
    EXPECT_EQ(AudioUtil::PlaySound(world, "open")->name(), "fx/cap");
    EXPECT_EQ(AudioUtil::PlayCacheSound(world, click)->name(), click);
    EXPECT_FALSE(AudioUtil::PlaySound(world, "silent"));
    std::string path;
    // Keys are compared as they are written: the space at the end of the table's key is kept, so
    // "spaced" is not found.
    EXPECT_FALSE(AudioUtil::TryGetSound(world, "spaced", path));

    auto loop = AudioManager::Instance(world).GetMusicByGUID(AudioUtil::PlayMusic(world, "pour", true));
    AudioUtil::StopSound(world, "silent");  // An empty path is contained in every name.
    AudioUtil::StopMusicByName(world, "pour");
    Step();
    EXPECT_FALSE(loop);
    // The effects fx/cap and click are still there. Had the empty path of "silent" been used to
    // stop a sound, it would have taken one of them.
    EXPECT_EQ(AudioManager::Instance(world).object().childCount(), 2);
}

TEST_F(AudioUtilTest, AMissingTableLeavesNoKeysAndIsLookedForAgain) {
    std::string path;
    AudioUtil::Init(world, "level1");
    EXPECT_TRUE(AudioUtil::TryGetSound(world, "pickUp", path));
    AudioUtil::Init(world, "late");
    EXPECT_THAT(Logged(LogKind::Info), Contains("Init: late Failed!"));
    // A failed Init also drops the keys of the table before it, so a sound of the earlier level
    // cannot be found by mistake.
    EXPECT_FALSE(AudioUtil::TryGetSound(world, "pickUp", path));
    // Init is not called again: the lookup itself tries the missing table once more. The last row
    // needs no line break at its end.
    world.Get<Content>().Supply("tables/late_sounds.csv", "key,fileName,description\npickUp,fx/pop,");
    EXPECT_TRUE(AudioUtil::TryGetSound(world, "pickUp", path));
}

}  // namespace
}  // namespace quillabo
