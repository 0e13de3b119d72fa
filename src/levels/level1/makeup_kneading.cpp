// The end of the recipe: the corners are folded over the face, and it is all kneaded into one slime.
#include "interaction/painter/render_texture_painter.h"
#include "levels/level1/make_slime_step2.h"
#include "shell/steps/common.h"

namespace quillabo::Level1 {
namespace {

// Corners are counted from 1 because the slot names are, as in fold_1 and slime_1. The arrows and
// underFold start at 0 and are read with corner - 1.
constexpr int corners = 4;
/// The slots that each fold covers.
const std::vector<std::string_view> underFold[corners] = {
    {"3box_2", "14glitter_1"},
    {"8shadow_1", "8shadow_2", "15lipstick4"},
    {"15lipstick3", "14glitter_2", "6powder_3"},
    {"13gel", "7glitter"},
};
constexpr float churnSpeed = 5;

// Sets only the speed of the layer's material, where 0 makes it stand still. How visible the layer
// is depends on the slot's colour, which the caller changes.
void Churn(Ref<Slot> layer, bool on) {
    layer->currentDisplay()->Require<SpriteRenderer>()->material()->SetFloat("_Speed", on ? churnSpeed : 0);
}

}  // namespace

Routine MakeSlimeStep2::FoldFourCorners() {
    Voice("fold4CornersVo");
    for (int corner = 1; corner <= corners; ++corner) {
        Ref<Object> arrow = foldSlimeArrows->Child(corner - 1);
        Ref<Slot> fold = GetSlot("fold_", corner);
        // The place to tap is a child of the fold's own picture, so it is looked up before the
        // fold is revealed.
        Ref<Object> foldPoint = fold->currentDisplay()->Child(0);
        arrow->SetActive(true);
        Hint(foldPoint->position(), Vec3(0));
        co_await TapUnhinted(foldPoint);

        HideHint();
        arrow->SetActive(false);
        Sound(fmt::format("foldCorner{}", corner));
        Reveal(fold);
        // The flat corner has to go as the folded one appears, and with it the decorations now
        // lying underneath. For corner 1 those are 3box_2 and 14glitter_1.
        GetSlot("slime_", corner)->setDisplayIndex(-1);
        if (corner % 2 == 0) Award();
        for (std::string_view covered : underFold[corner - 1]) slime->ChangeSlotDisplayIndex(covered, -1);
    }
    Celebrate();
    co_await Seconds(1);
}

Routine MakeSlimeStep2::Mix2Slime() {
    Voice("rollMixSlimeVo");
    Ref<Slot> marbled = GetSlot("mix_1"), finished = GetSlot("mix_2");
    std::vector<Ref<Slot>> folds;
    for (int corner = 1; corner <= corners; ++corner) folds.push_back(GetSlot("fold_", corner));

    toolMixSlime->backDuring = 0.01f;
    // The rub callback starts the churning but does not run once the tool is let go, so the layers
    // would go on moving without this.
    toolMixSlime->OnEndDragAction.Add(this, [marbled, finished] {
        Churn(marbled, false);
        Churn(finished, false);
    });
    toolMixSlime->object().setLocalPosition({0, -0.45f, 0});
    toolMixSlime->SetActive(true);

    ShowProgress(toolMixSlime->name());
    const float rate = rubRate();
    float mixed = 0;
    co_await RubUntil(toolMixSlime, mixSlimeTarget, [&] {
        // The first unit of mixed turns the folds into the marbled layer, the second turns that
        // into the finished slime. At 0.5 the marbling is half visible and the bar stands at a
        // quarter; at 1.5 the finished layer is half visible and the bar is at three quarters.
        const bool marbling = mixed < 1;
        Churn(marbled, marbling);
        Churn(finished, !marbling);
        if (marbling) {
            marbled->color.a += rate;
            for (Ref<Slot> fold : folds) fold->color.a -= rate;
        } else {
            marbled->color.a -= rate;
            finished->color.a += rate;
            HideDecorations();
        }
        mixed += rate;
        SetProgress(toolMixSlime->name(), mixed / 2);
        return finished->color.a > 1;
    });
    mixSlimeTarget->object().Destroy();
    Common::ScaleOut(toolMixSlime, {});

    // The rub can end with the tool still held, before the drag handler has stopped the layer.
    Churn(finished, false);
    Celebrate();
    Award();
    co_await Punch(slime);
    co_await Seconds(0.5f);
}

// Or the face would show through while one mixed layer gives way to the other.
void MakeSlimeStep2::HideDecorations() {
    // The gloss is painted on a canvas of its own and is not among the slots. Decorations are told
    // apart by a leading digit, as in 7glitter, while the slime_, fold_ and mix_ slots start with
    // a letter and stay. A new decoration must keep to this naming or it will remain visible.
    lipPaint->SetActive(false);
    for (Ref<Slot> slot : slime->slots)
        if (std::isdigit(slot->name().front())) slot->color.a = 0;
}

}  // namespace quillabo::Level1
