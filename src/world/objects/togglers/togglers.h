#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "world/objects/items/transform_configs.h"

class AudioClip;
class ParticleSystem;
namespace LumoExtension::Animation {
class LoopingAnim;
}

/// A switch, open or closed, that other level objects drive. Its owner gives it its first state.
class Toggler_VKT : public Component {
public:
    static void Describe(Fields<Toggler_VKT>& fields);

    /// At once, without a sound.
    virtual void SetState(bool isOpen) = 0;
    /// `finish` runs when it is done: at once, unless its kind takes time.
    virtual void Open(Callback finish = {});
    virtual void Close(Callback finish = {});

private:
    void OpenOnEvent() { Open(); }
    void CloseOnEvent() { Close(); }
};

/// Opens them all. `finish` runs when the last is done, and so never for none.
void OpenTogglers(const std::vector<Ref<Toggler_VKT>>& togglers, Callback finish);

/// Its own object is active while it is open.
class ActiveToggler_VKT : public Toggler_VKT {
public:
    static void Describe(Fields<ActiveToggler_VKT>& fields);

    void SetState(bool isOpen) override;

private:
    bool reverse = false;
};

/// An animation plays while it is open. `finish` runs before the change.
class AnimationToggler_VKT : public Toggler_VKT {
public:
    static void Describe(Fields<AnimationToggler_VKT>& fields);

    void SetState(bool isOpen) override;
    void Open(Callback finish = {}) override;
    void Close(Callback finish = {}) override;

private:
    Ref<LumoExtension::Animation::LoopingAnim> anim;
    bool reverse = false;
};

/// Shows one object while it is open, and another while it is closed.
class GroupToggler_VKT : public Toggler_VKT {
public:
    static void Describe(Fields<GroupToggler_VKT>& fields);

    void SetState(bool isOpen) override;

private:
    Ref<SceneObject> onGroup;
    Ref<ParticleSystem> part;  ///< Played at every change, if there is an `onGroup`.
    Ref<SceneObject> offGroup;
};

/// Moves an object between two placements. The last call wins, and an overtaken one never finishes.
class TransformToggler_VKT : public Toggler_VKT {
public:
    static void Describe(Fields<TransformToggler_VKT>& fields);

    void SetState(bool isOpen) override;
    void Open(Callback finish = {}) override { MoveTo(openConfig, openSound, std::move(finish)); }
    void Close(Callback finish = {}) override { MoveTo(closeConfig, closeSound, std::move(finish)); }
    void SetConfig(const TransformConfigs& config) { config.ApplyTo(*main); }

private:
    std::string toggleID() const { return "toggle_" + std::to_string(InstanceId()); }
    void MoveTo(const TransformConfigs& config, AudioClip* sound, Callback finish);

    Ref<SceneObject> main;
    float timeOpen = 0;         ///< Game seconds.
    bool setSpeedBase = false;  ///< For the move alone, `timeOpen` is a speed.
    Ease ease = Ease::Linear;
    TransformConfigs closeConfig, openConfig;
    Ref<AudioClip> openSound, closeSound;
};

/// Drives several togglers as one.
class TogglerGroup_VKT : public Component {
public:
    static void Describe(Fields<TogglerGroup_VKT>& fields);

    bool IsEmpty() const { return toggles.empty(); }
    void SetState(bool state);
    void Open(Callback finish = {}) { OpenTogglers(toggles, std::move(finish)); }

private:
    void OpenOnEvent() { Open(); }

    std::vector<Ref<Toggler_VKT>> toggles;
};
