#pragma once

#include <optional>

#include "engine/render/gl.h"

struct View;

/// The draws that cover the whole target.
class ScreenPasses {
public:
    /// Fills what nothing has been drawn on.
    void DrawSky(const View& view);
    void Copy(const Texture& picture);
    /// Softens a picture that is smaller than the target while it enlarges it.
    void Blur(const Texture& picture);
    void DrawVignette(Color color);

private:
    const ShaderProgram& Use(std::optional<ShaderProgram>& program, const char* fragment);

    VertexArray noVertices;
    std::optional<ShaderProgram> sky, copy, blur, vignette;
};
