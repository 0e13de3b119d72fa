// Two components that do nothing: places to try something out in a scene.
#include "engine/render/render_assets.h"
#include "engine/scene/component.h"

namespace quillabo::devtools {

class Test final : public Component {};

// Holds a source and a destination, each a texture and a material, and has no code that acts on
// them.
class TestReplaceMultipleTextureSprites final : public Component {
public:
    static void Describe(Description& d) {
        d.Field("srcTexAtlas", &TestReplaceMultipleTextureSprites::srcTexAtlas);
        d.Field("srcMat", &TestReplaceMultipleTextureSprites::srcMat);
        d.Field("dstTexAtlas", &TestReplaceMultipleTextureSprites::dstTexAtlas);
        d.Field("dstMat", &TestReplaceMultipleTextureSprites::dstMat);
    }

    // Shared pointers: they are null until filled, and keep their assets alive while the component
    // holds them.
    std::shared_ptr<Texture> srcTexAtlas, dstTexAtlas;
    std::shared_ptr<Material> srcMat, dstMat;
};

// Both are registered under their bare names, without the namespace.
QUILLABO_COMPONENT(Test, "Test");
QUILLABO_COMPONENT(TestReplaceMultipleTextureSprites, "TestReplaceMultipleTextureSprites");

}  // namespace quillabo::devtools
