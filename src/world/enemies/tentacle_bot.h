#pragma once

#include "world/enemies/bot.h"
#include "world/objects/feedback.h"

/// Rooted to its spot, it kills whoever it sees within its range, shield or not. Its strikes are only for show.
class TentacleBot : public Bot_VKT<TentacleBot> {
public:
    static void Describe(Fields<TentacleBot>& fields);

private:
    friend class ChaseStateTentacle_VKT;

    void Init() override;
    void Calculating() override {}
    /// The warning now, and the strike itself a moment later.
    void Strike(Callback onStart);

    Feedback::Effect startVFX;
    Ref<SceneObject> point;  ///< Of the warning and the sound.
    float timeExplode = 3;   ///< The most game seconds between strikes.
    Ref<AudioClip> explodeSound;
};

class IdleStateTentacle_VKT : public BaseState<TentacleBot> {
    void HandleLogic() override;
};

class ChaseStateTentacle_VKT : public BaseState<TentacleBot> {
    void Enter() override;
    void HandleLogic() override;

    Ref<Player_VKT> chasePlayer;
    double timeStart = 0;
};
