#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

/// A sprite, in nine slices if it has a border; without a sprite, a plain rectangle.
class Image : public Graphic {
public:
    /// How a fill amount below 1 cuts it.
    enum class Fill {
        Horizontal,  ///< From the left.
        Vertical,    ///< From the bottom.
        Radial,      ///< Clockwise from the top.
    };

    static void Describe(Fields<Image>& fields);

    Sprite* GetSprite() const { return sprite; }
    void SetSprite(Sprite* value) { sprite = value; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Math::Clamp01(value); }
    /// Gives the rectangle the sprite's own size, if there is a sprite.
    void SetNativeSize();

    void Paint(CanvasPainter& painter) const override;
    /// Without a sprite the whole, and of nine slices the middle, if the sprite's is opaque: other pictures may
    /// let through what is behind anywhere.
    std::optional<Rect> OpaqueArea() const override;

private:
    Rect Area() const;

    Ref<Sprite> sprite;
    bool preserveAspect = false;
    float borderScale = 1;  ///< Design units to a unit of the sprite's border. It shrinks further to fit.
    Fill fill = Fill::Horizontal;
    bool fillReversed = false;
    float fillAmount = 1;
};
