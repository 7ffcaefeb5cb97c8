#pragma once

#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "racebots/race_data.h"

class NavMeshLink;
class NavMeshObstacle;
class NavMeshSurface;

namespace NPBot {

class AreaPointGroup;
class ParkourBot;

/// One stage of the race. The navigation parts that it lists are on while a runner needs them.
class ParkourArea : public Component {
public:
    static constexpr std::string_view SuicideGroupName = "SuicidePoints", AreaPointGroupName = "AreaPointGroup";

    static void Describe(Fields<ParkourArea>& fields);

    void EnableNavmesh(bool enable);
    void Connect(ParkourBot& bot);
    void Disconnect(ParkourBot& bot);

    Ref<AreaPointGroup> FirstPointGroup;
    bool Skip = false;       ///< Runners pass it over.
    bool EndsEarly = false;  ///< Its groups cover only its first stretch, and runners pass the rest over.
    int Index = 0;

private:
    void OnStart() override;

    bool alwayActive = false;
    std::vector<Ref<NavMeshLink>> links;
    std::vector<Ref<NavMeshObstacle>> obstacles;
    std::vector<Ref<NavMeshSurface>> surfaces;
    float minFrontDistance = 6;
    bool drawGizmos = false;
    Ref<SceneObject> bakeGroup;  ///< Colliders that only shape the mesh.

    std::vector<Ref<ParkourBot>> connectedBots;
};

/// Maps stages to the loaded world's areas. Those of a world that is gone count as none.
class ParkourAreaManager : public LumoExtension::Singleton<ParkourAreaManager> {
public:
    static void Describe(Fields<ParkourAreaManager>& fields);

    const std::vector<Ref<ParkourArea>>& Areas() const;
    int TotalArea() const { return std::ssize(Areas()); }
    int LastAreaIndex() const { return TotalArea() + FirstAreaIndex - 1; }
    /// The place in the list that is nearest to a stage.
    int GetNewIndex(int index) const;
    /// None only while there are no areas.
    ParkourArea* GetArea(int index) const;

    /// The start may lie before the first area.
    AreaIndex CalculateIndex(int playerStage, const BotStartConfig& startConfig) const;
    AreaIndex ClampIndex(AreaIndex index) const;
    /// The first area of the range that a runner does not pass over, where it appears; none if it passes over all.
    ParkourArea* FirstRun(AreaIndex index) const;
    AreaIndex TestFullIndex() const { return {FirstAreaIndex, LastAreaIndex()}; }

    void ClearAreas() { areas.clear(); }
    void AddArea(ParkourArea& area) { areas.push_back(&area); }
    void SetArea(std::vector<Ref<ParkourArea>> list) { areas = std::move(list); }

    int FirstAreaIndex = 0;  ///< The stage of the first area.

private:
    void OnStart() override;

    mutable std::vector<Ref<ParkourArea>> areas;
};

}  // namespace NPBot

/// Lists areas for a world's author.
class PrisonParkourArea_VKT : public Component {
public:
    static void Describe(Fields<PrisonParkourArea_VKT>& fields);

private:
    std::vector<Ref<NPBot::ParkourArea>> areas;
};
