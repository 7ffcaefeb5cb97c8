#pragma once

#include <string>

#include "engine/render/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

/// Lettering in a rectangle. Unlike other graphics, it lets touches through unless told otherwise.
class Text : public Graphic {
public:
    static void Describe(Fields<Text>& fields);
    Text() { SetRaycastTarget(false); }

    /// UTF-8, with line breaks and colour tags.
    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    void Paint(CanvasPainter& painter) const override;

private:
    void OnCreate() override { FitRectangle(); }
    void FitRectangle();
    const TextLayout& LayoutIn(Vector2 room) const;

    std::string text;
    float fontSize = 32;
    Alignment alignment = Alignment::Center;
    bool wrap = false;
    bool shrinkToFit = true;
    bool fitWidth = false;  ///< The rectangle takes the width of the text, for a row layout.
    float weight = 0;       ///< Thickens the strokes, by a share of the font size.
    float outline = 0;      ///< As a share of the font size, like `shadow`.
    float shadow = 0;       ///< How far a copy in the outline's colour lies below.
    Color outlineColor{0, 0, 0};

    mutable TextLayout layout;
    mutable std::optional<Vector2> layoutRoom;  ///< None while `layout` is out of date.
};
