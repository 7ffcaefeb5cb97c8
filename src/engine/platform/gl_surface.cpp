/*
 * Opens an SDL window, hidden or visible, with an OpenGL ES 3 context, and reads its picture back
 * for checks or a PNG file. Both constructors end in Open, which throws with SDL's own message
 * when a stage fails. Pictures keep OpenGL's order, with the bottom row first, until they are
 * saved.
 */
#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/platform/window.h"

namespace {
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }
}  // namespace

GlSurface::GlSurface(glm::ivec2 size) {
    // Has to come before Open starts the video system, which picks its driver then. The override
    // priority also beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL would turn an interrupt from the terminal into a quit event instead of letting
    // it end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Open("", size, SDL_WINDOW_HIDDEN);
}

GlSurface::GlSurface(const std::string& title, glm::ivec2 size, bool fullscreen) {
    Open(title, size,
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
}

void GlSurface::Open(const std::string& title, glm::ivec2 size, uint32_t flags) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot use the display");
    const bool visible = !(flags & SDL_WINDOW_HIDDEN);
    // On this driver a window would open without error, yet nobody could see it.
    if (visible && std::string_view{SDL_GetCurrentVideoDriver()} == "offscreen") {
        throw std::runtime_error("There is no display to open a window on");
    }
    // These attributes take effect when the window and context are created, so they must be set
    // before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // The graphics driver stays loaded until the process ends: it leaks each time it is unloaded.
    if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("Cannot use OpenGL ES 3");
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL);
    if (!window) Fail("Cannot open a window");
    context = SDL_GL_CreateContext(window);
    if (!context) Fail("Cannot use OpenGL ES 3");
}

GlSurface::~GlSurface() {
    // The context draws to the window, so it goes first.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
}

glm::ivec2 GlSurface::Size() const {
    glm::ivec2 size;
    // Counts pixels, not window units: on a display with double density a 1280 x 720 window gives
    // 2560 x 1440.
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

void GlSurface::Finish() const { glFinish(); }

GlSurface::Picture GlSurface::Capture() const {
    Picture picture{Size()};
    picture.pixels.resize(size_t{4} * picture.size.x * picture.size.y);
    // Reads the window itself, whichever framebuffer was bound before, and leaves the window
    // bound. Four bytes a pixel keep the rows free of padding.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

Color GlSurface::Picture::At(int x, int y) const {
    const uint8_t* pixel = &pixels.at(4 * (size_t(y) * size.x + x));
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
}

void GlSurface::Picture::SavePng(const std::filesystem::path& file) const {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> image{
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface};
    if (!image) Fail("Cannot make a picture");
    for (int y = 0; y < size.y; ++y) {
        // PNG rows run from the top, so row 0 goes to the last line. The surface may pad its rows,
        // hence `pitch` instead of three times the width.
        uint8_t* row = static_cast<uint8_t*>(image->pixels) + (size.y - 1 - y) * image->pitch;
        for (int x = 0; x < size.x; ++x) std::copy_n(&pixels[4 * (size_t(y) * size.x + x)], 3, row + 3 * x);
    }
    if (IMG_SavePNG(image.get(), file.c_str()) != 0) Fail("Cannot write " + file.string());
}
