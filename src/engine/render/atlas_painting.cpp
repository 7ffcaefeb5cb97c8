// How the atlas hands pictures to its painting threads, and writes in what they painted.

#include "engine/core/time.h"
#include "engine/render/atlas.h"
#include "engine/render/painting_threads.h"

Atlas::Region Atlas::PaintForThisFrame(const Key& key, Sketch sketch) {
    if (sketch.size.x <= 0 || sketch.size.y <= 0) return regions[key].region = {{White(), {}}, {}, {}, key.side};
    Placed& placed = Place(key, sketch.size);
    placed.region.origin = sketch.origin;
    settling.emplace_back(key, painters->Paint(std::move(sketch.paint)));
    settlingFrame = Time::FrameCount();
    sizes.Painted(key);
    return placed.region;
}

void Atlas::Expect(const Key& picture, int side, const PaintAnywhere& anywhere) {
    const long frame = Time::FrameCount();
    const Key key = picture.AtSide(side);
    sizes.Expect(key, frame);
    if (const auto placed = regions.find(key); placed != regions.end()) {
        placed->second.used = frame;
        return;
    }
    if (!anywhere) return;
    auto job = painting.find(key);
    if (job == painting.end()) {
        Sketch sketch = anywhere(side);
        if (sketch.size.x <= 0 || sketch.size.y <= 0) return;
        job = painting.try_emplace(key, painters->Paint(std::move(sketch.paint)), frame + PaintingFrames).first;
    }
    job->second.expected = frame;
}

void Atlas::DropOverdue(long frame) {
    if (std::exchange(prunedFrame, frame) == frame) return;
    std::erase_if(painting,
                  [frame](const auto& each) { return std::max(each.second.due, each.second.expected) < frame - 1; });
}

std::optional<Bitmap> Atlas::PaintedBeforehand(const Key& key) {
    const auto job = painting.find(key);
    if (job == painting.end()) return std::nullopt;
    Bitmap painted = job->second.bitmap.get();
    painting.erase(job);
    return painted;
}

std::optional<Bitmap> Atlas::PaintedLater(const Key& key, const PaintAnywhere& anywhere, long frame) {
    auto job = painting.find(key);
    if (job == painting.end()) {
        // Whatever was being painted at a size no longer asked for is not wanted; the same picture may be shown at
        // other sizes besides.
        std::erase_if(painting, [&](const auto& each) {
            return each.first.AtSide(0) == key.AtSide(0) && !sizes.IsWanted(each.first);
        });
        job = painting.try_emplace(key, painters->Paint(anywhere(key.side).paint), frame + PaintingFrames).first;
    }
    if (frame < job->second.due) return std::nullopt;
    Bitmap painted = job->second.bitmap.get();
    painting.erase(job);
    return painted;
}

void Atlas::Settle() {
    for (auto& [key, bitmap] : std::exchange(settling, {})) WriteIn(key, bitmap.get());
}

void Atlas::WriteInPainted(long frame) {
    if (settling.empty()) return;
    if (settlingFrame != frame) {
        Settle();
    } else if (painters->Finished() != settledAt) {
        // So that what is painted goes into the texture, and its memory is let go, as soon as it can.
        SettlePainted();
    }
}

void Atlas::SettlePainted() {
    settledAt = painters->Finished();
    std::erase_if(settling, [this](auto& each) {
        if (each.second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        WriteIn(each.first, each.second.get());
        return true;
    });
}
