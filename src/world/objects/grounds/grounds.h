#pragma once

#include <string>

#include "player/player_triggers.h"
#include "world/objects/feedback.h"

/// A link of a chain. While it is armed, the player's arrival switches its target off and arms the next link.
class DisableObjectGround_VKT : public Component, public IGroundObject_VKT {
public:
    static void Describe(Fields<DisableObjectGround_VKT>& fields);

    void OnPlayerLanded(Player_VKT&) override { Disable(); }
    void OnPlayerStanding(Player_VKT&) override { Disable(); }
    bool IsSkipPlayerLanded(Player_VKT&) override { return false; }

    bool IsActivated() const { return isActivated; }
    /// One without a target or a next link is never armed.
    void Active(bool active);

private:
    void OnStart() override { Active(defaultActive); }
    void Disable();

    Ref<SceneObject> target;
    Ref<DisableObjectGround_VKT> nextGround;
    Ref<SceneObject> effect;  ///< Shown while it is armed.
    bool defaultActive = false;
    bool isActivated = false;
};

/// Gone for good at the first touch.
class DisapearGround_VKT : public Component, public IGroundObject_VKT {
public:
    static void Describe(Fields<DisapearGround_VKT>& fields);

    void OnPlayerLanded(Player_VKT&) override { Disapear(); }
    void OnPlayerStanding(Player_VKT&) override { Disapear(); }
    bool IsSkipPlayerLanded(Player_VKT&) override { return true; }

private:
    void Disapear();

    Feedback::Effect disapearEffect;
    Ref<AudioClip> sound;
};

/// Kills whatever the shield, and allows no revive.
class TrapGround_VKT : public Component, public IGroundObject_VKT {
public:
    static void Describe(Fields<TrapGround_VKT>& fields);

    void OnPlayerLanded(Player_VKT& player) override;
    void OnPlayerStanding(Player_VKT& player) override;
    bool IsSkipPlayerLanded(Player_VKT&) override { return true; }

private:
    std::string TrapGroundName;
};

/// Something for the monster to smash.
class BreakableObject_VKT : public Component {
public:
    static void Describe(Fields<BreakableObject_VKT>& fields);

    void Break();
    /// Without sound or effect, for one that was broken earlier.
    void SetBreak() { Object().SetActive(false); }

private:
    Feedback::Effect effect;
    Ref<AudioClip> breakSound;
    Ref<SceneObject> effectPoint;
};

/// Takes back the promise that its object never moves.
class DisableStatic_VKT : public Component {
    void OnStart() override { Object().SetStatic(false); }
};
