/*
 * Steps the enabled animators whenever the Animators phase runs, and turns their controllers'
 * states into joint movements. Each layer first picks its state, then plays it into the one `pose`
 * that the layers share, so a later layer overwrites the channels it animates. `Show` then mixes
 * in a fading older pose and moves the scene objects. An index means the same joint in
 * `jointNames`, `joints` and `pose`, which grow together when a clip is first met.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

/// Advances the enabled animators, in the order they were first enabled.
class AnimatorPlayer : public Referable {
public:
    AnimatorPlayer() { Engine::Current().On(Phase::Animators).Subscribe(this, &AnimatorPlayer::Advance); }

    std::vector<Ref<Animator>> animators;

private:
    void Advance() {
        std::erase(animators, nullptr);
        // By index, because a clip event raised in here may enable another animator, which appends
        // to this list while it is being walked.
        for (size_t i = 0; i < animators.size(); ++i) {
            if (animators[i]->IsActiveAndEnabled()) animators[i]->Advance();
        }
    }
};

namespace {

JointPose Mix(const JointPose& from, const JointPose& to, float t) {
    return {Math::Mix(from.turn, to.turn, t), Math::Mix(from.move, to.move, t), Math::Mix(from.scale, to.scale, t)};
}

// `from` is excluded, so that an event on the border of two steps fires in the first alone; a
// state just entered includes it, for events at 0. A looping step from 0.9 to 1.3 passes 0.25,
// since floor(0.65) is 0 and floor(1.05) is 1.
bool Passes(float moment, float from, float to, bool loop, bool fromIncluded) {
    if (fromIncluded && moment == from) return true;
    return loop ? std::floor(to - moment) > std::floor(from - moment) : from < moment && moment <= to;
}

}  // namespace

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("controller", &Animator::controller).Required();
    fields.Add("unscaledTime", &Animator::unscaledTime);
}

void Animator::SetFloat(std::string_view parameter, float value) {
    const std::vector<std::string>& names = controller->parameters;
    values.resize(names.size());
    if (const auto found = std::ranges::find(names, parameter); found != names.end())
        values[found - names.begin()] = value;
}

float Animator::GetFloat(std::string_view parameter) const {
    const size_t index = std::ranges::find(controller->parameters, parameter) - controller->parameters.begin();
    return index < values.size() ? values[index] : 0;
}

const std::string& Animator::StateName(size_t layer) const {
    return controller->layers.at(layer).states[layer < layers.size() ? layers[layer].state : 0].name;
}

void Animator::OnEnable() {
    layers.assign(controller->layers.size(), {});
    // The player keeps disabled animators in its list, so enabling one again must not add a second
    // entry.
    if (!std::exchange(enlisted, true)) Subsystem<AnimatorPlayer>().animators.push_back(this);
}

void Animator::OnDisable() {
    values.clear();
    raised.clear();
    fadeLeft = 0;
}

void Animator::Advance() {
    const float seconds = unscaledTime ? Time::RealDelta() : Time::Delta();
    std::vector<const std::string*> passed;
    pose.assign(joints.size(), {});
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        FollowTransitions(layer);
        Play(layer, seconds, passed);
    }
    // After all layers, so that one trigger can move several of them, and before the events, so
    // that a trigger set by a handler lasts into the next step.
    raised.clear();
    Show(seconds);
    for (const std::string* name : passed) OnClipEvent.Raise(*name);
}

void Animator::FollowTransitions(size_t layer) {
    const AnimatorController::StateLayer& authored = controller->layers[layer];
    const std::string& state = StateName(layer);
    for (const Transition& way : authored.transitions) {
        if (!Holds(way, layers[layer], state)) continue;
        if (way.to == state && !way.restart) return;
        layers[layer] = {authored.IndexOf(way.to)};
        // One fade serves all layers. It starts from `shown`, which may itself be half faded, so
        // that interrupting a fade causes no jump. A joint turned by 350 degrees fades from -10.
        fadeLeft = fadeLength = way.fade;
        fadingFrom = shown;
        // A flip ends a whole turn from where it began, and must not unwind.
        for (JointPose& joint : fadingFrom) joint.turn -= 360.0f * glm::round(joint.turn / 360.0f);
        return;
    }
}

// Conditions left empty count as met. Once a state has played through, its progress stays at 1 or
// more until it is entered anew, so `atEnd` goes on holding for a loop.
bool Animator::Holds(const Transition& way, const Playing& playing, const std::string& state) const {
    if (way.atEnd && playing.progress < 1) return false;
    if (!way.trigger.empty() && !std::ranges::count(raised, way.trigger)) return false;
    if (!way.from.empty() && !std::ranges::count(way.from, state)) return false;
    const auto all = [this](const std::map<std::string, float>& conditions, auto compare) {
        return std::ranges::all_of(conditions,
                                   [&](const auto& limit) { return compare(GetFloat(limit.first), limit.second); });
    };
    return all(way.equals, std::equal_to{}) && all(way.above, std::greater{}) && all(way.below, std::less{});
}

void Animator::Play(size_t layer, float seconds, std::vector<const std::string*>& passed) {
    Playing& playing = layers[layer];
    const AnimatorController::State& state = controller->layers[layer].states[playing.state];
    const AnimationClip* first = state.clip;
    const AnimationClip* second = first;
    float share = 0;
    if (!state.blend.empty()) {
        // With three clips, a parameter of 0.75 gives 1.5: clips 1 and 2, half each. At 1 the
        // index is held to the last pair and `share` becomes 1.
        const float along = Math::Clamp01(GetFloat(state.blend)) * (state.clips.size() - 1);
        const size_t index = std::min<size_t>(along, state.clips.size() - 2);
        first = state.clips[index];
        second = state.clips[index + 1];
        share = along - index;
    }
    // Leaves the earlier layers' pose alone, and lets an `atEnd` transition go on in the next
    // step.
    if (!first) {
        playing.progress = 1;
        return;
    }

    const AnimationClip& leading = share < 0.5f ? *first : *second;
    const float from = playing.progress;
    // Both clips share one progress, at a rate between theirs: lengths of 1 s and 0.5 s, mixed
    // evenly, give 1.5 plays a second.
    const float to = from + seconds * state.speed * Math::Mix(1 / first->length, 1 / second->length, share);
    for (const AnimationClip::NamedMoment& event : leading.events) {
        if (Passes(event.time / leading.length, from, to, leading.loop, playing.justEntered))
            passed.push_back(&event.name);
    }
    // Kept below 2, so that an endless loop loses no precision and still counts as played through.
    playing = {playing.state, to < 2 ? to : 1 + glm::fract(to), false};

    // Both clips need their joints before `pose` is copied: met later, the second could use
    // indices that `blended` does not have.
    JointsOf(*first);
    JointsOf(*second);
    if (share > 0.999f) return Sample(*second, playing.progress, pose);
    if (share < 0.001f) return Sample(*first, playing.progress, pose);
    blended = pose;
    Sample(*first, playing.progress, pose);
    Sample(*second, playing.progress, blended);
    for (size_t i = 0; i < pose.size(); ++i) pose[i] = Mix(pose[i], blended[i], share);
}

void Animator::Sample(const AnimationClip& clip, float progress, std::vector<JointPose>& into) {
    const float time = (clip.loop ? glm::fract(progress) : std::min(progress, 1.0f)) * clip.length;
    const std::vector<size_t>& targets = JointsOf(clip);
    const std::vector<AnimationClip::Track>& tracks = clip.Tracks();
    for (size_t i = 0; i < tracks.size(); ++i) into[targets[i]].*tracks[i].channel = tracks[i].At(time);
}

const std::vector<size_t>& Animator::JointsOf(const AnimationClip& clip) {
    const auto [entry, isNew] = jointsOfTracks.try_emplace(&clip);
    if (!isNew) return entry->second;
    for (const AnimationClip::Track& track : clip.Tracks()) {
        // An unknown name gives the size of the list, which is the very index that the joint added
        // below will get.
        entry->second.push_back(std::ranges::find(jointNames, track.joint) - jointNames.begin());
        if (entry->second.back() < joints.size()) continue;
        SceneObject* object = Object().Find(track.joint);
        jointNames.push_back(track.joint);
        // The rest pose is read before this animator first moves the object, as its poses are laid
        // on top of it. A missing object keeps an empty slot, which `Show` skips.
        joints.push_back(object ? Joint{object, object->LocalPosition(), object->LocalScale(), object->LocalRotation()}
                                : Joint{});
    }
    pose.resize(joints.size());
    return entry->second;
}

void Animator::Show(float seconds) {
    shown = pose;
    fadeLeft = std::max(fadeLeft - seconds, 0.0f);
    if (fadeLeft > 0) {
        // Joints met since the fade began have no old pose yet.
        fadingFrom.resize(pose.size());
        // The eased weight of the old pose: 0.5 at half time, about 0.16 with a quarter left.
        const float old = glm::smoothstep(0.0f, 1.0f, fadeLeft / fadeLength);
        for (size_t i = 0; i < pose.size(); ++i) shown[i] = Mix(pose[i], fadingFrom[i], old);
    }
    for (size_t i = 0; i < joints.size(); ++i) {
        SceneObject* object = joints[i].object;
        if (!object) continue;
        object->SetLocalPosition(joints[i].restPosition + shown[i].move);
        object->SetLocalRotation(joints[i].restRotation * Math::Euler(shown[i].turn));
        object->SetLocalScale(joints[i].restScale * shown[i].scale);
    }
}
