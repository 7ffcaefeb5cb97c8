#pragma once

#include <vector>

#include "world/enemies/bot.h"

/// A guard: it walks a circuit, and chases a player whom it sees and can reach.
class PoliceBot_VKT : public Bot_VKT<PoliceBot_VKT> {
public:
    static void Describe(Fields<PoliceBot_VKT>& fields);

    /// From now on it may chase.
    virtual void Ready() { isReady = true; }
    bool NeedChasePlayer() const;
    SceneObject& GetNextGuardPoint();

    float TimeChangeGuardPoint = 0;  ///< Game seconds that it stands at a point.
    float chaseSpeed = 5, patrolSpeed = 5;
    Vector3 PlayerPosition;  ///< On the navigation mesh.

protected:
    void Init() override;
    void Calculating() override;

    std::vector<Ref<SceneObject>> GuardPoints;  ///< The first is home.
    bool isReady = false;

private:
    void OnReplay();
    void CalculatePlayer();
    void UpdateLook();

    float sampleDistance = 0;  ///< How far from the mesh the player may be and still be chased.
    float TimeToCatch = 0;     ///< Game seconds of grace after a sighting.
    bool needLook = false;
    Ref<SceneObject> LookPoint, Head;  ///< The first is moved for the second to aim at.
    float lookSpeed = 5, lookDistance = 5, lookPosY = 5;
    bool defaultReady = true;
    Ref<AudioClip> CatchSound;  ///< For authors only.

    bool canMoveToPlayer = false;
    int guardIndex = -1;
};
