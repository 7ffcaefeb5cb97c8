#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_router.h"

class Canvas;
class Layout;

struct ShownGraphic {
    Graphic* graphic = nullptr;
    CanvasState state;
};

/// Lays out and draws the enabled canvases, and hands them the touches.
class CanvasSystem : public Referable {
public:
    CanvasSystem();
    ~CanvasSystem() override;

    // Each stays listed for as long as it is enabled.
    void Add(Canvas& canvas);
    void Add(Layout& layout);

    std::vector<ShownGraphic> BackToFront() const;

private:
    void Arrange();
    void Draw();
    /// False for what is wholly transparent or clipped away.
    static bool MayShow(const ShownGraphic& shown);
    /// Where the graphic hides what lies behind it, in pixels of the screen.
    static std::optional<Rect> HiddenBehind(const ShownGraphic& shown);
    /// The same, less the pixels at its edge, which may let a little of what lies behind through.
    static std::optional<Rect> SurelyHiddenBehind(const ShownGraphic& shown);
    /// The last graphic of the list that hides the whole screen, and with it the world and all listed before it.
    static std::optional<size_t> LastCoveringAll(const std::vector<ShownGraphic>& shown);

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Layout>> layouts;
    PointerRouter pointers;
    std::unique_ptr<CanvasPainter> painter;  ///< Made at the first drawing, as it needs a GL context.
};
