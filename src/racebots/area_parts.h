#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace NPBot {

enum class SuicideType { Fall, Crash };

/// Where a runner may stage a mistake.
class BotSuicidePoint : public Component {
public:
    static void Describe(Fields<BotSuicidePoint>& fields);

    NPBot::SuicideType SuicideType = SuicideType::Fall;
    float CrashDistance = 0.5f;  ///< How far a crashing runner goes on.
};

/// A stop on the way through an area. A runner heads for any one of its points.
class AreaPointGroup : public Component {
public:
    static constexpr std::string_view AreaPointTag = "AreaPoint";

    static void Describe(Fields<AreaPointGroup>& fields);

    bool HasNext() const { return !NextGroups.empty(); }
    AreaPointGroup* GetRandomNextGroup() const;
    SceneObject* GetRandomPoint() const;
    std::vector<Ref<BotSuicidePoint>> GetValidSuicidePoints(Vector3 target, Vector3 direction,
                                                            float minFrontDistance) const;
    /// Whether `position` lies more than that far ahead of `target`.
    static bool IsFrontOf(Vector3 position, Vector3 target, Vector3 direction, float minFrontDistance);

    void OnDrawMarkers() override;

    std::vector<Ref<SceneObject>> Points;
    std::vector<Ref<AreaPointGroup>> NextGroups;      ///< Empty for an area's last group.
    std::vector<Ref<BotSuicidePoint>> SuicidePoints;  ///< Those on the way here.
};

/// A trigger that makes runners sprint.
class BotBoostSpeed : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Sits on a navigation link, and raises the jump over it.
class OffMeshLinkExtension : public Component {
public:
    static void Describe(Fields<OffMeshLinkExtension>& fields);

    float BonusForce = 0;  ///< Metres.
};

/// Sits on a navigation link that leads under something low.
class CrouchLink : public Component {};

// Authors' markers, with no behaviour.
class AreaEditorObject : public Component {};
class NM_Link_Placer : public Component {};

}  // namespace NPBot
