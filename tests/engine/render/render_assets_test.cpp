/*
 * Supplies atlases, materials and shaders as text under the paths where assets are looked up, then
 * loads scenes that name them and checks what arrives. The RenderAssets tests look at numbers and
 * messages, while the DrawnAssets tests also draw and read pixels back. Several of them turn on
 * who holds an asset: a page lives as long as something uses it, and a renderer that changes its
 * material gets a copy.
 */
#include "engine/render/render_assets.h"

#include "engine/assets/content.h"
#include "engine/render/camera.h"
#include "engine/render/immediate_draw.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "support/pixel_test.h"

namespace quillabo {
namespace {

using RenderAssets = WorldTest;
using DrawnAssets = PixelTest;

TEST_F(RenderAssets, AnAtlasEntryIsTurnedIntoDesignPixelsWithYUp) {
    auto& content = world.Get<Content>();
    content.Supply("atlases/toy.png", "never decoded");
    content.Supply("atlases/toy.xml", R"(<Atlas><Page file="toy.png" width="200" height="100">
        <Picture name="toy/lid" x="20" y="10" width="60" height="30" pivotX="15" pivotY="30" scale="1.5"
                 box="-50 -40 100 60" border="1 2 3 4"/></Page></Atlas>)");
    const auto lid = LoadSprite(world, "toy/lid");
    // The file measures y downwards from the top of the page, so the bottom edge of the region is
    // 100 - 10 - 30 = 60.
    EXPECT_EQ(lid->region(), (Rect{20, 60, 60, 30}));
    // Scale is stored pixels to one design pixel: 60 by 30 becomes 40 by 20, and the pivot 15 from
    // the left puts the left edge at -15 / 1.5 = -10. The pivot's y of 30 is the bottom row, hence
    // 0.
    EXPECT_EQ(lid->trimmed(), (Rect{-10, 0, 40, 20}));
    // The box is in design pixels already and is only turned over: from -40 down to 20 becomes
    // from -20 up to 40.
    EXPECT_EQ(lid->box(), (Rect{-50, -20, 100, 60}));
    EXPECT_EQ(lid->border().top, 2);

    // The right half of the box holds three quarters of the stored pixels, and its bottom strip none.
    const auto half = lid->Map({0, -20, 50, 60}, {0, 0, 100, 120});
    // The target is twice the size of the part asked for. Stored pixels cover 0 to 30 across and 0
    // to 20 up, which is 20 above the bottom of the part, so they land at 0, 40 with size 60 by
    // 40.
    EXPECT_THAT(half->rect.min(), IsAt(0, 40));
    EXPECT_THAT(half->rect.size(), IsAt(60, 40));
    // The cut is 10 design pixels into the picture, or 15 stored ones, so u starts at 20 + 15 = 35
    // of 200.
    EXPECT_THAT(half->uv.min(), IsAt(35 / 200.0f, 0.6f));
    EXPECT_FALSE(lid->Map({-50, -20, 100, 20}, {0, 0, 1, 1}));

    Load(
        R"(<Object><Camera/></Object> <Object name="lid" at="1 1" angle="90" scale="2"><Sprite image="toy/lid" flipY="true"/></Object>)");
    // Bounds come from the whole box and not from the trimmed pixels. At 100 pixels to a unit the
    // flipped box spans -0.4 to 0.2 in y; doubled and turned by 90 degrees that is -0.4 to 0.8 in
    // x, and the object stands at 1.
    EXPECT_THAT(Find<SpriteRenderer>("lid")->bounds().min(), IsAt(0.6f, 0));
    EXPECT_THAT(Find<SpriteRenderer>("lid")->bounds().size(), IsAt(1.2f, 2));
    world.Step(/*draw=*/true);  // The null back end would fail on that page if it decoded it.
    EXPECT_EQ(world.Get<RenderSystem>().stats().drawCalls, 1);
}

TEST_F(RenderAssets, FaultsNameTheirFileAndLine) {
    auto& content = world.Get<Content>();
    content.Supply("materials/typo.xml", "\n<Material shader='ripple' _Sped='1'/>");
    content.Supply("materials/blend.xml", "<Material blend='One'/>");
    content.Supply("materials/matrix.xml", "<Material shader='matrix'/>");
    content.Supply("shaders/matrix.glsl", "\n\nuniform mat4 _Turn;");
    // The picture reaches from 4 to 12 on a page that is 8 wide.
    content.Supply("atlases/off.xml", R"(<Atlas><Page file="off.png" width="8" height="8">
        <Picture name="off/a" x="4" y="0" width="8" height="8" pivotX="0" pivotY="0" box="0 0 8 8"/></Page></Atlas>)");
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Sprite image="common/nothing"/>)", "no picture common/nothing"},
        {R"(<Sprite image="nowhere/nothing"/>)", "scenes/Test.xml:1"},
        {R"(<Sprite image="off/a"/>)", "atlases/off.xml:2"},
        {R"(<Sprite material="typo"/>)", "materials/typo.xml:2"},
        {R"(<Sprite material="blend"/>)", "materials/blend.xml:1"},
        {R"(<Sprite material="matrix"/>)", "shaders/matrix.glsl:3"},
        {R"(<MeshRenderer><mesh vertices="0 0" triangles="0, 0, 1"/></MeshRenderer>)", "scenes/Test.xml:1"},
    };
    for (const auto& [component, message] : cases) {
        EXPECT_THAT([&] { Load(fmt::format("<Object>{}</Object>", component)); },
                    testing::ThrowsMessage<Error>(HasSubstr(message)));
    }
}

