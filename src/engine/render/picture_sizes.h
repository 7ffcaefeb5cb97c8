#pragma once

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

/// Names a picture of the atlas, at a size.
struct PictureKey {
    int source = 0;  ///< The instance ID of what paints it.
    int item = 0;
    glm::ivec2 variant;
    int side = 0;  ///< The size it is painted at, of a picture found by its size.

    bool operator==(const PictureKey&) const = default;
    PictureKey AtSide(int at) const {
        PictureKey key = *this;
        key.side = at;
        return key;
    }

    struct Hash {
        size_t operator()(const PictureKey& key) const;
    };
};

/// Which size a picture that grows and shrinks is drawn at. Its own size once that has held for a few frames, and
/// meanwhile one near it that is painted already, so that a moving picture is not painted anew in every frame.
class PictureSizes {
public:
    /// Frames that a size must hold before it is painted as such.
    static constexpr long SettlingFrames = 6;

    /// Rounds a size in pixels up to one of a few steps, at most `largest`.
    static int Bucket(float pixels, int largest);

    /// What asking for a picture at a size in this frame comes to.
    struct Answer {
        std::optional<int> standIn;  ///< A size painted already that may be drawn in its place.
        bool shownBefore = false;    ///< At any size, in the frame before.
        bool held = false;           ///< Asked for at that size in each of the last `SettlingFrames` frames.
        bool resting = false;        ///< That size is the one it comes to rest at, which is to be sharp at once.
    };
    Answer Ask(const PictureKey& picture, long frame);
    /// The picture is on its way to that size, and will rest there.
    void Expect(const PictureKey& picture, long frame);
    /// Whether that size was asked for, or expected, in this frame or the one before.
    bool IsWanted(const PictureKey& picture) const;

    void Painted(const PictureKey& picture);
    void Forget(const PictureKey& picture);
    void ForgetAllPainted();

private:
    struct Sizes {
        std::vector<int> painted;
        struct Asked {
            int side = 0;
            long since = 0, last = 0;  ///< Frames.
        };
        std::vector<Asked> asked, expected;
        std::array<long, 2> shown{-2, -2};  ///< The last two frames that asked for it.
    };
    /// Notes that the size is wanted in this frame, forgetting those that were not in the one before.
    static Sizes::Asked& Note(std::vector<Sizes::Asked>& sizes, int side, long frame);

    std::unordered_map<PictureKey, Sizes, PictureKey::Hash> sizes;  ///< By the picture at side 0.
};
