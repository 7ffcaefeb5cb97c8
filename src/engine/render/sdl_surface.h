#pragma once

#include <memory>

#include <SDL_surface.h>

#include "engine/render/atlas.h"

/// Takes over a surface with straight alpha. None gives an empty bitmap.
inline Bitmap ToBitmap(SDL_Surface* made) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    Surface source{made, SDL_FreeSurface};
    // A picture of a thousand pixels to a side is four megabytes, so it is copied no more than it must be.
    const bool isRgba = made && made->format->format == SDL_PIXELFORMAT_RGBA32;
    const Surface rgba{isRgba ? source.release()
                       : made ? SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_RGBA32, 0)
                              : nullptr,
                       SDL_FreeSurface};
    source.reset();
    if (!rgba) return {};

    Bitmap bitmap{{rgba->w, rgba->h}};
    bitmap.pixels.reserve(rgba->w * rgba->h);
    for (int y = rgba->h - 1; y >= 0; --y) {
        const uint8_t* pixel = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, pixel += 4) {
            const int alpha = pixel[3];
            bitmap.pixels.emplace_back(pixel[0] * alpha / 255, pixel[1] * alpha / 255, pixel[2] * alpha / 255, alpha);
        }
    }
    return bitmap;
}
