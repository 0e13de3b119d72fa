/*
 * Checks the four corners of a sprite's mesh, listed clockwise from the top right, as shear, pivot
 * and tilt change. The corners are fetched anew each time, so every setter must reach the mesh
 * without a frame being stepped.
 */
#include "core/util/usprite.h"

#include "support/world_test.h"

namespace quillabo {
namespace {

using USpriteTest = WorldTest;

TEST_F(USpriteTest, CornersFollowShearPivotAndTilt) {
    auto sprite = world.Create("card")->Add<USprite>();
    // 200 by 100 pixels make 2 by 1 units.
    sprite->sprite = Sprite::Create(std::make_shared<Texture>(Bitmap(200, 100, {})));
    auto corners = [&] { return sprite->mesh().vertices; };
    EXPECT_THAT(corners(), ElementsAre(IsAt(1, 0.5f), IsAt(1, -0.5f), IsAt(-1, -0.5f), IsAt(-1, 0.5f)));

    sprite->setSkewX(0.5f);
    sprite->setSkewX(3);
    EXPECT_THAT(corners(), ElementsAre(IsAt(1.5f, 0.5f), IsAt(0.5f, -0.5f), IsAt(-1.5f, -0.5f), IsAt(-0.5f, 0.5f)));

    sprite->setSkewX(0);
    sprite->setPivot({1.5f, -1});
    sprite->object().setLocalEulerAngles({90, 30, 0});
    // The pivot is held within the sprite, so (1.5, -1) acts as (1, 0). Untilted corners would be
    // at x 0 and -2 and y 0 and 1; the tilt shifts them by 0.1 and 0.025.
    EXPECT_THAT(corners(),
                ElementsAre(IsAt(-0.1f, 1.025f), IsAt(0.1f, -0.025f), IsAt(-2.1f, 0.025f), IsAt(-1.9f, 0.975f)));
}

}  // namespace
}  // namespace quillabo
