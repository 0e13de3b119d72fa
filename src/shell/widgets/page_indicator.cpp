/*
 * Builds a centred row of images as children of this object and marks the current page by swapping
 * their sprites. A dot's index among the children is its page number, so the object must have no
 * other children. A click only asks the `IPage` to change page; the dots follow when `ShowPage` is
 * called here.
 */
#include "shell/widgets/page_indicator.h"

#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "shell/widgets/event_trigger_listener.h"

namespace quillabo {

QUILLABO_COMPONENT(PageIndicator);

void PageIndicator::Describe(Description& d) {
    d.Field("defaultState", &PageIndicator::defaultState);
    d.Field("selectedState", &PageIndicator::selectedState);
    d.Field("interactive", &PageIndicator::interactive);
    d.Field("space", &PageIndicator::space);
    d.Field("color", &PageIndicator::color);
    d.Field("material", &PageIndicator::material);
}

void PageIndicator::Build(int count) {
    // Without both pictures the old dots stay as they are.
    if (!defaultState || !selectedState) return;
    for (Ref<Object> old : object().ChildList()) {
        // Out of the row at once, because a dot is known by its place there.
        old->SetParent(nullptr);
        old->Destroy();
    }

    const Vec2 size = defaultState->size();
    // Three dots 20 wide with a space of 10 have a pitch of 30 and a half of 30, so they stand at
    // -30, 0 and 30.
    const float pitch = size.x + space, half = pitch * static_cast<float>(count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        Ref<Object> dot = world().Create("PageItem", object());
        dot->layer = object().layer;
        auto image = dot->Add<Image>();
        image->setColor(color);
        image->material = material;
        image->rectTransform().setSizeDelta(size);
        image->rectTransform().setAnchoredPosition({pitch * static_cast<float>(i) - half, 0});
        if (interactive) EventTriggerListener::Get(dot)->OnClick.Add(this, [this, dot] { OnPageItemClick(dot); });
    }
    ShowDots();
}

void PageIndicator::ShowPage(int pageIndex) {
    // This is the page now in view, and `Build` keeps it for the new row. An index outside the row
    // leaves every dot in its default state.
    m_prevPage = pageIndex;
    ShowDots();
}

void PageIndicator::ShowDots() {
    for (int i = 0; i < object().childCount(); ++i)
        object().Child(i)->Require<Image>()->setSprite(i == m_prevPage ? selectedState : defaultState);
}

void PageIndicator::OnPageItemClick(Ref<Object> go) {
    // Null if `iPage` is empty or is no `IPage`; the click then does nothing.
    auto* pages = dynamic_cast<IPage*>(iPage.get());
    if (pages && world().Get<Input>().touchCount() <= 1) pages->ShowPage(go->siblingIndex());
}

}  // namespace quillabo
