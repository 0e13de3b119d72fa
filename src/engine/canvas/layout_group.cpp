/*
 * Places the children of a row or column one after another inside the padding. Arrange has Plan
 * work out all the positions and applies them only if they differ from the last ones applied. The
 * axis indexes the vectors, 0 for x and 1 for y, so the same code serves both directions.
 */
#include "engine/canvas/layout_group.h"

#include "engine/canvas/rect_transform.h"

namespace quillabo {
namespace {

// Measuring and placing both go through here, so they agree on which children count.
void ForEachMember(const Object& group, auto&& visit) {
    for (Object& child : group.children())
        if (auto rect = child.Get<RectTransform>(); rect && child.activeSelf()) visit(*rect);
}

}  // namespace

template <>
struct Value<LayoutGroup::Padding> {
    static LayoutGroup::Padding Parse(std::string_view text, const ReadContext&) {
        Vec4 sides = Words(text).size() == 1 ? Vec4(ParseFloat(text)) : ParseVec4(text);
        return {sides[0], sides[1], sides[2], sides[3]};
    }
};

QUILLABO_COMPONENT(HorizontalLayoutGroup);
QUILLABO_COMPONENT(VerticalLayoutGroup);

void LayoutGroup::Describe(Description& d) {
    LayoutController::Describe(d);
    d.Field("spacing", &LayoutGroup::spacing);
    d.Field("padding", &LayoutGroup::padding);
    d.Field("childAlignment", &LayoutGroup::childAlignment);
}

bool LayoutGroup::Arrange() {
    Plan();
    // Compares with the last plan, not with where the children are now. An unchanged plan returns
    // false, which lets the layout passes end.
    if (planned == applied) return false;
    applied = planned;
    for (const auto& [member, position] : applied) member->setAnchoredPosition(position);
    return true;
}

Vec2 LayoutGroup::ContentSize() const {
    Vec2 size(0);
    float gap = 0;
    ForEachMember(object(), [&](const RectTransform& member) {
        // The first member adds no gap: three of 50 with a spacing of 10 make 170.
        size[axis] += std::exchange(gap, spacing) + member.size()[axis];
        size[1 - axis] = std::max(size[1 - axis], member.size()[1 - axis]);
    });
    return size;
}

// Distances here run as text does: right and down from the top left corner.
void LayoutGroup::Plan() {
    Rect frame = Require<RectTransform>()->rect();
    Vec2 corner(frame.x + padding.left, frame.max().y - padding.top);
    Vec2 room = frame.size() - Vec2(padding.left + padding.right, padding.top + padding.bottom);
    Vec2 before = SpareRoomBefore(childAlignment);
    // Content too long for the room starts at the near edge and runs over the far one. With a room
    // of 200, content of 170 and a share of 0.5, it starts at 15.
    float along = std::max(0.0f, room[axis] - ContentSize()[axis]) * before[axis];

    planned.clear();
    ForEachMember(object(), [&](RectTransform& member) {
        Vec2 offset = (room - member.size()) * before;
        offset[axis] = along;
        along += member.size()[axis] + spacing;
        Vec2 ownCorner(member.rect().x, member.rect().max().y);
        // Offsets run down but y runs up, hence the minus. Taking off the member's own corner and
        // anchor point turns a corner position into an anchored one.
        planned.push_back({member, corner + Vec2(offset.x, -offset.y) - ownCorner - member.anchorPoint()});
    });
}

}  // namespace quillabo
