/*
 * Defines what an object looks like when visible and when hidden, and the components that tween
 * between the two. `BaseGraphicAnim` is the face that `GUIAnim` drives, `GraphicAnim` holds one
 * set of values per state and picks between them, and the classes derived from it apply and tween
 * one property each. Calls come in through `PlayAnimation` or `SetState`, and both write values
 * through `ApplyConfigs`.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas_element.h"

namespace LumoExtension::Animation {

enum class GraphicState { Visible, Hidden };

struct GraphicAnimConfigs {
    static void Describe(Fields<GraphicAnimConfigs>& fields);

    ::Ease Ease = ::Ease::Unset;
    float TimeDo = 0.5f;  ///< Real seconds.
};

struct GraphicFadeConfig : GraphicAnimConfigs {
    static void Describe(Fields<GraphicFadeConfig>& fields);

    float Alpha = 0;
};

struct MoveConfigs : GraphicAnimConfigs {
    static void Describe(Fields<MoveConfigs>& fields);

    Vector2 AnchorPosition;
};

struct ScaleConfigs : GraphicAnimConfigs {
    static void Describe(Fields<ScaleConfigs>& fields);

    Vector3 Scale;
};

/// Shows or hides its object with a tween on real time.
class BaseGraphicAnim : public Component {
public:
    static void Describe(Fields<BaseGraphicAnim>& fields);

    /// Always starts from the opposite state.
    virtual void PlayAnimation(GraphicState state, Callback finish = {}) = 0;
    /// The `finish` of the running animation never comes.
    virtual void KillAnimation() = 0;
    virtual void SetState(GraphicState state) = 0;

    // Read once, when a `GUIAnim` on this object or above it is created; with it off, that one
    // leaves this animation alone.
    bool ControlByGUIAnim = true;

protected:
    bool mustWait = true;  ///< When off, a `GraphicScale` reports as it starts.
};

template <class T>
class GraphicAnim : public BaseGraphicAnim {
public:
    static void Describe(Fields<GraphicAnim>& fields) {
        // `template` is needed because the type of `fields` depends on `T`.
        fields.template Inherit<BaseGraphicAnim>();
        fields.Add("delayPlay", &GraphicAnim::delayPlay).AtLeast(0);
        fields.Add("visibleConfigs", &GraphicAnim::visibleConfigs);
        fields.Add("hiddenConfigs", &GraphicAnim::hiddenConfigs);
    }

    // Does not stop a running tween, which would write over these values, so call `KillAnimation`
    // first as `GUIAnim` does.
    void SetState(GraphicState state) override { ApplyConfigs(GetConfigs(state)); }

protected:
    const T& GetConfigs(GraphicState state) const {
        return state == GraphicState::Visible ? visibleConfigs : hiddenConfigs;
    }
    // The start of a run: with alpha 0 hidden and 1 visible, showing sets 0 and then fades to 1.
    const T& GetOpositeConfigs(GraphicState state) const {
        return state == GraphicState::Visible ? hiddenConfigs : visibleConfigs;
    }
    virtual void ApplyConfigs(const T& configs) = 0;

    float delayPlay = 0;  ///< Real seconds. A fade does not wait.

private:
    T visibleConfigs, hiddenConfigs;
};

class GraphicFade : public GraphicAnim<GraphicFadeConfig> {
public:
    static void Describe(Fields<GraphicFade>& fields);

    void PlayAnimation(GraphicState state, Callback finish = {}) override;
    void KillAnimation() override { doingTween.Kill(); }

private:
    void ApplyConfigs(const GraphicFadeConfig& configs) override;

    // Empty until the first `ApplyConfigs`.
    Ref<CanvasGroup> group;
    Tween doingTween;
};

class GraphicMove : public GraphicAnim<MoveConfigs> {
public:
    static void Describe(Fields<GraphicMove>& fields);

    void PlayAnimation(GraphicState state, Callback finish = {}) override;
    void KillAnimation() override { moveTween.Kill(); }

private:
    void ApplyConfigs(const MoveConfigs& configs) override;

    Ref<RectTransform> target;
    // First the delay, then the move itself, so a kill in either phase ends the run.
    Tween moveTween;
};

class GraphicScale : public GraphicAnim<ScaleConfigs> {
public:
    void PlayAnimation(GraphicState state, Callback finish = {}) override;
    void KillAnimation() override { doingTween.Kill(); }

private:
    void ApplyConfigs(const ScaleConfigs& configs) override;

    Tween doingTween;
};

}  // namespace LumoExtension::Animation
