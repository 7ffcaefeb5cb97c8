#pragma once

#include <optional>
#include <string>

#include "engine/render/font.h"
#include "engine/render/quad_batch.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

class Camera;

/// An unlit picture in its object's xy plane, centred on it, that reads the right way when seen along +z.
class FlatRenderer : public Renderer {
public:
    static void Describe(Fields<FlatRenderer>& fields);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void Submit(DrawList& list) override;

protected:
    /// In the object's own units.
    virtual Vector2 Extent() const = 0;
    QuadBatch::Frame FrameIn(const View& view) const;
    /// A billboard fades out near the eye, so that a name over a runner that passes by does not fill the screen.
    Color ColorIn(const View& view) const;

private:
    Color color;
    bool billboard = false;  ///< Faces the camera, however its object is turned.
    int sortingOrder = 0;    ///< Among pictures in one plane, the higher is on top.
};

class SpriteRenderer : public FlatRenderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    Sprite* GetSprite() const { return sprite; }
    void SetSprite(Sprite* value) { sprite = value; }
    void DrawQuads(QuadBatch& batch, const View& view) const override;

private:
    Vector2 Extent() const override;

    Ref<Sprite> sprite;
    Vector2 size{1};  ///< Metres. The sprite is fitted inside, and keeps its proportions.
};

class WorldText : public FlatRenderer {
public:
    static void Describe(Fields<WorldText>& fields);

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    void DrawQuads(QuadBatch& batch, const View& view) const override;
    /// What it covers of the screen, in pixels from the lower left, when the camera draws the screen and it faces
    /// the camera, as a billboard does; none unless it is ahead of the camera.
    std::optional<Rect> ScreenRect(const Camera& camera) const;

private:
    Vector2 Extent() const override { return Layout().size; }
    const TextLayout& Layout() const;
    /// What its size is shown at, where a metre of it takes that many pixels of a picture that tall.
    float ShownScale(float pixelsPerMetre, float pictureHeight) const;

    std::string text;
    float fontSize = 0.5f;  ///< Metres.
    /// The most of the picture's height that its font size may take up, so that a label seen close stays a label; 0
    /// for no bound.
    float maxScreenShare = 0;
    float wrapWidth = 0;
    float outline = 0.1f;  ///< As a share of the font size.
    Color outlineColor{0.12f, 0.14f, 0.28f};
    mutable std::optional<TextLayout> layout;
};

/// A soft dark spot on the plane that its object stands on.
class BlobShadow : public Renderer {
public:
    static void Describe(Fields<BlobShadow>& fields);

    void Submit(DrawList& list) override;
    void DrawQuads(QuadBatch& batch, const View& view) const override;

private:
    float radius = 0.55f;
    Color color{0.04f, 0.05f, 0.16f, 0.45f};
};

/// A ribbon through a row of points that always faces the camera.
class LineRenderer : public Renderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    const std::vector<Vector3>& Positions() const { return positions; }

    void Submit(DrawList& list) override;
    void DrawQuads(QuadBatch& batch, const View& view) const override;

private:
    Vector3 WorldPoint(size_t index) const;

    std::vector<Vector3> positions;
    bool useWorldSpace = false;
    float width = 0.1f;
    Color color;
};
