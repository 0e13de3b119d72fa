/*
 * Draws small scenes and compares single pixels, whole screens or draw statistics with what the
 * renderer should give. Show loads markup in front of a grey camera, so a pixel of #404040 means
 * that nothing was drawn there. Script adds a renderer whose drawing is a lambda, for tests that
 * talk to the Batcher directly. The test pictures are 100 pixels wide and cover one world unit at
 * scale 1, and the quartered one makes flips, turns and cuts visible by colour. The last test
 * needs no pixels and checks the camera's arithmetic on several screen shapes.
 */
#include "engine/assets/content.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/immediate_draw.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "support/pixel_test.h"

namespace quillabo {
namespace {

constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};

/// Red and green above, blue and nothing below.
Bitmap Quarters() {
    Bitmap picture(100, 100);
    // Rows of a Bitmap count from the bottom, so y 50 is the start of the upper half. The lower
    // right quarter is left as the constructor made it, fully transparent.
    picture.Paste(Bitmap(50, 50, red), 0, 50);
    picture.Paste(Bitmap(50, 50, green), 50, 50);
    picture.Paste(Bitmap(50, 50, blue), 0, 0);
    return picture;
}

// Passes each Submit on to a function given by the test. That function must be set before the
// first draw, since calling an empty std::function throws.
class Scripted final : public Renderer {
public:
    std::function<void(Batcher&)> submit;
    void Submit(Batcher& batcher) override { submit(batcher); }
};

class Drawing : public PixelTest {
protected:
    Drawing() {
        SupplyPicture("square.png", Bitmap(100, 100, white));
        SupplyPicture("quarters.png", Quarters());
    }

