/*
 * Wraps OpenGL ES objects in owners that create their object in the constructor and delete it in
 * the destructor, and counts draw calls for the statistics. Nearly everything works through the
 * context's current bindings, so many methods bind their object first and leave it bound, which
 * replaces what the caller had there. Framebuffer binds set the viewport along with the target.
 * Draws go through the `Gl` functions, which raise a counter that stays until `DrawStats::Reset`.
 */
#include "engine/render/gl.h"

#include <numeric>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/engine_local.h"
#include "engine/platform/application.h"
#include "engine/render/draw_stats.h"

namespace {

EngineLocal<int> drawCalls;
EngineLocal<bool> drewStillShadows;

// Compiles one stage and attaches it to the program. The version line has to be the very first of
// the source, so both it and the precision are put in front here, ahead of the common part and the
// body.
void AttachStage(GLuint program, GLenum stage, std::string_view common, std::string_view body) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", common, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    char log[2048] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and lives on until the program lets go of it,
    // so nothing has to keep its name. The status and the log are already read by now.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("a shader does not compile: {}", log));
}

}  // namespace

int DrawStats::DrawCalls() { return *drawCalls; }
bool DrawStats::DrewStillShadows() { return *drewStillShadows; }
// Stays set until the next `Reset`, however often it is marked.
void DrawStats::MarkStillShadowsDrawn() { drewStillShadows = true; }

void DrawStats::Reset() {
    drawCalls = 0;
    drewStillShadows = false;
}

ShaderProgram::ShaderProgram(std::string_view vertex, std::string_view fragment, std::string_view common) {
    id = glCreateProgram();
    AttachStage(id, GL_VERTEX_SHADER, common, vertex);
    AttachStage(id, GL_FRAGMENT_SHADER, common, fragment);
    // Both stages must be attached before this. Linking also finds what neither stage shows alone,
    // such as an input of the fragment stage that the vertex stage does not write.
    glLinkProgram(id);

    GLint linked = 0;
    char log[2048] = "";
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(id, sizeof log, nullptr, log);
    if (!linked) throw std::runtime_error(fmt::format("a shader does not link: {}", log));
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(id); }

void ShaderProgram::Use() const { glUseProgram(id); }
// The location is looked up by name on each call. A name that the linked program does not use
// gives -1, which GL ignores silently, so a misspelt uniform raises no error. A sampler takes its
// texture unit through this overload.
void ShaderProgram::Set(const char* uniform, int value) const { glUniform1i(glGetUniformLocation(id, uniform), value); }
void ShaderProgram::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(id, uniform), value);
}
void ShaderProgram::Set(const char* uniform, Vector2 value) const {
    glUniform2fv(glGetUniformLocation(id, uniform), 1, &value.x);
}
void ShaderProgram::Set(const char* uniform, Vector3 value) const {
    glUniform3fv(glGetUniformLocation(id, uniform), 1, &value.x);
}
void ShaderProgram::Set(const char* uniform, Vector4 value) const {
    glUniform4fv(glGetUniformLocation(id, uniform), 1, &value.x);
}
void ShaderProgram::Set(const char* uniform, const Matrix& value) const {
    // GL expects the columns one after another, as glm stores them, so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(id, uniform), 1, GL_FALSE, &value[0].x);
}

Texture::Texture(glm::ivec2 pixels, Format kind) : size(pixels), format(kind) {
    glGenTextures(1, &id);
    Bind();
    // The storage is fixed from here on: one level, with no mipmaps, and a size that cannot
    // change. Another size takes another `Texture`.
    glTexStorage2D(GL_TEXTURE_2D, 1, format == Format::Rgba ? GL_RGBA8 : GL_DEPTH_COMPONENT16, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A shader reads depth through a shadow sampler, which compares a reference with the stored
    // depth. ES 3.0 allows linear filtering of depth textures only in this mode.
    if (format == Format::Depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Texture::~Texture() { glDeleteTextures(1, &id); }

void Texture::Bind(int unit) const {
    // The unit stays active afterwards, so later texture calls act on it until another one is
    // chosen.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 extent, const void* rgba, int rowLength) const {
    Bind();
    // Lets a rectangle be taken out of a wider picture: with a row length of 512 and an extent of
    // 64, each row starts 512 pixels after the last. At 0 the rows are as long as the extent.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The row length belongs to the context, not the texture, and would skew the next upload if it
    // stayed.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

std::vector<glm::u8vec4> Texture::Read(glm::ivec2 corner, glm::ivec2 extent) const {
    std::vector<glm::u8vec4> pixels(static_cast<size_t>(extent.x) * extent.y);
    GLint before = 0;
    // Only the read binding is changed and put back, so this can be called in the middle of
    // drawing into a target.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &before);
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    // ES has no call that reads a texture's pixels directly, so a temporary framebuffer gives
    // access to them.
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(corner.x, corner.y, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, before);
    glDeleteFramebuffers(1, &reader);
    return pixels;
}

// The texture is a member and thus exists before the body attaches it. The new target is left
// bound.
RenderTarget::RenderTarget(glm::ivec2 size, Texture::Format format) : texture(size, format) {
    glGenFramebuffers(1, &id);
    Bind();
    const GLenum attachment = format == Texture::Format::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.id, 0);
}

RenderTarget::~RenderTarget() { glDeleteFramebuffers(1, &id); }

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, texture.Size().x, texture.Size().y);
}

void RenderTarget::CopyFrom(const RenderTarget& source) const {
    const GLbitfield buffer = texture.GetFormat() == Texture::Format::Depth ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT;
    // This binds the target for both drawing and reading, so the source has to take over the
    // reading side after it, not before.
    Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.id);
    // Copies what both have, from the lower left corner: from 512 by 256 into 256 by 512, that is
    // 256 by 256. Equal rectangles mean no scaling, and depth may only be copied with
    // `GL_NEAREST`.
    const glm::ivec2 size = glm::min(Size(), source.Size());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, buffer, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
}

