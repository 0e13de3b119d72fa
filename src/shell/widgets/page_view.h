// A scroll view that comes to rest on whole pages, which are the children of its content. A flick, or a drag of more
// than half the view, turns the page.
#pragma once

#include "engine/canvas/scroll_rect.h"
#include "shell/widgets/page_indicator.h"

namespace quillabo {

class PageView : public ScrollRect, public IPage, public IPointerUpHandler, public IPointerExitHandler {
public:
    static void Describe(Description& d);

    /// May be empty.
    Ref<PageIndicator> pageIndicator;
    /// The share of the way that is left which the content goes in each frame.
    float pageDamp = 0.2f;
    /// Whether a drag goes on after the pointer has left the view.
    bool dragEnableOutSide = true;
    /// Calls `Init` whenever the view has been laid out.
    bool autoInit = true;
    Event<> onScrollOver, onPageChange;

    /// The index of the last page.
    int totalPage() const { return m_totalPage; }
    int currentPage() const { return m_currentPage; }
    bool HasNextPage() const { return m_currentPage < m_totalPage; }
    bool HasPrevPage() const { return m_currentPage > 0; }

    /// Counts the pages and puts the content at the first, without changing `currentPage`.
    PageView& Init();
    void GotoPage(int pageIndex, bool anim);
    void ShowPage(int index) override { GotoPage(index, true); }
    void NextPage();
    void PrevPage();

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override { OnEndDrag(eventData); }
    void OnPointerExit(PointerEventData&) override { m_isIn = false; }

private:
    void OnPostLayout() override;
    void OnApplicationFocus(bool focused) override;
    void LateUpdate() override;

    bool TakesInput() const;
    bool SeveralTouches() const;
    Vec2 RestingPlace(int pageIndex) const;
    /// How far a movement goes towards the next page.
    float Onwards(Vec2 movement) const { return horizontal ? -movement.x : movement.y; }

    int m_totalPage = 0, m_currentPage = 0;
    Vec2 m_end{0};
    bool _enableUpdate = false;

    bool m_drag = false, m_isIn = false;
    double m_dragTime = 0;
    Vec2 m_contentPos{0};
    std::optional<PointerEventData> m_dragEventData;
};

}  // namespace quillabo
