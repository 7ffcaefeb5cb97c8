#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/atlas.h"

/// The font file: the measures and the pictures of single glyphs. A `Subsystem`.
class Typeface : public Referable {
public:
    Typeface();
    ~Typeface() override;

    // As shares of the font size.
    float Advance(char32_t code);
    float CapitalHeight() const { return capitalHeight; }

    /// White, and grown on all sides by `outline` pixels. A glyph that the font lacks is a diamond.
    Bitmap Paint(char32_t code, int pixelSize, float outline);
    /// Renders the glyph, and leaves the growing of its outline, which costs the most, to any thread.
    Atlas::Sketch Sketch(char32_t code, int pixelSize, float outline);

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
    std::unordered_map<char32_t, float> advances;
    float capitalHeight = 0;
};
