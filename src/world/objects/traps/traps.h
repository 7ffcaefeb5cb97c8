#pragma once

#include <string>
#include <vector>

#include "player/player_triggers.h"
#include "world/objects/feedback.h"
#include "world/objects/traps/player_trigger.h"

class Renderer;

/// A hazard that takes a hit point, and goes on acting for as long as the player is in it.
class TrapC_VKT : public PlayerTriggerC_VKT, public IPlayerStayTrigger_VKT {
public:
    static void Describe(Fields<TrapC_VKT>& fields);

    void OnPlayerStay(Player_VKT& player) override { TryKillPlayer(player); }

private:
    void OnCreate() override;
    void OnTriggerPlayerEnter(Player_VKT& player) override { TryKillPlayer(player); }
    void TryKillPlayer(Player_VKT& player);
    void KillPlayer(Player_VKT& player);
    void DoEffect(const Player_VKT& player);
    void OnPlayerRevive();

    Feedback::Effect effect;
    Ref<AudioClip> effectSound;
    bool spawnEffectAtPlayer = false;
    bool disapearAfterAffect = false;
    bool trackEvent = false;
    bool canRevive = false;  ///< Otherwise a shield is offered first, and the death is final.
    std::string stringEventName;
    std::string TrapName;
};

/// A hazard that shows itself only as it strikes. It offers no shield.
class HiddenTrapC : public PlayerTriggerC_VKT {
public:
    static void Describe(Fields<HiddenTrapC>& fields);

private:
    void OnStart() override;
    void OnTriggerPlayerEnter(Player_VKT& player) override;

    bool isActive = false;
    Ref<SceneObject> effect;
    std::string HiddenTrapName;
};

/// Blinks its renderers and its collider. The harm is left to a hazard on the same object.
class LaserTrapC : public Component {
public:
    static void Describe(Fields<LaserTrapC>& fields);

    void SetAlpha(float alpha);
    void EnableRender(bool on);

private:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(IECycle()); }
    void OnDisable() override { StopAllRoutines(); }
    Routine IECycle();
    Routine LerpTransparencyOverTime(float startAlpha, float endAlpha, float duration);

    float timeDelay = 0, timeHidden = 0, timeStay = 0, timeFadeIn = 0, timeFadeOut = 0;  ///< Game seconds.
    std::vector<Ref<Renderer>> _renderers;
    Ref<Collider> _collider;
};