TEST_F(RenderAssets, ARenderersOwnMaterialIsNotSharedWithOthersOrWithClones) {
    Load(
        R"(<Object name="a"><Sprite material="kneaded"/></Object> <Object name="b"><Sprite material="kneaded"/></Object>)");
    const auto a = Find<Renderer>("a");
    // The first call to material() gives the renderer its own copy and later calls return that
    // same copy; a second copy would show in the name checked below.
    a->material()->SetFloat("_Speed", 5);
    a->object().Clone()->Get<Renderer>()->material()->SetFloat("_Speed", 7);
    EXPECT_EQ(a->material()->GetFloat("_Speed"), 5);
    EXPECT_EQ(a->material()->name(), "kneaded (Instance)");
    // The value that b reads is untouched by both the 5 and the 7.
    EXPECT_EQ(Find<Renderer>("b")->sharedMaterial()->GetFloat("_Speed"), 0);
}

TEST_F(DrawnAssets, ThePagesOfASceneThatIsLeftAreFreedAndThoseStillUsedAreKept) {
    Load(
        R"(<Object><Camera/><Sprite image="home/background"/></Object> <Object><Sprite image="common/hand"/></Object>)");
    Screen();
    // Both counts are taken after a scene has been drawn, so like is compared with like.
    const int before = world.Get<Graphics>().liveTextures();
    // Weak pointers, since a shared one held here would itself keep the page from being freed.
    const std::weak_ptr left = LoadSprite(world, "home/background")->texture();
    const std::weak_ptr kept = LoadSprite(world, "common/hand")->texture();

    Load(R"(<Object><Camera/><Sprite image="common/hand"/></Object>)");
    Screen();
    EXPECT_TRUE(left.expired());
    EXPECT_FALSE(kept.expired());
    EXPECT_EQ(world.Get<Graphics>().liveTextures(), before - 1);
}

TEST_F(DrawnAssets, APictureCutOutOfItsAtlasLooksAsItDoesInIt) {
    const auto sprite = LoadSprite(world, "common/hand");
    const auto texture = LoadTexture(world, "common/hand");
    ASSERT_EQ(texture->size(), sprite->size());
    RenderTexture canvas(texture->width(), texture->height());
    ImmediateDraw(world, canvas).Copy(*sprite);

    const Bitmap drawn = canvas.ReadBack(world.Get<Graphics>()), cut = texture->ReadPixels();
    int inked = 0, different = 0;
    // The canvas was made in the size of the texture, so one index means the same pixel in both.
    for (size_t i = 0; i < cut.pixels().size(); ++i) {
        inked += cut.pixels()[i].a > 0;
        // Small differences in alpha from sampling are let through, and up to a hundredth of the
        // inked pixels may differ by more.
        different += std::abs(cut.pixels()[i].a - drawn.pixels()[i].a) > 8;
    }
    // Makes sure that there was a picture to compare, and not two empty ones.
    EXPECT_GT(inked, 1000);
    EXPECT_LT(different, inked / 100);
}

TEST_F(DrawnAssets, ADamagedPictureOrShaderIsReportedOnceAndTheRestIsDrawn) {
    world.Get<Content>().Supply("shaders/broken.glsl", "vec4 Shade() { return oops; }");
    world.Get<Content>().Supply("materials/broken.xml", "<Material shader='broken'/>");
    Load(R"(<Object><Camera/></Object> <Object><Sprite image="common/white" color="#00ff00"/></Object>
            <Object><Sprite image="common/white" material="broken"/></Object> <Object name="torn"><Sprite/></Object>)");
    // The texture claims 50 by 50 but its decoder returns 2 by 2, and that mismatch is the damage.
    auto torn = std::make_shared<Texture>("torn.png", 50, 50, [] { return Bitmap(2, 2); });
    torn->Prefetch();
    Find<SpriteRenderer>("torn")->setSprite(Sprite::Create(torn));

    EXPECT_THAT(PixelAt({0, 0}), IsColor("#00ff00"));
    // A second frame meets the same faults again and must not report them again.
    EXPECT_THAT(PixelAt({0, 0}), IsColor("#00ff00"));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("shaders/broken.glsl"), HasSubstr("torn.png")));
}

TEST_F(DrawnAssets, EveryShaderCompilesWithAndWithoutAMask) {
    const auto files = world.Get<Content>().List("shaders", ".glsl");
    // An empty list would let the loop below pass without having compiled anything.
    ASSERT_THAT(files, Contains("shaders/sprite.glsl"));
    for (const std::filesystem::path file : files) {
        // Files in folders below this one are not compiled as shaders in their own right.
        if (file.parent_path() != "shaders") continue;
        for (bool masked : {false, true})
            EXPECT_NO_THROW(world.Get<Graphics>().Compile(*LoadShader(world, file.stem().string()), masked));
    }
    for (const std::filesystem::path file : world.Get<Content>().List("materials", ".xml"))
        EXPECT_NO_THROW(LoadMaterial(world, file.lexically_relative("materials").replace_extension().string()));
}

}  // namespace
}  // namespace quillabo
