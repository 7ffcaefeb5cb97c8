/*
 * Takes the canvases through a frame: pointers are routed, canvases fitted and layouts settled,
 * and the graphics drawn. For drawing, the trees of the shown root canvases are flattened into one
 * list from back to front, each graphic with the state it inherits. The same list is built when
 * the world's picture is due, to report which areas the canvases will hide and to have camera
 * views draw their pictures early. Both uses start at the last graphic that covers the whole
 * screen, as nothing behind it can be seen.
 */
#include "engine/ui/canvas_system.h"

#include <span>

#include "engine/platform/application.h"
#include "engine/render/world_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/camera_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/layout.h"

namespace {

/// Nested layouts size each other, a level in each pass. Two that never agree must not hang the frame.
constexpr int MostLayoutPasses = 6;

template <class T>
void DropDisabled(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& element) { return !element || !element->IsActiveAndEnabled(); });
}

template <class T>
void MoveToEnd(std::vector<Ref<T>>& list, T& element) {
    // Removing it first keeps the list free of duplicates and puts what was added last at the end,
    // which is the front among equal sort orders.
    std::erase(list, &element);
    list.push_back(&element);
}

// The state is passed by value, so what one child changes reaches its own descendants but not its
// siblings.
void Collect(const SceneObject& object, CanvasState state, std::vector<ShownGraphic>& shown) {
    if (const std::optional<Vector3> end = Tweens::ScaleAtEnd(object)) {
        const Vector3 now = glm::abs(object.LocalScale());
        const float across = std::max(now.x, now.y);
        // An object at 0.5 on its way to 1 doubles the growth, and growing parents multiply. At
        // scale 0 there is no ratio to take, so the growth stays as it was.
        if (across > 0) state.growthToRest *= std::max(std::abs(end->x), std::abs(end->y)) / across;
    }
    const size_t firstOwn = shown.size();
    for (const auto& component : object.Components()) {
        auto* element = dynamic_cast<CanvasElement*>(component.get());
        if (!element || !element->Enabled()) continue;
        element->Affect(state);
        if (auto* graphic = dynamic_cast<Graphic*>(element)) shown.push_back({graphic});
    }
    // Filled in only after all components have had their say, so a graphic is also affected by
    // elements that come after it on its object.
    for (size_t i = firstOwn; i < shown.size(); ++i) shown[i].state = state;
    for (const SceneObject* child : object.Children()) {
        if (child->ActiveSelf()) Collect(*child, state, shown);
    }
}

}  // namespace

CanvasSystem::CanvasSystem() {
    Engine& engine = Engine::Current();
    engine.On(Phase::Pointers).Subscribe(this, [this] { pointers.Route(); });
    engine.On(Phase::Layout).Subscribe(this, &CanvasSystem::Arrange);
    engine.On(Phase::DrawCanvas).Subscribe(this, &CanvasSystem::Draw);
    Subsystem<WorldRenderer>().OnPictureDue.Subscribe(this, [this](WorldRenderer::Overlay& overlay) {
        const std::vector<ShownGraphic> shown = BackToFront();
        const std::optional<size_t> coveringAll = LastCoveringAll(shown);
        // Added to what the overlay already holds, so an earlier yes is not undone.
        overlay.hidesAll |= coveringAll.has_value();
        for (const ShownGraphic& each : std::span{shown}.subspan(coveringAll.value_or(0))) {
            if (const auto hidden = SurelyHiddenBehind(each)) overlay.hides.push_back(*hidden);
            if (auto* view = dynamic_cast<CameraView*>(each.graphic); view && MayShow(each)) view->DrawPicture();
        }
    });
}

CanvasSystem::~CanvasSystem() = default;

void CanvasSystem::Add(Canvas& canvas) { MoveToEnd(canvases, canvas); }

void CanvasSystem::Add(Layout& layout) { MoveToEnd(layouts, layout); }

std::vector<ShownGraphic> CanvasSystem::BackToFront() const {
    std::vector<ShownGraphic> shown;
    for (const Canvas* canvas : canvases) {
        // Nested canvases are reached through their root, and would be collected twice if they
        // were taken here as well.
        if (canvas && canvas->IsShown() && canvas->IsRoot()) {
            Collect(canvas->Object(), {.clip = {{}, Screen::Size()}}, shown);
        }
    }
    // Must be stable: equal orders keep the sequence of canvases, parents and children. A nested
    // canvas with its own order moves in front of or behind the rest of its tree here.
    std::ranges::stable_sort(shown, {}, [](const ShownGraphic& entry) { return entry.state.sortOrder; });
    return shown;
}

