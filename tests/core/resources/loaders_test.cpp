/*
 * Drives the asset loader, and the sprite loader and dynamic asset component that show its
 * pictures, with files made in memory. A request goes in with a callback, frames are stepped, and
 * the answer is also kept in a table by url, where later requests find it. A failed load mostly
 * shows as a callback that never comes, so many checks wait a fixed number of frames and then look
 * for a null result.
 */
#include "core/resources/dynamic_asset.h"
#include "core/resources/res_manager.h"
#include "core/resources/sprite_loader.h"
#include "engine/assets/content.h"
#include "engine/canvas/image.h"
#include "engine/render/picture_file.h"
#include "engine/render/sprite_renderer.h"
#include "support/world_test.h"

namespace quillabo {
namespace {

using Type = ResManager::AssetType;
using Path = ResManager::AssetPath;

/// Pictures are told apart by their widths.
std::string Png(int width) {
    return EncodePng(Bitmap(width, 16, {255, 0, 0, 255}));
}

// Starts each test with a picture 8 pixels wide and an atlas of 32 by 16 pixels with two named
// frames.
struct LoadersTest : WorldTest {
    LoadersTest() {
        Supply("a.png", Png(8));
        Supply("atlas.png", Png(32));
        Supply("atlas.xml", R"(<TextureAtlas>
            <SubTexture name="props/star" x="2" y="0" width="10" height="4"/>
            <SubTexture name="moon" x="12" y="8" width="20" height="8"/></TextureAtlas>)");
    }
    // Urls given to the loader leave out the "streaming/" prefix under which the bytes are stored.
    void Supply(std::string url, std::string bytes) { world.Get<Content>().Supply("streaming/" + url, bytes); }
    /// Null if the loader never calls back.
    ResManager::AssetPtr Fetch(ResManager::Asset asset) {
        // The callback shares ownership of the result, so one that arrives after the ten frames
        // still writes to live memory.
        auto result = std::make_shared<ResManager::AssetPtr>();
        loader.LoadAsset(std::move(asset), [result](const auto& entry) { *result = entry; });
        Step(10);
        return *result;
    }
    ResManager& loader = ResManager::Instance(world);
};

TEST_F(LoadersTest, RequestsForOnePictureShareOneLoad) {
    std::vector<ResManager::AssetPtr> answers;
    auto ask = [&] { loader.LoadAsset({"a.png"}, [&](const auto& entry) { answers.push_back(entry); }); };
    ask();
    Step();  // The reversed variant has been missed, and the plain one is on its way.
    ask();
    StepUntil([&] { return answers.size() == 2; });
    // The third request comes after the load has finished and is checked without another step, so
    // it has to be answered from the table at once. All three answers must be the same pointer.
    ask();
    EXPECT_THAT(answers, ElementsAre(answers[0], answers[0], answers[0]));
    EXPECT_EQ(answers[0]->sprite->size(), Vec2(8, 16));
}

TEST_F(LoadersTest, EitherVariantServesAndTheSettingChoosesBetweenBoth) {
    // The variant with the extra .txt holds the same kind of picture with its bytes in reverse
    // order. It is 9 pixels wide against 8 for the plain one, so the width tells which was used.
    Supply("a.png.txt", ResManager::ReverseBytes(Png(9)));
    Supply("sub/b.png.txt", ResManager::ReverseBytes(Png(10)));
    EXPECT_EQ(Fetch({"a.png"})->texture->width(), 9);

    // Without this the table would answer the next request with the 9 pixel picture and the
    // changed setting would have no effect.
    loader.DisposeAsset("a.png");
    loader.priorityLoadEncrypted = false;
    EXPECT_EQ(Fetch({"a.png"})->texture->width(), 8);
    // This picture exists only reversed, so it is found although the plain variant is now
    // preferred. Its name is the last part of the url.
    auto texture = Fetch({.url = "sub/b.png", .type = Type::Texture2D, .warpMode = TextureWrap::Repeat})->texture;
    EXPECT_EQ(std::tuple(texture->width(), texture->name(), texture->wrap()),
              std::tuple(10, "b.png", TextureWrap::Repeat));
}

TEST_F(LoadersTest, AGroupReportsProgressAndWaitsForFreeSlots) {
    loader.priorityLoadEncrypted = false;
    // Four pictures compete for three slots. The first frame finishes three of them, giving 1/4,
    // 2/4 and 3/4, and the fourth starts only when a slot is free. The end callback must wait for
    // it and come once.
    loader.maxLoadingCount = 3;
    for (auto url : {"b.png", "c.png", "d.png"}) Supply(url, Png(8));
    std::vector<float> progress;
    int ends = 0;
    loader.LoadGroup(
        {{"a.png"}, {"b.png"}, {"c.png"}, {"d.png"}}, [&](auto&) { ++ends; },
        [&](auto&, float fraction) { progress.push_back(fraction); });
    Step();
    EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f));
    EXPECT_EQ(ends, 0);
    Step(3);
    EXPECT_EQ(progress.back(), 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(LoadersTest, AtlasFramesCountFromTheTopAndFaultyOnesAreSkipped) {
    // The file measures y from the top, the region from the bottom. In an atlas 16 high, a frame
    // at y 0 with height 4 starts at 16 - 0 - 4 = 12. The slash in the name becomes an underscore.
    EXPECT_EQ(Fetch({"atlas.xml", Type::Sprites})->sprites.at("props_star")->region(), (Rect{2, 12, 10, 4}));

    Supply("faulty.png", Png(32));
    Supply("faulty.xml", R"(<TextureAtlas>
        <F name="outside" x="30" y="0" width="4" height="4"/>
        <F name="wordy" x="oops" y="0" width="4" height="4"/>
        <F name="good" x="0" y="0" width="4" height="4"/></TextureAtlas>)");
    // The first frame would reach x = 30 + 4 = 34 in a picture 32 wide, and the second has a word
    // for a number. Each costs only itself and is logged with its line; the good one stays.
    EXPECT_THAT(Fetch({"faulty.xml", Type::Sprites})->sprites, ElementsAre(::testing::Key("good")));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("faulty.xml:2"), HasSubstr("faulty.xml:3")));
}

