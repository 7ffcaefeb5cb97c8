#include "engine/ui/canvas_system.h"

#include <span>

#include "engine/platform/application.h"
#include "engine/render/world_renderer.h"
#include "engine/scene/scene_object.h"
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
    std::erase(list, &element);
    list.push_back(&element);
}

void Collect(const SceneObject& object, CanvasState state, std::vector<ShownGraphic>& shown) {
    const size_t firstOwn = shown.size();
    for (const auto& component : object.Components()) {
        auto* element = dynamic_cast<CanvasElement*>(component.get());
        if (!element || !element->Enabled()) continue;
        element->Affect(state);
        if (auto* graphic = dynamic_cast<Graphic*>(element)) shown.push_back({graphic});
    }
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
    Subsystem<WorldRenderer>().OnPictureDue.Subscribe(
        this, [this](bool& hidden) { hidden |= LastCoveringAll(BackToFront()).has_value(); });
}

CanvasSystem::~CanvasSystem() = default;

void CanvasSystem::Add(Canvas& canvas) { MoveToEnd(canvases, canvas); }

void CanvasSystem::Add(Layout& layout) { MoveToEnd(layouts, layout); }

std::vector<ShownGraphic> CanvasSystem::BackToFront() const {
    std::vector<ShownGraphic> shown;
    for (const Canvas* canvas : canvases) {
        if (canvas && canvas->IsShown() && canvas->IsRoot()) {
            Collect(canvas->Object(), {.clip = {{}, Screen::Size()}}, shown);
        }
    }
    std::ranges::stable_sort(shown, {}, [](const ShownGraphic& entry) { return entry.state.sortOrder; });
    return shown;
}

void CanvasSystem::Arrange() {
    DropDisabled(canvases);
    DropDisabled(layouts);
    for (Canvas* canvas : canvases) canvas->FitToScreen();

    bool changed = true;
    for (int pass = 0; changed && pass < MostLayoutPasses; ++pass) {
        changed = false;
        for (Layout* layout : layouts) changed |= layout->Refresh();
    }
}

std::optional<size_t> CanvasSystem::LastCoveringAll(const std::vector<ShownGraphic>& shown) {
    const Rect screen{{}, Screen::Size()};
    const auto covers = [&screen](const Rect& rect) {
        return rect.position.x <= 0 && rect.position.y <= 0 && rect.Max().x >= screen.size.x &&
               rect.Max().y >= screen.size.y;
    };
    for (size_t i = shown.size(); i-- > 0;) {
        const auto& [graphic, state] = shown[i];
        const Matrix& world = graphic->Object().WorldMatrix();
        const bool upright = world[0].y == 0 && world[1].x == 0;
        if (state.tint.a >= 1 && graphic->IsOpaque() && upright && covers(state.clip) &&
            covers(graphic->GetRectTransform().ScreenRect())) {
            return i;
        }
    }
    return std::nullopt;
}

void CanvasSystem::Draw() {
    const Vector2 screen = Screen::Size();
    if (screen.x <= 0 || screen.y <= 0) return;
    if (!painter) painter = std::make_unique<CanvasPainter>();

    const std::vector<ShownGraphic> shown = BackToFront();
    for (const auto& [graphic, state] : std::span{shown}.subspan(LastCoveringAll(shown).value_or(0))) {
        if (state.tint.a * graphic->GetColor().a < 1 / 255.0f) continue;
        // Lettering and its outline may stick out of their rectangle a little.
        const Rect box = graphic->GetRectTransform().ScreenRect();
        const Vector2 gap = glm::max(box.position - state.clip.Max(), state.clip.position - box.Max());
        if (std::max(gap.x, gap.y) > box.size.y) continue;
        painter->Place(graphic->Object().WorldMatrix(), state.tint, state.clip);
        if (painter->PixelsPerUnit() > 0.001f) graphic->Paint(*painter);
    }
    painter->Flush();
}
