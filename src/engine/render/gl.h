#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/math.h"

// Owners of OpenGL objects, for the engine's source files only. Each needs a current context, and most runs never have
// one: make them at the first draw. Whoever draws sets all the state it depends on.

class GlObject {
public:
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

protected:
    GlObject() = default;
    GLuint id = 0;
};

class ShaderProgram : GlObject {
public:
    /// GLSL ES 3.00 without its version and precision lines; `common` goes before both stages.
    /// Throws `std::runtime_error` with the compiler's log.
    ShaderProgram(std::string_view vertex, std::string_view fragment, std::string_view common = {});
    ~ShaderProgram();

    void Use() const;
    // These act on the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vector2 value) const;
    void Set(const char* uniform, Vector3 value) const;
    void Set(const char* uniform, Vector4 value) const;
    void Set(const char* uniform, const Matrix& value) const;
};

/// Filtered linearly, and clamped at its edges.
class Texture : GlObject {
public:
    enum class Format { Rgba, Depth };

    explicit Texture(glm::ivec2 pixels, Format format = Format::Rgba);
    ~Texture();

    glm::ivec2 Size() const { return size; }
    Format GetFormat() const { return format; }
    void Bind(int unit = 0) const;
    /// Leaves the texture bound to unit 0. The rows of the source may be longer than the extent.
    void Write(glm::ivec2 corner, glm::ivec2 extent, const void* rgba, int rowLength = 0) const;
    /// The pixels of a rectangle of an RGBA texture, the bottom row first. Waits for what draws into it.
    std::vector<glm::u8vec4> Read(glm::ivec2 corner, glm::ivec2 extent) const;

private:
    friend class RenderTarget;
    glm::ivec2 size;
    Format format;
};

/// Something to draw into that can then be read as a texture.
class RenderTarget : GlObject {
public:
    explicit RenderTarget(glm::ivec2 size, Texture::Format format = Texture::Format::Rgba);
    ~RenderTarget();

    /// Both also set the viewport.
    void Bind() const;
    static void BindScreen();
    /// Copies the other's pixels, or depths, and leaves this one bound.
    void CopyFrom(const RenderTarget& source) const;

    glm::ivec2 Size() const { return texture.Size(); }
    const Texture& GetTexture() const { return texture; }

private:
    Texture texture;
};

/// Colour and depth with several samples to a pixel, for smooth edges.
class MultisampleTarget : GlObject {
public:
    explicit MultisampleTarget(glm::ivec2 pixels);
    ~MultisampleTarget();

    glm::ivec2 Size() const { return size; }
    void Bind() const;
    /// Into a colour target of the same size.
    void ResolveInto(const RenderTarget& target) const;

private:
    glm::ivec2 size;
    GLuint buffers[2] = {};
};

class Buffer : GlObject {
public:
    explicit Buffer(GLenum bindingTarget = GL_ARRAY_BUFFER);
    ~Buffer();

    void Bind() const;
    /// Replaces the contents, and leaves the buffer bound.
    template <class Items>
    void Fill(const Items& items, GLenum usage = GL_STREAM_DRAW) const {
        FillBytes(std::as_bytes(std::span{items}), usage);
    }

private:
    void FillBytes(std::span<const std::byte> bytes, GLenum usage) const;

    GLenum target;
};

class VertexArray : GlObject {
public:
    VertexArray();
    ~VertexArray();

    void Bind() const;
    /// Feeds consecutive attribute locations from a buffer of packed floats, each with that many components.
    /// Leaves the array bound.
    void SetLayout(const Buffer& buffer, std::initializer_list<int> components, int firstLocation = 0,
                   bool perInstance = false) const;
};

/// Draw through these, so that `DrawStats` sees it.
namespace Gl {

void DrawArrays(GLenum mode, size_t first, size_t count);
/// Triangles, by the bound array's 16-bit indices.
void DrawIndexed(size_t indexCount, size_t instances = 1);

void SetEnabled(GLenum capability, bool enabled);
/// Whether the current context draws on the processor, as Mesa's llvmpipe does.
bool IsSoftwareRasteriser();
/// Turns on blending for colours that are already multiplied by their alpha.
void BlendPremultiplied();

inline Vector4 Premultiplied(Color color) { return {Vector3{color.r, color.g, color.b} * color.a, color.a}; }

}  // namespace Gl