TEST_F(LoadersTest, MissingAndDamagedFilesNeverCallBackAndHoldNoSlot) {
    // With a single slot, one failed load that kept it would block everything after it. The last
    // fetch proves that the slot was given back each time.
    loader.maxLoadingCount = 1;
    Supply("cut.png", Png(8).substr(0, 40));
    Supply("a.xml", "<TextureAtlas><F");
    EXPECT_FALSE(Fetch({"missing.png"}));
    EXPECT_FALSE(Fetch({"../../outside.png"}));
    // A file that is not there is only noted as information, whereas the damaged ones below are
    // logged as problems.
    EXPECT_THAT(Logged(LogKind::Info), Contains(HasSubstr("missing.png")));
    EXPECT_FALSE(Fetch({"cut.png"}));
    EXPECT_FALSE(Fetch({"a.xml", Type::Sprites}));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("cut.png"), HasSubstr("a.xml")));
    EXPECT_TRUE(Fetch({"a.png"}));
}

TEST_F(LoadersTest, PackedPicturesLoadByType) {
    EXPECT_TRUE(Fetch({"common/hand", Type::Sprite, Path::Resources})->sprite);
    EXPECT_EQ(Fetch({"common/hand-tap", Type::Sprites, Path::Resources})->sprites.size(), 3u);
    EXPECT_FALSE(Fetch({"common/none", Type::Sprite, Path::Resources}));
    EXPECT_FALSE(Fetch({"common/none", Type::Sprites, Path::Resources}));
    // An absent texture still gives an entry, only with no texture in it, while an absent sprite
    // or sprite list gives no entry at all.
    EXPECT_FALSE(Fetch({"common/none", Type::Texture2D, Path::Resources})->texture);
}

TEST_F(LoadersTest, ASceneChangeEmptiesTheTableAndAbandonsLoads) {
    // The test holds both entries itself, so it can look at their textures after the table has let
    // them go.
    auto plain = Fetch({"a.png"}), cached = Fetch({.url = "atlas.png", .cached = true});
    // This load is still under way when the scene changes. The ten steps that follow give a stray
    // callback time to show itself.
    loader.LoadAsset({"atlas.xml", Type::Sprites}, [](auto&) { ADD_FAILURE() << "called into a scene that is gone"; });
    Load("");
    Step(10);
    EXPECT_FALSE(loader.GetAsset("a.png") || loader.GetAsset("atlas.png"));
    // The scene change releases the texture of an ordinary entry even though someone still holds
    // the entry. One marked as cached leaves the table too, but keeps its texture.
    EXPECT_FALSE(plain->texture);
    EXPECT_TRUE(cached->texture);
}