void RenderTarget::BindScreen() {
    // Asks for the size each time, so the viewport follows a window that was resized.
    const glm::ivec2 size = Screen::Size();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

MultisampleTarget::MultisampleTarget(glm::ivec2 pixels) : size(pixels) {
    constexpr int Samples = 4;
    constexpr GLenum Formats[] = {GL_RGBA8, GL_DEPTH_COMPONENT24};
    constexpr GLenum Attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glGenFramebuffers(1, &id);
    glGenRenderbuffers(2, buffers);
    // The attachments below go to whichever framebuffer is bound, so this comes first.
    Bind();
    for (int i = 0; i < 2; ++i) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[i]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, Formats[i], size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, Attachments[i], GL_RENDERBUFFER, buffers[i]);
    }
}

MultisampleTarget::~MultisampleTarget() {
    glDeleteFramebuffers(1, &id);
    glDeleteRenderbuffers(2, buffers);
}

void MultisampleTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, size.x, size.y);
}

void MultisampleTarget::ResolveInto(const RenderTarget& target) const {
    target.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    // Resolving samples requires the same rectangle on both sides. Only colour is carried over.
    // Afterwards drawing goes to the target, while reading stays on this framebuffer.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Buffer::Buffer(GLenum bindingTarget) : target(bindingTarget) { glGenBuffers(1, &id); }
Buffer::~Buffer() { glDeleteBuffers(1, &id); }
// An index buffer's binding is recorded in the vertex array that is bound at the time, so bind
// that array first.
void Buffer::Bind() const { glBindBuffer(target, id); }

void Buffer::FillBytes(std::span<const std::byte> bytes, GLenum usage) const {
    Bind();
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

VertexArray::VertexArray() { glGenVertexArrays(1, &id); }
VertexArray::~VertexArray() { glDeleteVertexArrays(1, &id); }
void VertexArray::Bind() const { glBindVertexArray(id); }

void VertexArray::SetLayout(const Buffer& buffer, std::initializer_list<int> components, int firstLocation,
                            bool perInstance) const {
    Bind();
    // Each attribute remembers the buffer bound at the time of its pointer call, so one array can
    // take several layouts from different buffers.
    buffer.Bind();
    // Components {3, 4, 2} make a stride of 36 bytes, with the attributes at offsets 0, 12 and 28.
    const auto stride = static_cast<GLsizei>(std::reduce(components.begin(), components.end()) * sizeof(float));
    GLuint location = firstLocation;
    uintptr_t offset = 0;
    for (const int count : components) {
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer
        glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        // A divisor of 1 moves the attribute on once per instance, and 0 once per vertex.
        glVertexAttribDivisor(location++, perInstance);
        offset += count * sizeof(float);
    }
}

void Gl::DrawArrays(GLenum mode, size_t first, size_t count) {
    ++*drawCalls;
    glDrawArrays(mode, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

void Gl::DrawIndexed(size_t indexCount, size_t instances) {
    // Counts one call however many instances it draws.
    ++*drawCalls;
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(instances));
}

void Gl::SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

bool Gl::IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

void Gl::BlendPremultiplied() {
    glEnable(GL_BLEND);
    // The source is added whole, and the background keeps what its alpha leaves: half-transparent
    // red, {0.5, 0, 0, 0.5}, over white gives {1, 0.5, 0.5}. Blending stays on until it is
    // disabled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}
