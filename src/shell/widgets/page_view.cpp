/*
 * Turns pages by moving the content of a scroll view. `GotoPage` records the target in `m_end`,
 * and `LateUpdate` eases the content there and raises `onScrollOver` on arrival. During a drag,
 * `m_drag` hands the movement to `ScrollRect`; `OnEndDrag` then turns the page or lets the content
 * glide back to `m_end`.
 */
#include "shell/widgets/page_view.h"

#include "engine/canvas/graphic.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

constexpr float flickLength = 50;
constexpr double flickTime = 0.2;
constexpr float nearEnough = 1;

}  // namespace

QUILLABO_COMPONENT(PageView);

void PageView::Describe(Description& d) {
    ScrollRect::Describe(d);
    d.Field("pageIndicator", &PageView::pageIndicator);
    d.Field("pageDamp", &PageView::pageDamp);
    d.Field("dragEnableOutSide", &PageView::dragEnableOutSide);
    d.Field("autoInit", &PageView::autoInit);
    d.Field("onScrollOver", &PageView::onScrollOver);
    d.Field("onPageChange", &PageView::onPageChange);
    d.Method("NextPage", &PageView::NextPage);
    d.Method("PrevPage", &PageView::PrevPage);
}

void PageView::OnPostLayout() {
    if (autoInit) Init();
}

PageView& PageView::Init() {
    if (horizontal || vertical) content->setPivot(horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
    // The last index, not the count: with no children it is -1, so nothing is placed and the
    // indicator is built with 0 dots.
    m_totalPage = content->object().childCount() - 1;
    if (m_totalPage >= 0) content->setAnchoredPosition(m_end = RestingPlace(0));
    if (pageIndicator) {
        pageIndicator->iPage = this;
        pageIndicator->Build(m_totalPage + 1);
    }
    return *this;
}

Vec2 PageView::RestingPlace(int pageIndex) const {
    // The content moves against the page's offset: a page at x 800 is in view with the content at
    // -800.
    return -content->object().Child(pageIndex)->Require<RectTransform>()->anchoredPosition();
}

void PageView::GotoPage(int pageIndex, bool anim) {
    // Comes before the early return, so that choosing even the current page ends a drag, and
    // letting go then turns no page.
    m_drag = false;
    if (pageIndex == m_currentPage) return;
    // The index is not checked here and must lie between 0 and `m_totalPage`.
    m_end = RestingPlace(pageIndex);
    m_currentPage = pageIndex;
    // Without animation `LateUpdate` stays idle, so `onScrollOver` is not raised.
    _enableUpdate = anim;
    onPageChange.Raise();
    if (pageIndicator) pageIndicator->ShowPage(m_currentPage);
    if (!anim) content->setAnchoredPosition(m_end);
}

void PageView::NextPage() {
    if (HasNextPage()) GotoPage(m_currentPage + 1, true);
}

void PageView::PrevPage() {
    if (HasPrevPage()) GotoPage(m_currentPage - 1, true);
}

bool PageView::TakesInput() const {
    auto graphic = Get<Graphic>();
    return graphic && graphic->raycastTarget;
}

bool PageView::SeveralTouches() const {
    return world().Get<Input>().touchCount() > 1;
}

void PageView::OnBeginDrag(PointerEventData& eventData) {
    if (SeveralTouches() || !TakesInput()) return;
    // `_enableUpdate` is set so that the content glides back after the release even if no page is
    // turned.
    m_drag = _enableUpdate = m_isIn = true;
    m_contentPos = content->anchoredPosition();
    m_dragTime = world().realTime();
    ScrollRect::OnBeginDrag(eventData);
}

void PageView::OnDrag(PointerEventData& eventData) {
    if (SeveralTouches() || (!dragEnableOutSide && !m_isIn)) return;
    // Kept so that `OnApplicationFocus` can end the drag at the last known position.
    m_dragEventData = eventData;
    if (TakesInput()) ScrollRect::OnDrag(eventData);
}

void PageView::OnEndDrag(PointerEventData& eventData) {
    // The scroll view must let go even if a page was chosen under the finger.
    ScrollRect::OnEndDrag(eventData);
    // Both the end of a drag and the pointer's release come here. The exchange clears `m_drag`, so
    // the second call cannot turn another page.
    if (!TakesInput() || !std::exchange(m_drag, false)) return;

    const float swipe = Onwards(eventData.position - eventData.pressPosition);
    // Moving 60 in 0.1 s is a flick, however wide the view. A slower drag must move the content
    // more than half the view, so more than 400 of 800.
    const bool flicked = std::abs(swipe) > flickLength && world().realTime() - m_dragTime < flickTime;
    const float way = flicked ? swipe : Onwards(content->anchoredPosition() - m_contentPos);
    const float halfView = viewRect().size()[horizontal ? 0 : 1] / 2;
    // At the first or last page these calls may do nothing, and the content returns to `m_end`.
    if (flicked || std::abs(way) > halfView) way > 0 ? NextPage() : PrevPage();
}

void PageView::OnApplicationFocus(bool focused) {
    if (focused) return;
    m_isIn = false;
    if (m_dragEventData) OnEndDrag(*m_dragEventData);
}

void PageView::LateUpdate() {
    if (m_drag) return ScrollRect::LateUpdate();
    if (!_enableUpdate || !(horizontal || vertical)) return;

    const Vec2 now = content->anchoredPosition();
    // With a `pageDamp` of 0.2, a distance of 100 shrinks to 80, then 64. Such steps only come
    // nearer and nearer, so the last unit is covered in one jump.
    if (std::abs(Onwards(m_end - now)) > nearEnough) return content->setAnchoredPosition(Lerp(now, m_end, pageDamp));
    content->setAnchoredPosition(m_end);
    _enableUpdate = false;
    onScrollOver.Raise();
}

}  // namespace quillabo
