#include "engine/render/atlas.h"

#include <algorithm>
#include <bit>

#include "engine/render/gl.h"

Atlas::Atlas() : texture(std::make_unique<Texture>(glm::ivec2{Side})) { Clear(); }
Atlas::~Atlas() = default;

int Atlas::Bucket(float pixels) {
    const auto wanted = static_cast<unsigned>(pixels > 8 ? std::ceil(std::min<float>(pixels, Largest)) : 8);
    const unsigned step = std::bit_floor(wanted) / 4;
    return static_cast<int>((wanted + step - 1) / step * step);
}

Atlas::Region Atlas::Find(const Key& key, const std::function<Bitmap()>& paint) {
    if (const auto known = regions.find(key); known != regions.end()) return known->second;

    const Bitmap bitmap = paint();
    if (bitmap.pixels.empty()) return regions[key] = {{White(), {}}};

    // A frame that repeats the edge keeps the neighbours out of the filtering.
    const glm::ivec2 framedSize = bitmap.size + 2;
    std::vector<glm::u8vec4> framed;
    framed.reserve(framedSize.x * framedSize.y);
    for (int y = -1; y <= bitmap.size.y; ++y) {
        const glm::u8vec4* row = &bitmap.pixels[std::clamp(y, 0, bitmap.size.y - 1) * bitmap.size.x];
        framed.push_back(row[0]);
        framed.insert(framed.end(), row, row + bitmap.size.x);
        framed.push_back(row[bitmap.size.x - 1]);
    }

    std::optional<glm::ivec2> corner = Allocate(framedSize);
    if (!corner) {
        OnFull.Raise();
        Clear();
        corner = Allocate(framedSize);
    }
    texture->Write(corner.value(), framedSize, framed.data());
    const Rect uv{Vector2{*corner + 1} / float{Side}, Vector2{bitmap.size} / float{Side}};
    return regions[key] = {uv, bitmap.size, bitmap.origin};
}

size_t Atlas::KeyHash::operator()(const Key& key) const {
    size_t hash = 0;
    for (const int part : {key.source, key.item, key.variant.x, key.variant.y}) hash = hash * 1000003 + part;
    return hash;
}

void Atlas::Clear() {
    regions.clear();
    shelves.clear();
    const glm::ivec2 size{4};
    const std::vector white(size.x * size.y, glm::u8vec4{255});
    texture->Write(Allocate(size).value(), size, white.data());
}

std::optional<glm::ivec2> Atlas::Allocate(glm::ivec2 size) {
    const auto fits = [size](const Shelf& each) { return each.used + size.x <= Side && size.y <= each.height; };
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& each) { return fits(each) && each.height <= size.y * 3 / 2 + 8; });
    if (shelf == shelves.end()) {
        const int bottom = shelves.empty() ? 0 : shelves.back().bottom + shelves.back().height;
        const int height = (size.y + 7) / 8 * 8;
        if (bottom + height <= Side) {
            shelf = shelves.insert(shelves.end(), {bottom, height});
        } else {
            // Wasting the top of a taller shelf beats painting everything anew.
            shelf = std::ranges::min_element(shelves, {},
                                             [&](const Shelf& each) { return fits(each) ? each.height : Side + 1; });
            if (shelf == shelves.end() || !fits(*shelf)) return std::nullopt;
        }
    }
    return glm::ivec2{std::exchange(shelf->used, shelf->used + size.x), shelf->bottom};
}
