#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class Camera;
class PrimitivePainter;
class RenderTarget;
class SceneObject;
struct Bitmap;
struct View;

/// Draws what the main camera sees, in `Phase::DrawWorld`. A `Subsystem`.
class WorldRenderer : public Referable {
public:
    WorldRenderer();
    ~WorldRenderer() override;

    /// Without sky, fog or shadows, and in the light of a fair day wherever the camera is.
    void DrawCutOut(const Camera& camera, const RenderTarget& target);
    /// The model alone, on a clear ground. It may be called in the middle of any other drawing.
    Bitmap Photograph(const SceneObject& model, const View& view);
    /// To black.
    static void ClearScreen();

    /// What will be laid over the picture.
    struct Overlay {
        /// Such as a loading screen: the world is then left out.
        bool hidesAll = false;
        /// Rectangles in pixels of the screen where it hides the picture: what lies under them is not shaded.
        std::vector<Rect> hides;
    };
    /// Raised before the world is drawn, for the listeners to say what they will lay over it.
    Event<Overlay&> OnPictureDue;

private:
    class Painter;

    Painter& GetPainter();
    void DrawScreen();
    /// A software rasteriser compiles the program that resolves samples, about 30 ms, once for targets whose sides
    /// are powers of two and once more for the others. Resolving a tiny target of each kind in the first frame, which
    /// the loading screen covers, keeps that out of the frames that first show a photograph of either kind of size.
    static void WarmUpResolves();

    /// Shared by the two painters, so that a portrait compiles no shaders of its own.
    std::unique_ptr<PrimitivePainter> primitives;
    std::unique_ptr<Painter> painter, photographer;
    bool resolvesWarmedUp = false;
};