    void Show(std::string_view objects) {
        // The markup goes in as an argument, not as part of the format string, so braces of its
        // own such as {x} come through untouched.
        Load(fmt::format(R"(<Object name="Camera"><Camera backgroundColor="#404040"/></Object>{})", objects));
    }
    // The lambda runs on later draws, not here, so whatever it captures by reference has to live
    // until the test's last draw.
    void Script(std::function<void(Batcher&)> submit) { world.Create("scripted")->Add<Scripted>()->submit = submit; }
    const DrawStats& Stats() {
        // Draws a new frame first, so the numbers belong to the scene as it is at this call.
        world.Step(/*draw=*/true);
        return world.Get<RenderSystem>().stats();
    }
};

TEST_F(Drawing, ASpriteIsUprightAndFollowsItsObject) {
    Show(R"(<Object at="1 2"><Sprite image="quarters.png"/></Object>
            <Object at="-2 0"><Sprite image="quarters.png" flipX="true" alpha="0.5"/></Object>
            <Object at="0 -3" rotation="180 0 0" scale="2"><Sprite image="quarters.png" alpha="7"/></Object>)");
    EXPECT_THAT(PixelAt({0.55f, 2.45f}), IsColor("#ff0000"));
    EXPECT_THAT(PixelAt({0.45f, 2.45f}), IsColor("#404040"));
    EXPECT_THAT(PixelAt({1.25f, 1.75f}), IsColor("#404040"));
    // The flip brings green to the left. At half alpha it gives 127.5 + 32, about 0xa0, in green
    // and 0x20 in the other two channels.
    EXPECT_THAT(PixelAt({-2.25f, 0.25f}), IsColor("#20a020"));
    // Half a turn about the x axis brings the blue lower quarter to the top and shows the sprite
    // from behind. An alpha of 7 must act as 1.
    EXPECT_THAT(PixelAt({-0.9f, -2.1f}), IsColor("#0000ff"));
}

TEST_F(Drawing, ASpriteFilledInPartKeepsItsTopAndLosesItsBottom) {
    // Turned half round, as a jar is to pour, the part that stays is still the top of the picture.
    Show(R"(<Object at="-2 0"><Sprite image="quarters.png" fill="0.6"/></Object>
            <Object at="2 0" angle="180"><Sprite image="quarters.png" fill="0.3"/></Object>
            <Object at="0 3"><Sprite image="quarters.png" fill="0"/></Object>)");
    // With fill 0.6 the picture, from -0.5 to 0.5, keeps its part above -0.1. So -0.05 still shows
    // blue and -0.15 is empty.
    EXPECT_THAT(PixelAt({-2.25f, 0.45f}), IsColor("#ff0000"));
    EXPECT_THAT(PixelAt({-2.25f, -0.05f}), IsColor("#0000ff"));
    EXPECT_THAT(PixelAt({-2.25f, -0.15f}), IsColor("#404040"));
    // Turned round, the kept 0.3 lies from -0.5 to -0.2, and the picture's right side is now on
    // the left, hence green.
    EXPECT_THAT(PixelAt({1.75f, -0.45f}), IsColor("#00ff00"));
    EXPECT_THAT(PixelAt({1.75f, -0.15f}), IsColor("#404040"));
    EXPECT_THAT(PixelAt({-0.25f, 3.25f}), IsColor("#404040"));
}

TEST_F(Drawing, OrderIsLayerThenOrderThenDepthThenHierarchy) {
    // Each object wins by one rule while losing on the next: a has the higher layer but order -9
    // and depth 5, b has the higher order but the same depth, c is nearer but earlier than d and
    // e. The test then removes the winner each time to reveal the next.
    Show(
        R"(<Object name="a" at="0 0 5"><Sprite image="square.png" color="#ff0000" sortingLayer="UI" sortingOrder="-9"/></Object>
            <Object name="b" at="0 0 5"><Sprite image="square.png" color="#00ff00" sortingOrder="1"/></Object>
            <Object name="c" at="0 0 -1"><Sprite image="square.png" color="#0000ff"/></Object>
            <Object name="d"><Sprite image="square.png" color="#ffff00"/></Object>
            <Object name="e"><Sprite image="square.png" color="#00ffff"/></Object>)");
    EXPECT_THAT(PixelAt({0, 0}), IsColor("#ff0000"));
    Find("a")->SetActive(false);
    EXPECT_THAT(PixelAt({0, 0}), IsColor("#00ff00"));
    Find<Renderer>("b")->setEnabled(false);
    EXPECT_THAT(PixelAt({0, 0}), IsColor("#0000ff"));
    Find<Renderer>("c")->DestroyComponent();
    Step();
    EXPECT_THAT(PixelAt({0, 0}), IsColor("#00ffff"));
    // d and e tie in everything but their place among the siblings, so moving d to the end is
    // enough to bring it in front.
    Find("d")->SetAsLastSibling();
    EXPECT_THAT(PixelAt({0, 0}), IsColor("#ffff00"));
}

TEST_F(Drawing, BlendFactorsActAsOnStraightAlpha) {
    SupplyPicture("veil.png", Bitmap(100, 100, {255, 0, 0, 128}));
    Show(R"(<Object name="veil"><Sprite image="veil.png"/></Object>)");
    // The pairs 5, 10 and 1, 10 must look alike: half of red plus half of the grey, 128 + 32 =
    // 0xa0. With 5, 1 the same half red is added to the whole grey, 128 + 64 = 0xc0.
    const std::tuple<int, int, const char*> cases[] = {
        {5, 10, "#a02020"}, {1, 10, "#a02020"}, {5, 1, "#c04040"}, {2, 10, "#402020"}, {1, 6, "#a04040"}};
    for (const auto& [source, destination, expected] : cases) {
        const auto material = Find<Renderer>("veil")->material();
        material->SetFloat("_BlendSrc", static_cast<float>(source));
        material->SetFloat("_BlendDst", static_cast<float>(destination));
        EXPECT_THAT(PixelAt({0, 0}), IsColor(expected)) << source << " " << destination;
    }
}

TEST_F(Drawing, APropertyBlockOverridesTheSharedMaterial) {
    Show(
        R"(<Repeat x="-2 | 0 | 2"><Object name="at{x}" at="{x} 0"><Sprite image="quarters.png" material="hsv"/></Object></Repeat>)");
    // The material is changed after the sprites were loaded and must reach them, since they share
    // it.
    LoadMaterial(world, "hsv")->SetFloat("_Hue", 120);
    Find<Renderer>("at0")->propertyBlock.SetFloat("_Hue", 240);
    // This block sets only the colour, so the hue of 120 still comes from the shared material: red
    // turns green and is then halved to #008000.
    Find<Renderer>("at2")->propertyBlock.SetColor("_Color", {1, 0.5f, 1, 1});
    EXPECT_THAT(PixelAt({-2.25f, 0.25f}), IsColor("#00ff00"));
    EXPECT_THAT(PixelAt({-0.25f, 0.25f}), IsColor("#0000ff"));
    EXPECT_THAT(PixelAt({1.75f, 0.25f}), IsColor("#008000"));
}

TEST_F(Drawing, KneadedSlimeMovesOnlyWhileItHasSpeed) {
    Show(R"(<Object name="slime"><Sprite image="samples/slime-blob" material="kneaded"/></Object>)");
    // At rest the shader must not depend on time, so the two screens have to match in every pixel.
    const Bitmap atRest = Screen();
    Step(10);
    EXPECT_TRUE(Screen() == atRest);
    // With a speed set, the same ten frames must change the picture.
    Find<Renderer>("slime")->material()->SetFloat("_Speed", 5);
    const Bitmap kneaded = Screen();
    Step(10);
    EXPECT_FALSE(Screen() == kneaded);
}

TEST_F(Drawing, OneAtlasIsOneDrawCallAndWhatCannotBeSeenIsSkipped) {
    // Stars and hearts alternate and differ in colour, so they can share one call only if neither
    // the sprite nor its tint breaks a batch. The last three objects are out of view, without size
    // and with an alpha below zero.
    Show(R"(<Repeat i="1..500"><Object><Sprite image="common/particles/star" color="#ff0000"/></Object>
                               <Object><Sprite image="common/particles/heart"/></Object></Repeat>
            <Object at="9 0"><Sprite image="square.png"/></Object>
            <Object scale="0"><Sprite image="square.png"/></Object>
            <Object><Sprite image="square.png" alpha="-0.2"/></Object>)");
    EXPECT_EQ(Stats().drawCalls, 1);
    // 500 rounds of two sprites with two triangles each; the three unseen ones add none.
    EXPECT_EQ(Stats().triangles, 2000);
}

TEST_F(Drawing, ABackgroundBlendsOnlyWhenItHasTo) {
    SupplyPicture("solid.png", Bitmap(100, 100, blue));
    Show(
        R"(<Object name="back" scale="12"><Sprite image="solid.png"/></Object> <Object><Sprite image="solid.png"/></Object>)");
    // Both sprites use the same opaque picture, so the second call comes from drawing the
    // screen-filling one without blending.
    EXPECT_EQ(Stats().drawCalls, 2);
    Find<SpriteRenderer>("back")->setAlpha(0.5f);
    // Half transparent, the background has to blend like the small sprite and joins its batch. The
    // pixel below then shows half blue over half grey.
    EXPECT_EQ(Stats().drawCalls, 1);
    EXPECT_THAT(PixelAt({3, -3}), IsColor("#2020a0"));

    // This picture has a transparent quarter, so although it fills the screen at full alpha it
    // must still blend, or the camera's grey would be lost there.
    Show(R"(<Object scale="12"><Sprite image="quarters.png"/></Object>)");
    EXPECT_THAT(PixelAt({3, -3}), IsColor("#404040"));
}

TEST_F(Drawing, ClipsAndMasksNestAndEnd) {
    Show("");
    const auto quarters = LoadTexture(world, "quarters.png");
    Script([&](Batcher& batcher) {
        const Rect area{-2, -2, 4, 4};
        // The clip leaves x from -1.5 to 2.5 and y from -2 to 2; both masks are pushed inside it
        // and narrow it further.
        batcher.PushClip({-1.5f, -2, 4, 4});
        // The mask takes the picture's alpha, so its transparent lower right quarter hides
        // whatever is drawn there.
        batcher.PushMask(area, [&] { batcher.DrawQuad({area}, Mat4(1), {.texture = quarters.get()}); });
        // A mask of alpha 0.5 halves what it lets through: white over grey gives 128 + 32 = 0xa0.
        // It starts at y -1, which hides everything below.
        batcher.PushMask(area, [&] { batcher.DrawQuad({{-2, -1, 4, 3}}, Mat4(1), {.color = {1, 1, 1, 0.5f}}); });
        batcher.DrawQuad({{-3, -3, 6, 6}}, Mat4(1));
        // Ends just the innermost of the three, the half-transparent mask. The red strip is
        // therefore drawn at full strength, but the outer clip still cuts it off at y 2.
        batcher.PopClip();
        batcher.DrawQuad({{-3, 1.5f, 6, 1}}, Mat4(1), {.color = {1, 0, 0, 1}});
        // Leaves the clip and the first mask open on purpose. The renderer must close them and
        // report the error, or the white square of the second script would be cut away.
        throw Error("left two open");
    });
    Script([](Batcher& batcher) { batcher.DrawQuad({{2.5f, 2.5f, 1, 1}}, Mat4(1)); });

    EXPECT_THAT(PixelAt({1, 1}), IsColor("#a0a0a0"));
    // In order: left of the clip, in the transparent quarter of the first mask, below the second
    // mask, and above the clip.
    for (Vec2 hidden : {Vec2(-1.75f, 1), Vec2(1, -0.5f), Vec2(-1, -1.5f), Vec2(1, 2.25f)})
        EXPECT_THAT(PixelAt(hidden), IsColor("#404040"));
    EXPECT_THAT(PixelAt({1, 1.75f}), IsColor("#ff0000"));
    EXPECT_THAT(PixelAt({3, 3}), IsColor("#ffffff"));
    // The script throws again on each frame drawn, so there may be several reports, all the same.
    EXPECT_THAT(TakeProblems(), testing::Each(HasSubstr("left two open")));
}

TEST_F(Drawing, ACameraRendersItsLayersOnDemandWithStraightAlpha) {
    Show(
        R"(<Object name="eye" at="5 0"><Camera enabled="false" orthographicSize="1" cullingMask="ScreenShot" backgroundColor="1 1 1 0"/></Object>
            <Object at="5 0" scale="9"><Sprite image="square.png"/></Object>
            <Object at="5 0" layer="ScreenShot"><Sprite image="quarters.png" alpha="0.5"/></Object>)");
    const auto target = std::make_shared<RenderTexture>(40, 20);
    // The camera is disabled and draws only through this call. The white square fills its view but
    // is on another layer, so it must not appear.
    Find<Camera>("eye")->Render(target);
    // The rectangle starts at 10, so pixel 7 of the result is pixel 17 of the target. It also
    // reaches to 50 on a target 40 wide, and what lies beyond comes back as zeros.
    const Bitmap picture = target->ReadBack(world.Get<Graphics>(), {10, 0, 40, 20});
    // The half-transparent red must come back at full strength with alpha 0x80, not darkened by
    // its alpha.
    EXPECT_THAT(picture.at(7, 12), IsColor("#ff000080"));
    EXPECT_THAT(picture.at(12, 7), IsColor("#00000000"));
    EXPECT_THAT(picture.at(39, 19), IsColor("#00000000"));
    // A disabled camera doesn't become the main one.
    EXPECT_EQ(Camera::Main(world), Find<Camera>("Camera"));
}

TEST_F(Drawing, ImmediateDrawingCountsFromTheTopAndCanErase) {
    RenderTexture canvas(200, 200);
    Material eraser;
    // Keeps nothing of the source and scales what is there by one minus its alpha, so an opaque
    // shape wipes its area to zero.
    eraser.setBlend({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    {
        // The inner block ends the drawing before the pixels are read back.
        ImmediateDraw draw(world, canvas);
        draw.DrawTexture({0, 0, 100, 100}, *LoadTexture(world, "quarters.png"));
        draw.DrawTriangleStrip(std::array<Vec2, 4>{{{100, 100}, {200, 100}, {100, 200}, {200, 200}}}, Color::white);
        draw.DrawConvexPolygon(std::array<Vec2, 4>{{{150, 150}, {200, 150}, {200, 200}, {150, 200}}}, Color::white,
                               &eraser);
    }
    const Bitmap picture = canvas.ReadBack(world.Get<Graphics>());
    // Drawing counts rows from the top and the bitmap from the bottom, so the point drawn at (25,
    // 25) is read at 200 - 25 = 175.
    EXPECT_EQ(picture.at(25, 175), red);
    EXPECT_EQ(picture.at(25, 125), blue);
    // Read row 60 is drawn row 140, above the erased square that begins at 150.
    EXPECT_EQ(picture.at(190, 60), white);
    EXPECT_EQ(picture.at(155, 10), Pixel());
}

TEST_F(Drawing, TexturesWrapAndTakeNewPixels) {
    Show("");
    Texture tile(Quarters());
    // The source rectangle is two pictures wide, so at x 1.25 the texture is asked for 1.25.
    // Clamped, that is the right edge, green; repeated, it is 0.25, red.
    Script([&](Batcher& batcher) { batcher.DrawQuad({{0, 0, 2, 1}, {0, 0, 2, 1}}, Mat4(1), {.texture = &tile}); });
    EXPECT_THAT(PixelAt({1.25f, 0.75f}), IsColor("#00ff00"));
    tile.setWrap(TextureWrap::Repeat);
    EXPECT_THAT(PixelAt({1.25f, 0.75f}), IsColor("#ff0000"));
    // Replaces the lower right quarter, which was transparent, after the texture has already been
    // drawn.
    tile.Write(Bitmap(50, 50, white), 50, 0);
    EXPECT_THAT(PixelAt({0.75f, 0.25f}), IsColor("#ffffff"));
}

TEST_F(Drawing, GlyphsStandOnTheBaselineInsideTheirOutline) {
    Show("");
    const auto font = LoadFont(world);
    // Enough large glyphs to fill the first page.
    for (char32_t letter = 'a'; letter <= 'z'; ++letter)
        for (float outline : {0, 4, 8}) font->GetGlyph(letter, 200, outline);
    Script([&](Batcher& batcher) {
        // The black outline goes first and the white letter over it, so black remains only around
        // the rim. The two may sit on different pages, hence the texture is taken from each glyph.
        for (const auto& [outline, color] : {std::pair(10.0f, Color::black), std::pair(0.0f, Color::white)}) {
            const Glyph glyph = font->GetGlyph('L', 200, outline);
            // Glyph quads are in pixels from the baseline; 0.01 makes 100 of them one world unit.
            batcher.DrawQuad(glyph.quad, glm::scale(Mat4(1), Vec3(0.01f)),
                             {.texture = glyph.texture.get(), .color = color});
        }
    });
    // Half the advance, in world units: dividing by 200 halves it and turns pixels into units at
    // once.
    const float middle = font->Advance('L', 200) / 200;
    EXPECT_THAT(PixelAt({middle, 0.1f}), IsColor("#ffffff"));
    // This is 5 pixels below the baseline, outside the letter but within its outline of 10.
    EXPECT_THAT(PixelAt({middle, -0.05f}), IsColor("#000000"));
    EXPECT_THAT(PixelAt({middle + 0.3f, 1}), IsColor("#404040"));
    // A blank has no texture, so drawing code has to check before using one.
    EXPECT_FALSE(font->GetGlyph(' ', 200).texture);
}

TEST_F(Drawing, QuicksandDrawsAllThatItHasAndTheFallbackOnlyWhatItLacks) {
    Show("");
    const auto font = LoadFont(world);
    // The same font without any fallback, to compare against.
    Font quicksand({world.Get<Content>().Locate("fonts/quicksand-bold.ttf")});
    constexpr float size = 24, lineGap = 0.32f, left = -3.6f, top = 5.2f;
    Font* drawn = nullptr;
    std::u32string text;
    Script([&](Batcher& batcher) {
        Vec2 pen(left, top);
        for (char32_t character : text) {
            if (character == '\n') {
                pen = {left, pen.y - lineGap};
                continue;
            }
            Glyph glyph = drawn->GetGlyph(character, size);
            // The pen is in world units and the quad in pixels, so the pen is multiplied by 100
            // before the matrix scales both down.
            glyph.quad.rect.x += pen.x * 100;
            glyph.quad.rect.y += pen.y * 100;
            if (glyph.texture)
                batcher.DrawQuad(glyph.quad, glm::scale(Mat4(1), Vec3(0.01f)), {.texture = glyph.texture.get()});
            // The pen moves on for blanks too, though nothing is drawn for them.
            pen.x += drawn->Advance(character, size) / 100;
        }
    });
    auto shown = [&](Font& with, std::u32string_view line) {
        // The script reads drawn and text through references, so setting them here changes what
        // the next Screen draws.
        drawn = &with;
        text = line;
        return Screen();
    };

    // Every character of Quicksand's as far as the arrows, pixel for pixel as without the fallback.
    std::u32string latin;
    for (char32_t character = ' '; character < 0x2200; ++character) {
        if (!quicksand.Has(character)) continue;
        latin += character;
        // The line break is counted as well: 32 characters and a break make 33, so every line
        // holds 32 characters.
        if (latin.size() % 33 == 32) latin += '\n';
    }
    ASSERT_GT(latin.size(), 500);
    EXPECT_TRUE(shown(*font, latin) == shown(quicksand, latin));
    // Adding the fallback must not change the line measures either, or existing text would shift.
    for (auto measure : {&Font::Ascent, &Font::Descent, &Font::LineHeight})
        EXPECT_EQ(((*font).*measure)(size), (quicksand.*measure)(size));

    // Quicksand alone draws each of these as its box; with the fallback, only the character that neither font has is.
    const Bitmap box = shown(quicksand, U"\U000F0000");
    EXPECT_FALSE(box == shown(quicksand, U" "));  // A box can be seen.
    EXPECT_TRUE(shown(*font, U"\U000F0000") == box);
    for (char32_t character : std::u32string_view(U"请求展示全屏广告！")) {
        // The pointer and the 1 make a string view of just this character.
        EXPECT_TRUE(shown(quicksand, {&character, 1}) == box);
        EXPECT_FALSE(shown(*font, {&character, 1}) == box) << static_cast<uint32_t>(character);
    }

    // An ideograph stands on the baseline as a capital does, a little taller, and its advance holds it.
    const Rect capital = font->GetGlyph('H', 100).quad.rect, ideograph = font->GetGlyph(U'请', 100).quad.rect;
    EXPECT_NEAR(ideograph.y, capital.y, 12);
    EXPECT_GT(ideograph.max().y, capital.max().y);
    EXPECT_LT(ideograph.max().y, font->Ascent(100));
    EXPECT_GT(ideograph.x, 0);
    EXPECT_LT(ideograph.max().x, font->Advance(U'请', 100));
    // At size 100 an ideograph takes about the full size in width.
    EXPECT_NEAR(font->Advance(U'请', 100), 100, 5);
}

TEST_F(Drawing, TheSampleShowsItsMeshAndLine) {
    world.Get<Scenes>().LoadNow("Drawing");
    SaveShot("drawing");
    // The colours are those of the sample scene, so a change there has to be followed here; the
    // line is given a tolerance of 20.
    EXPECT_THAT(PixelAt({1, 2.245f}), IsColor("#7a4fd0"));
    EXPECT_THAT(PixelAt({0, 1.28f}), IsColor("#5fd0ff", 20));
}

TEST_F(Drawing, TheMainCameraIsKnownToWhatWakesBeforeIt) {
    struct EarlyRiser final : Component {
        void Awake() override { camera = Camera::Main(world()); }
        Ref<Camera> camera;
    };
    // early is created before the camera, so it wakes while the camera's own Awake is still to
    // come. Camera::Main must already find it then.
    const auto objects = world.Assemble(nullptr, [&](Object& bench) {
        world.Create("early", bench)->Add<EarlyRiser>();
        world.Create("Camera", bench)->Add<Camera>();
    });
    EXPECT_EQ(objects[0]->Require<EarlyRiser>()->camera, objects[1]->Require<Camera>());
}

TEST(Camera, ShowsAllOfTheDesignScreenOnEveryShape) {
    for (const Vec2 screen : {Vec2(768, 1136), Vec2(768, 1664), Vec2(852, 1136), Vec2(384, 832)}) {
        World world({.screenSize = screen});
        const auto camera = world.Create("Camera")->Add<Camera>();
        // The design screen of 768 by 1136 pixels is 7.68 by 11.36 units. On 768 by 1664 the width
        // stays and the height grows to 16.64, so the spare is (0, 5.28). A smaller side of
        // exactly zero means that nothing is cut off and no more is shown than needed.
        const Vec2 spare = camera->viewSize() - Vec2(7.68f, 11.36f);
        EXPECT_NEAR(std::min(spare.x, spare.y), 0, 1e-4);

        camera->object().setPosition({3, 2, -10});
        // Screen coordinates start at the lower left corner of the view.
        EXPECT_THAT(camera->ScreenToWorld({0, 0}), IsNear(camera->viewRect().min(), 1e-4));
        camera->object().setAngle(30);
        // With the camera turned, only the round trip is checked: to the world and back must give
        // the same screen point.
        EXPECT_THAT(camera->WorldToScreen(camera->ScreenToWorld({10, 700})), IsAt(10, 700, 0.01f));
    }
}

}  // namespace
}  // namespace quillabo
