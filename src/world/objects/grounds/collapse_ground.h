/*
 * Declares a ground whose landing, standing and trigger contacts all lead to one PlayerEnter, so
 * each kind can start the fall. It keeps handles to the pending shake and the pending respawn, so
 * that both can be cancelled.
 */
#pragma once

#include "engine/tween/tween.h"
#include "player/player_triggers.h"
#include "world/objects/traps/player_trigger.h"

class AudioClip;
class Toggler_VKT;

/// A ground that gives way under the player, by opening a toggler.
class CollapseGround_VKT : public PlayerTriggerC_VKT, public IGroundObject_VKT {
public:
    static void Describe(Fields<CollapseGround_VKT>& fields);

    void OnPlayerLanded(Player_VKT&) override { PlayerEnter(); }
    void OnPlayerStanding(Player_VKT&) override { PlayerEnter(); }
    bool IsSkipPlayerLanded(Player_VKT&) override { return false; }

    void Collapse();
    void Respawn();

private:
    void OnStart() override;
    void OnTriggerPlayerEnter(Player_VKT&) override { PlayerEnter(); }
    void PlayerEnter();

    Ref<Toggler_VKT> toggler;
    // When this is false, the ground stays open until a replay or a direct call to Respawn.
    bool autoRespawn = true;
    float timeRespawn = 4;  ///< Real seconds.
    bool shakeBeforeCollapse = false;
    float timeShake = 1;  ///< Game seconds.
    float shakeStrength = 0.3f;
    int vibrato = 20;
    Ref<AudioClip> collapseSound;

    Tween shakeTween, respawnTween;
    // Set from the first contact, so already during the shake, until Respawn.
    bool isCollapsed = false;
};

// Authors' markers, with no behaviour.
class CollapseTrigger_VKT : public Component {};
class DisableTrigger_VKT : public Component {};
