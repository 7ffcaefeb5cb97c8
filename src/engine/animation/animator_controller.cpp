/*
 * Binds the authored fields of a controller and its parts to their names, and attaches the rules
 * that hold between them. The animator counts on these rules: it uses state indices, blend clips
 * and first states without testing them again. Checks run from the inside out in scope, from one
 * state, to the names within one layer, to the declarations of the whole controller.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/content/fields.h"

void AnimatorController::State::Describe(Fields<State>& fields) {
    fields.Add("name", &State::name).NotEmpty();
    fields.Add("clip", &State::clip);
    fields.Add("blend", &State::blend);
    fields.Add("clips", &State::clips);
    // Progress has to grow, since events are looked for between an earlier and a later value.
    fields.Add("speed", &State::speed).Positive();
    fields.Check("blend", "goes with two or more clips", [](const State& state) {
        // A state has either `blend` with its `clips` or at most a single `clip`. Blending takes a
        // neighbouring pair and dereferences both, hence two or more clips and no null among them.
        if (state.blend.empty()) return state.clips.empty();
        return !state.clip && state.clips.size() >= 2 &&
               std::ranges::count(state.clips, nullptr, &Ref<AnimationClip>::Get) == 0;
    });
}

void AnimatorController::Transition::Describe(Fields<Transition>& fields) {
    fields.Add("to", &Transition::to).NotEmpty();
    fields.Add("from", &Transition::from);
    fields.Add("trigger", &Transition::trigger);
    fields.Add("equals", &Transition::equals);
    fields.Add("above", &Transition::above);
    fields.Add("below", &Transition::below);
    fields.Add("atEnd", &Transition::atEnd);
    fields.Add("restart", &Transition::restart);
    // At 0 the new state shows at once, without any mixing.
    fields.Add("fade", &Transition::fade).AtLeast(0);
}

void AnimatorController::StateLayer::Describe(Fields<StateLayer>& fields) {
    fields.Add("states", &StateLayer::states).NotEmpty();
    fields.Add("transitions", &StateLayer::transitions);
    fields.Check("transitions", "name a state that the layer lacks", [](const StateLayer& layer) {
        // An index of -1 must not reach the animator, which would use it to look up a state. An
        // empty `from` passes, as it stands for any state.
        const auto known = [&layer](const std::string& state) { return layer.IndexOf(state) >= 0; };
        return std::ranges::all_of(layer.transitions, [&known](const Transition& way) {
            return known(way.to) && std::ranges::all_of(way.from, known);
        });
    });
}

// Of two states with the same name the first is found, so a transition cannot reach the second.
int AnimatorController::StateLayer::IndexOf(const std::string& state) const {
    const auto found = std::ranges::find(states, state, &State::name);
    return found == states.end() ? -1 : found - states.begin();
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Add("parameters", &AnimatorController::parameters);
    fields.Add("triggers", &AnimatorController::triggers);
    fields.Add("layers", &AnimatorController::layers).NotEmpty();
    fields.Check("layers", "use a parameter or trigger that is not declared",
                 [](const AnimatorController& controller) { return controller.DeclaresAllItUses(); });
}

// The animator reads an undeclared parameter as 0 without complaint, so a misspelt name in a
// condition would be hard to notice there.
bool AnimatorController::DeclaresAllItUses() const {
    const auto lacks = [](const std::vector<std::string>& names, const std::string& name) {
        // An empty name means that the state has no blend or the transition no trigger.
        return !name.empty() && std::ranges::count(names, name) == 0;
    };
    for (const StateLayer& layer : layers) {
        for (const State& state : layer.states) {
            if (lacks(parameters, state.blend)) return false;
        }
        for (const Transition& way : layer.transitions) {
            if (lacks(triggers, way.trigger)) return false;
            for (const auto* conditions : {&way.equals, &way.above, &way.below}) {
                for (const auto& [name, value] : *conditions) {
                    if (lacks(parameters, name)) return false;
                }
            }
        }
    }
    return true;
}