void CanvasSystem::Arrange() {
    // Sweeping first lets the loops below use the references without checking them.
    DropDisabled(canvases);
    DropDisabled(layouts);
    for (Canvas* canvas : canvases) canvas->FitToScreen();

    bool changed = true;
    for (int pass = 0; changed && pass < MostLayoutPasses; ++pass) {
        changed = false;
        // The operator does not short-circuit, so each layout is refreshed in every pass, even
        // after another has reported a change.
        for (Layout* layout : layouts) changed |= layout->Refresh();
    }
}

std::optional<Rect> CanvasSystem::HiddenBehind(const ShownGraphic& shown) {
    const auto& [graphic, state] = shown;
    const Matrix& world = graphic->Object().WorldMatrix();
    // Any turn or skew puts a value in one of these two places, and the area would then not map
    // straight to an upright box. Translucent graphics hide nothing.
    if (state.tint.a < 1 || world[0].y != 0 || world[1].x != 0) return std::nullopt;
    const std::optional<Rect> area = graphic->OpaqueArea();
    if (!area) return std::nullopt;
    const Vector2 a = world * Vector4{area->position, 0, 1}, b = world * Vector4{area->Max(), 0, 1};
    // Taking the lower and higher of the two corners keeps this right for objects mirrored by a
    // negative scale.
    const Vector2 low = glm::max(glm::min(a, b), state.clip.position);
    const Vector2 high = glm::min(glm::max(a, b), state.clip.Max());
    if (high.x <= low.x || high.y <= low.y) return std::nullopt;
    return Rect{low, high - low};
}

bool CanvasSystem::MayShow(const ShownGraphic& shown) {
    const auto& [graphic, state] = shown;
    if (state.tint.a * graphic->GetColor().a < 1 / 255.0f) return false;
    // Lettering and its outline may stick out of their rectangle a little.
    const Rect box = graphic->GetRectTransform().ScreenRect();
    // The distance between box and clip on each axis, negative where they overlap. The box's own
    // height is the leeway: one 20 pixels high is kept at 15 pixels outside the clip and dropped
    // at 25.
    const Vector2 gap = glm::max(box.position - state.clip.Max(), state.clip.position - box.Max());
    return std::max(gap.x, gap.y) <= box.size.y;
}

std::optional<Rect> CanvasSystem::SurelyHiddenBehind(const ShownGraphic& shown) {
    // Filtering may blend a little of what lies round an opaque area into the pixels at its edge.
    constexpr float Margin = 1;
    const std::optional<Rect> hidden = HiddenBehind(shown);
    // An area no thicker than both margins would have nothing left. One of 10 by 10 at 5, 5
    // shrinks to 8 by 8 at 6, 6.
    if (!hidden || std::min(hidden->size.x, hidden->size.y) <= 2 * Margin) return std::nullopt;
    return Rect{hidden->position + Margin, hidden->size - 2 * Margin};
}

std::optional<size_t> CanvasSystem::LastCoveringAll(const std::vector<ShownGraphic>& shown) {
    const Rect screen{{}, Screen::Size()};
    for (size_t i = shown.size(); i-- > 0;) {
        // Uses the area without its margin: clips start out as the screen, so an area shrunk by a
        // pixel on each side could never cover it.
        if (const std::optional<Rect> hidden = HiddenBehind(shown[i]); hidden && hidden->Covers(screen)) return i;
    }
    return std::nullopt;
}

void CanvasSystem::Draw() {
    const Vector2 screen = Screen::Size();
    if (screen.x <= 0 || screen.y <= 0) return;
    if (!painter) painter = std::make_unique<CanvasPainter>();

    const std::vector<ShownGraphic> shown = BackToFront();
    const size_t first = LastCoveringAll(shown).value_or(0);
    // From the front: what each graphic hides follows what those in front of it hide.
    std::vector<Rect> hidden;
    std::vector<size_t> hiddenInFront(shown.size());
    for (size_t i = shown.size(); i-- > first;) {
        // Counted before the graphic's own area is added, so that it does not hide itself. If the
        // front two of three graphics are opaque, the counts from front to back are 0, 1 and 2.
        hiddenInFront[i] = hidden.size();
        if (const auto own = SurelyHiddenBehind(shown[i])) hidden.push_back(*own);
    }
    for (size_t i = first; i < shown.size(); ++i) {
        const auto& [graphic, state] = shown[i];
        if (!MayShow(shown[i])) continue;
        // The painter keeps a view into the list of hidden areas, which is why that list is
        // finished before the first graphic is painted.
        painter->Place(graphic->Object().WorldMatrix(), state.tint, state.clip,
                       std::span{hidden}.first(hiddenInFront[i]), state.growthToRest);
        if (painter->PixelsPerUnit() > 0.001f) graphic->Paint(*painter);
    }
    // Draws what is still gathered, while the areas the painter refers to are alive.
    painter->Flush();
}
