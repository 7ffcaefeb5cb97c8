/*
 * Turns authored keys, each naming several joints, into one track per joint and channel that can
 * be sampled at a time. Tracks() first resolves mirrored keys, then spreads their values over the
 * tracks, and lastly has Finish close the loop and work out the slopes. Track::At interpolates
 * with those slopes. The checks in Describe supply what this relies on: times that rise strictly
 * and mirrors that point backwards.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace {

using Channel = std::map<std::string, Vector3>;

void AddMirrored(const Channel& from, Vector3 flip, Channel& to) {
    for (const auto& [joint, value] : from) {
        std::string opposite = joint;
        if (joint.ends_with('L') || joint.ends_with('R')) opposite.back() = joint.back() == 'L' ? 'R' : 'L';
        // emplace leaves an existing entry alone, so a joint that the mirroring key names itself
        // keeps its own value.
        to.emplace(opposite, value * flip);
    }
}

/// Smooth through each key, and level at a turning point, so that a joint never overshoots what was authored.
Vector3 Slope(Vector3 before, Vector3 after) {
    Vector3 slope;
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        // The harmonic mean, which leans to the slower side: paces of 2 and 6 give 2 * 12 / 8 = 3.
        // Opposite signs or a zero pace leave the slope level, and also keep the divisor from
        // being zero.
        if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return slope;
}

void Finish(AnimationClip::Track& track, float length, bool loop) {
    auto& [joint, channel, times, values, slopes] = track;
    // A track that already has a key a full length after its first one closes itself and gets no
    // extra key.
    const bool wraps = loop && times.back() < times.front() + length;
    if (wraps) {
        times.push_back(times.front() + length);
        values.push_back(values.front());
    }
    const auto pace = [&](size_t i) {
        return (track.values[i + 1] - track.values[i]) / (track.times[i + 1] - track.times[i]);
    };
    slopes.resize(times.size());
    for (size_t i = 1; i + 1 < times.size(); ++i) slopes[i] = Slope(pace(i - 1), pace(i));
    // The seam is one point in time, so both ends share a slope made from the last and first
    // segments. Without looping, the ends keep their default slope.
    if (loop && times.size() > 1) slopes.front() = slopes.back() = Slope(pace(times.size() - 2), pace(0));
    // Covers the stretch before the first key. With length 1 and keys at 0.25 and 0.75, the
    // closing key lies at 1.25, and the key at 0.75 is repeated at -0.25, so time 0 falls between
    // two keys.
    if (wraps && times.front() > 0) {
        const size_t last = times.size() - 2;
        times.insert(times.begin(), times[last] - length);
        values.insert(values.begin(), Vector3{values[last]});
        slopes.insert(slopes.begin(), Vector3{slopes[last]});
    }
}

}  // namespace

void AnimationClip::NamedMoment::Describe(Fields<NamedMoment>& fields) {
    fields.Add("time", &NamedMoment::time).Required().AtLeast(0);
    fields.Add("name", &NamedMoment::name).NotEmpty();
}

void AnimationClip::Key::Describe(Fields<Key>& fields) {
    fields.Add("time", &Key::time).AtLeast(0);
    // A zero-based index into the clip's keys.
    fields.Add("mirror", &Key::mirror).AtLeast(0);
    fields.Add("turn", &Key::turn);
    fields.Add("move", &Key::move);
    fields.Add("scale", &Key::scale);
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::length).Positive();
    fields.Add("loop", &AnimationClip::loop);
    fields.Add("keys", &AnimationClip::keys);
    fields.Add("events", &AnimationClip::events);
    fields.Check("keys", "must rise in time within the length, and mirror only earlier keys",
                 [](const AnimationClip& clip) {
                     for (size_t i = 0; i < clip.keys.size(); ++i) {
                         const Key& key = clip.keys[i];
                         // Equal times would make a segment of zero length, by which the slopes
                         // and At would divide.
                         if (key.time > clip.length || (i > 0 && key.time <= clip.keys[i - 1].time)) return false;
                         if (key.mirror && *key.mirror >= static_cast<int>(i)) return false;
                     }
                     return true;
                 });
    fields.Check("events", "must lie within the length", [](const AnimationClip& clip) {
        return std::ranges::all_of(clip.events, [&](const NamedMoment& event) { return event.time <= clip.length; });
    });
}

std::vector<AnimationClip::Key> AnimationClip::ResolvedKeys() const {
    std::vector<Key> resolved = keys;
    for (Key& key : resolved) {
        if (!key.mirror) continue;
        // Already resolved, because a mirror points to an earlier key. Mirrors can therefore
        // chain, and a mirror of a mirror brings back the original sides.
        const Key& source = resolved[*key.mirror];
        // Mirroring across the plane between left and right reverses sideways movement, x, but for
        // rotation it reverses the turns about y and z.
        AddMirrored(source.turn, {1, -1, -1}, key.turn);
        AddMirrored(source.move, {-1, 1, 1}, key.move);
        AddMirrored(source.scale, {1, 1, 1}, key.scale);
    }
    return resolved;
}

const std::vector<AnimationClip::Track>& AnimationClip::Tracks() const {
    // Built on the first call and kept, so changes to keys, length or loop after that have no
    // effect. Finish adds keys to the tracks and must not run on them twice.
    if (!tracks.empty() || keys.empty()) return tracks;
    const auto add = [this](float time, const Channel& values, Vector3 JointPose::*channel) {
        for (const auto& [joint, value] : values) {
            auto track = std::ranges::find_if(tracks, [&, &name = joint](const Track& known) {
                return known.joint == name && known.channel == channel;
            });
            // Takes the iterator that insert returns, since growing the vector can invalidate the
            // old one.
            if (track == tracks.end()) track = tracks.insert(track, {joint, channel});
            track->times.push_back(time);
            track->values.push_back(value);
        }
    };
    for (const Key& key : ResolvedKeys()) {
        add(key.time, key.turn, &JointPose::turn);
        add(key.time, key.move, &JointPose::move);
        add(key.time, key.scale, &JointPose::scale);
    }
    for (Track& track : tracks) Finish(track, length, loop);
    return tracks;
}

// Needs at least one key, which tracks built by Tracks() have. Times outside the keys hold the
// nearest end value.
Vector3 AnimationClip::Track::At(float time) const {
    if (time <= times.front()) return values.front();
    if (time >= times.back()) return values.back();
    size_t next = 1;
    while (times[next] < time) ++next;

    const float span = times[next] - times[next - 1];
    const float t = (time - times[next - 1]) / span, rest = 1 - t;
    // A cubic Hermite curve: the eased blend meets both values and the second term adds the
    // slopes, scaled by span because they are per second. From 0 to 10 with level slopes, t = 0.25
    // gives 10 * 0.0625 * 2.5 = 1.5625.
    return Math::Mix(values[next - 1], values[next], t * t * (3 - 2 * t)) +
           (slopes[next - 1] * rest - slopes[next] * t) * (t * rest * span);
}
