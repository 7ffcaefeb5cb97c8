/*
 * Works out a rectangle from its anchors, pivot, position and size, and keeps it in step with the
 * object's own position. The state is made on first use: getters and setters go through Current,
 * which builds the placement or takes in moves made directly on the object. Place then writes the
 * position and the rectangle, and a changed rectangle is pushed down to those below through
 * PlaceBelow and Follow. The setters therefore call Current first and Place last.
 */
#include "engine/ui/rect_transform.h"

#include "engine/content/fields.h"

namespace {

/// The lower and the upper anchor.
std::pair<Vector2, Vector2> Corners(Anchor anchor) {
    // Rests on the order of Anchor's values: the nine points row by row from BottomLeft, then the
    // group from StretchBottom, then that from StretchLeft. The later groups are tested first,
    // since they would pass the earlier tests too. Five after BottomLeft gives (2, 1) * 0.5 = (1,
    // 0.5).
    const auto after = [anchor](Anchor first) { return static_cast<int>(anchor) - static_cast<int>(first); };
    if (anchor == Anchor::Stretch) return {{0, 0}, {1, 1}};
    if (const float x = after(Anchor::StretchLeft) * 0.5f; x >= 0) return {{x, 0}, {x, 1}};
    if (const float y = after(Anchor::StretchBottom) * 0.5f; y >= 0) return {{0, y}, {1, y}};
    const Vector2 point = Vector2(after(Anchor::BottomLeft) % 3, after(Anchor::BottomLeft) / 3) * 0.5f;
    return {point, point};
}

}  // namespace

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Add("anchor", &RectTransform::anchor);
    fields.Add("anchorMin", &RectTransform::anchorMin);
    fields.Add("anchorMax", &RectTransform::anchorMax);
    fields.Add("pivot", &RectTransform::pivot);
    fields.Add("position", &RectTransform::position);
    fields.Add("size", &RectTransform::size).AtLeast(0);
    fields.Add("inset", &RectTransform::inset);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Placement& now = Current();
    now.anchorMin = min;
    now.anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vector2 value) {
    Current().pivot = value;
    Place();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Current().position = value;
    Place();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Current().sizeDelta = value;
    Place();
}

// Takes the distances of the lower left corner from the lower anchor and of the upper right from
// the upper one. With 10 and -10 on an axis and a pivot of 0.5, the size delta is -20 and the
// position 10 - 10 = 0.
void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    Placement& now = Current();
    now.sizeDelta = max - min;
    now.position = min + now.sizeDelta * now.pivot;
    Place();
}

Rect RectTransform::LocalRect() const {
    Current();
    return *rect;
}

void RectTransform::SetSize(Vector2 value) {
    // Brings the parent's area up to date, which AnchorSpan reads before SetSizeDelta runs.
    // Anchors spanning 400 and a size of 300 give a delta of -100.
    Current();
    SetSizeDelta(value - AnchorSpan());
}

Rect RectTransform::ScreenRect() const {
    const Rect local = LocalRect();
    const Matrix& world = Object().WorldMatrix();
    // The upright box round the turned rectangle: 100 by 20, turned by 90 degrees, gives 20 by
    // 100.
    const Vector2 extent = glm::abs(Vector2(world[0]) * local.size.x) + glm::abs(Vector2(world[1]) * local.size.y);
    return {Vector2(world * Vector4(local.Center(), 0, 1)) - extent * 0.5f, extent};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    Current();
    return Object().InverseTransformPoint({screenPoint, Object().Position().z});
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    // The corners of that box lie outside a turned rectangle, so the second test looks in the
    // object's own space.
    return ScreenRect().Contains(screenPoint) && LocalRect().Contains(ScreenToLocal(screenPoint));
}

RectTransform::Placement RectTransform::Authored() const {
    const auto [min, max] = Corners(anchor);
    Placement made{anchorMin.value_or(min), anchorMax.value_or(max), pivot.value_or((min + max) * 0.5f), position,
                   size};
    for (int axis : {0, 1}) {
        if (made.anchorMin[axis] == made.anchorMax[axis]) continue;
        // Where the anchors lie apart, the insets replace the size. With 10 on the left, 30 on the
        // right and a pivot of 0.5, the delta is -40 and the position shifts by 10 - 20 = -10.
        made.sizeDelta[axis] = -inset[axis] - inset[axis + 2];
        made.position[axis] += inset[axis] + made.sizeDelta[axis] * made.pivot[axis];
    }
    return made;
}

RectTransform::Placement& RectTransform::Current() const {
    const SceneObject* parent = Object().Parent();
    if (placement && parent == placedUnder) {
        // The parent's area needs no check here, as a parent whose rectangle changes pushes it
        // down itself.
        AdoptMove();
    } else {
        const RectTransform* above = parent ? parent->GetInParents<RectTransform>() : nullptr;
        // Asking for the rectangle above may already have placed this one through PlaceBelow;
        // following the same area again changes nothing.
        Follow(above ? above->LocalRect() : Rect{});
    }
    return *placement;
}

void RectTransform::AdoptMove() const {
    const Vector2 local = Object().LocalPosition();
    if (local == placedAt) return;
    // Measured against the area of the last placement, so this must run before parentArea is
    // replaced for the same parent.
    placement->position = local - AnchorPoint();
    placedAt = local;
}

void RectTransform::Follow(const Rect& area) const {
    if (!placement) {
        placement = Authored();
        parentArea = area;
    } else if (placedUnder != Object().Parent()) {
        // Under a new parent, the object's position holds and the anchored position gives way.
        parentArea = area;
        // Set to where the old anchored position would put it here, so AdoptMove takes any
        // difference for a move and keeps the object where it is.
        placedAt = AnchorPoint() + placement->position;
    }
    AdoptMove();
    placedUnder = Object().Parent();
    parentArea = area;
    Place();
}

void RectTransform::Place() const {
    // Recorded along with the object's position, so that AdoptMove does not mistake this for a
    // move from outside.
    placedAt = AnchorPoint() + placement->position;
    const Vector3 local{placedAt, Object().LocalPosition().z};
    if (local != Object().LocalPosition()) Object().SetLocalPosition(local);

    const Vector2 extent = AnchorSpan() + placement->sizeDelta;
    const Rect next{-placement->pivot * extent, extent};
    // Those below depend on the rectangle alone, so a mere move ends here.
    if (rect == next) return;
    rect = next;
    PlaceBelow(Object());
}

void RectTransform::PlaceBelow(const SceneObject& holder) const {
    for (const SceneObject* child : holder.Children()) {
        if (const auto* below = child->Get<RectTransform>()) {
            below->Follow(*rect);
        } else {
            // An object without a rectangle is passed through, and those beneath it follow this
            // one.
            PlaceBelow(*child);
        }
    }
}

Vector2 RectTransform::AnchorSpan() const { return parentArea.size * (placement->anchorMax - placement->anchorMin); }

// The point between the anchors that the pivot marks, from which the anchored position counts.
Vector2 RectTransform::AnchorPoint() const {
    return parentArea.position + parentArea.size * placement->anchorMin + AnchorSpan() * placement->pivot;
}