TEST_F(LoadersTest, TheSpriteLoaderKeepsWhatIsShownWhenAPictureIsMissing) {
    using SpriteLoader::ResourceType;
    auto renderer = world.Create("shown")->Add<SpriteRenderer>();
    int calls = 0;
    // The completion callback runs for the absent picture as well, so the count reaches two while
    // the renderer goes on showing the first picture.
    for (auto url : {"a.png", "missing.png"})
        renderer->Run(SpriteLoader::LoadTexture(ResourceType::StreamingAssets, url, renderer, [&] { ++calls; }));
    StepUntil([&] { return calls == 2; });
    EXPECT_EQ(renderer->sprite()->size().x, 8);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("missing.png")));

    // The parameter type of the callback chooses the overload. For an absent picture the sprite
    // form is called with null, which sets 0, and the texture form is not called, or the result
    // would be -2.
    auto onSprite = [&](std::shared_ptr<Sprite> sprite) { calls = sprite ? -1 : 0; };
    auto onTexture = [&](std::shared_ptr<Texture>) { calls = -2; };
    renderer->Run(SpriteLoader::LoadTexture(world, ResourceType::Resources, "common/none", onSprite));
    renderer->Run(SpriteLoader::LoadTexture(world, ResourceType::Resources, "common/none", onTexture));
    EXPECT_EQ(calls, 0);
}

TEST_F(LoadersTest, ADynamicImageIsTransparentWheneverItHasNoPicture) {
    Load(R"(<Object name="o"><Image/><DynamicAsset url="atlas.xml" frameName="moon" autoLoad="true"/></Object>)");
    auto dynamic = Find<DynamicAsset>("o");
    auto image = Find<Image>("o");
    // The placeholder is one shared sprite, so comparing pointers is enough to recognise it.
    const auto& placeholder = DynamicAsset::transparentSprite(world);
    EXPECT_EQ(image->sprite(), placeholder);
    StepUntil([&] { return image->sprite()->name() == "moon"; });

    dynamic->setFrameName("unknown");
    EXPECT_EQ(image->sprite(), placeholder);
    dynamic->setFrameName("props_star");
    EXPECT_EQ(image->sprite()->name(), "props_star");
    dynamic->setUrl("");
    EXPECT_EQ(image->sprite(), placeholder);
    // Clearing the url changes only what is shown; the atlas stays in the table for others.
    EXPECT_TRUE(loader.GetAsset("atlas.xml"));
}

TEST_F(LoadersTest, ADynamicAssetShowsThePictureAskedForLastAndReleasesIt) {
    Load(R"(<Object name="o"><Sprite/><DynamicAsset autoDisposeAsset="true"/></Object>)");
    // The second url is set before the first can load, so the atlas must not replace the picture
    // when it arrives late.
    Find<DynamicAsset>("o")->setUrl("atlas.xml");
    Find<DynamicAsset>("o")->setUrl("a.png");
    Step(10);
    EXPECT_EQ(Find<SpriteRenderer>("o")->sprite()->size().x, 8);
    Find("o")->Destroy();
    // The object is gone only after this step, and its asset with it, because autoDisposeAsset is
    // set.
    Step();
    EXPECT_FALSE(loader.GetAsset("a.png"));
}

TEST_F(LoadersTest, DynamicAssetsPreloadTogetherAndRestoreTheirMaterial) {
    // Two components share one url and the third has none, so there is a single picture to load
    // and progress is reported once, as 1.
    Load(R"(<Object name="a"><Sprite/><DynamicAsset url="a.png"/></Object>
            <Object name="b"><DynamicAsset url="a.png" replaceMatTexture="true" restoreOnDisable="true"
                                           prevTex="common/white"/></Object>
            <Object name="empty"><DynamicAsset/></Object>)");
    auto b = Find<DynamicAsset>("b");
    // This object has no renderer. Its picture goes into the material, which therefore has to
    // exist before Init.
    b->material = std::make_shared<Material>();
    std::vector<float> progress;
    bool done = false;
    DynamicAsset::Init(
        world, {Find<DynamicAsset>("a"), b, Find<DynamicAsset>("empty")}, [&] { done = true; },
        [&](float fraction) { progress.push_back(fraction); });
    StepUntil([&] { return done; });
    EXPECT_THAT(progress, ElementsAre(1));
    EXPECT_EQ(b->material->mainTexture(), Find<SpriteRenderer>("a")->sprite()->texture());
    // Because restoreOnDisable is set, disabling puts prevTex back in place of the loaded texture.
    b->setEnabled(false);
    EXPECT_EQ(b->material->mainTexture(), b->prevTex);
}

}  // namespace
}  // namespace quillabo
