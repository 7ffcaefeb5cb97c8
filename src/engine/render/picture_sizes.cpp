/*
 * Keeps, for each picture with its side set to 0, the sizes asked for, expected and painted, and
 * the frames of the first two. Ask records a request and reports a painted size that can stand in;
 * Expect, Painted and Forget maintain the rest of what it reads. Frame numbers must not go
 * backwards, as entries lapse by comparing them.
 */
#include "engine/render/picture_sizes.h"

#include <algorithm>
#include <bit>
#include <cmath>

size_t PictureKey::Hash::operator()(const PictureKey& key) const {
    size_t hash = 0;
    for (const int part : {key.source, key.item, key.variant.x, key.variant.y, key.side}) hash = hash * 1000003 + part;
    return hash;
}

int PictureSizes::Bucket(float pixels, int largest) {
    const auto wanted = static_cast<unsigned>(pixels > 8 ? std::ceil(std::min<float>(pixels, largest)) : 8);
    // Steps are a quarter of the power of two at or below the size: 100 has steps of 16 and
    // becomes 112, 130 has steps of 32 and becomes 160. Starting from 8 keeps small sizes from
    // making the step 0.
    const unsigned step = std::bit_floor(wanted) / 4;
    return static_cast<int>((wanted + step - 1) / step * step);
}

PictureSizes::Sizes::Asked& PictureSizes::Note(std::vector<Sizes::Asked>& sizes, int side, long frame) {
    // A size that misses a frame is dropped, so that `since` starts over when it comes back.
    std::erase_if(sizes, [&](const auto& each) { return each.last < frame - 1; });
    auto noted = std::ranges::find(sizes, side, &Sizes::Asked::side);
    if (noted == sizes.end()) noted = sizes.insert(noted, {side, frame});
    noted->last = frame;
    return *noted;
}

PictureSizes::Answer PictureSizes::Ask(const PictureKey& picture, long frame) {
    const int side = picture.side;
    Sizes& known = sizes[picture.AtSide(0)];
    // Asking twice in one frame must not shift again, or the frame before would be lost.
    if (known.shown.back() != frame) known.shown = {known.shown.back(), frame};
    const Sizes::Asked& asked = Note(known.asked, side, frame);
    std::erase_if(known.expected, [&](const auto& each) { return each.last < frame - 1; });

    Answer answer{.shownBefore = known.shown.front() == frame - 1,
                  .held = frame - asked.since >= SettlingFrames,
                  .resting = std::ranges::count(known.expected, side, &Sizes::Asked::side) > 0};
    // Drawn smaller, a picture stays sharp, so the smallest larger one is best; a smaller one blurs a little.
    const auto better = [side](int each, int than) { return each >= side ? than < side || each < than : each > than; };
    for (const int each : known.painted) {
        // For side 96 this admits 64 to 192; of 80, 112 and 160 it picks 112.
        if (each * 3 >= side * 2 && each <= side * 2 && (!answer.standIn || better(each, *answer.standIn)))
            answer.standIn = each;
    }
    return answer;
}

void PictureSizes::Expect(const PictureKey& picture, long frame) {
    Note(sizes[picture.AtSide(0)].expected, picture.side, frame);
}

bool PictureSizes::IsWanted(const PictureKey& picture) const {
    const auto known = sizes.find(picture.AtSide(0));
    if (known == sizes.end()) return false;
    const auto has = [&](const std::vector<Sizes::Asked>& list) {
        return std::ranges::count(list, picture.side, &Sizes::Asked::side) > 0;
    };
    return has(known->second.asked) || has(known->second.expected);
}

void PictureSizes::Painted(const PictureKey& picture) { sizes[picture.AtSide(0)].painted.push_back(picture.side); }

void PictureSizes::Forget(const PictureKey& picture) {
    const auto known = sizes.find(picture.AtSide(0));
    if (known != sizes.end()) std::erase(known->second.painted, picture.side);
}

void PictureSizes::ForgetAllPainted() {
    for (auto& [picture, known] : sizes) known.painted.clear();
}
