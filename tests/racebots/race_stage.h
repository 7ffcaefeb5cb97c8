#pragma once

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "racebots/agent_controller.h"
#include "racebots/jumper_bot.h"
#include "racebots/parkour_area.h"
#include "racebots/parkour_bot_manager.h"
#include "support/playground.h"
#include "world/flow/gameplay_manager.h"

/// The game with race areas that the test writes. No runner joins until the test makes one or switches the race on.
class RaceStage : public Playground {
protected:
    /// `chances` are those of every speed profile.
    void BootRace(const std::string& objects, const std::string& chances = "DieRatio: 0") {
        WriteContent("Datas/Race.yaml", fmt::format(R"(
entries:
  Names: {{record: NameDatas, Names: [Pip]}}
  Runners:
    {{record: ParkourBotConfig, reachTargetRange: 2.2, maxDie: 2, timeRevive: 1, timeWaitDisconnect: 0.5, gravity: 30,
     higherConfigs: [{{MoveSpeed: 7, {0}}}, {{MoveSpeed: 6, {0}}}], lowerConfigs: [{{MoveSpeed: 8, {0}}}]}}
)",
                                                    chances));
        Boot(objects);
        race().IsOn = false;
        AddWorldsAreas();
        // The little worlds of this stage leave their areas out of the room list.
        GameplayManager_VKT::OnInitMap.Subscribe(this, [](CheckPointManagerC_VKT&) { AddWorldsAreas(); });
        NPBot::ParkourBotManager::OnConnectNotify.Subscribe(
            this, [this](const std::string& name, bool joined) { notices.push_back((joined ? "+" : "-") + name); });
    }

    /// Areas along x = 100 that start every 30 m, each with 10 m of floor behind and before its start.
    static std::string Area(int number, const std::string& fields = "", const std::string& children = "") {
        return fmt::format(
            "- {{name: Area {}, at: [100, 0, {}], NavMeshSurface: {{access: Reserved}}, {}\n"
            "   children: [{{use: Kit/Course/Block, size: [6, 1, 20]}}, {}]}}\n",
            number, number * 30, fields.empty() ? "ParkourArea: {}, RaceCourse: {}," : fields + ",", children);
    }
    /// One that is a plain run to the next.
    static std::string Straight(int number, const std::string& children = "") {
        return Area(number, "ParkourArea: {}, RaceCourse: {steps: [{go: [0, 0, 15]}, {go: [0, 0, 30]}]}",
                    "{use: Kit/Course/Block, at: [0, 0, 15], size: [6, 1, 10]}, " + children);
    }

    static void AddWorldsAreas() {
        for (NPBot::ParkourArea* area : Scene::FindAll<NPBot::ParkourArea>()) areas().AddArea(*area);
    }
    static std::string Straights(int count) {
        std::string all;
        for (int number = 0; number < count; ++number) all += Straight(number);
        return all;
    }
    static NPBot::ParkourBotManager& race() { return *NPBot::ParkourBotManager::Ins(); }
    static NPBot::ParkourAreaManager& areas() { return *NPBot::ParkourAreaManager::Ins(); }
    /// Empty for one in the pool, which has given back its model.
    static std::string Pose(const NPBot::ParkourBot& bot) {
        const Animator* animator = bot.Object().GetInChildren<Animator>(true);
        return animator ? animator->StateName() : "";
    }

    std::vector<std::string> notices;
};
