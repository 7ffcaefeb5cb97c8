/*
 * Keeps the areas of a world and translates stages, which count through the race, into places in
 * the area list. An area's navigation parts are switched on by its first connected runner and off
 * when its last one leaves. The manager subtracts FirstAreaIndex from a stage and clamps the
 * result, so stages beyond either end fall on the first or last area. Runners use GetArea for the
 * stage they are in and for the one after it.
 */
#include "racebots/parkour_area.h"

#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_parts.h"
#include "framework/core/list_extension.h"
#include "racebots/area_parts.h"
#include "racebots/parkour_bot.h"
#include "racebots/race_course.h"

namespace NPBot {

void ParkourArea::Describe(Fields<ParkourArea>& fields) {
    fields.Add("alwayActive", &ParkourArea::alwayActive);
    fields.Add("FirstPointGroup", &ParkourArea::FirstPointGroup);
    fields.Add("links", &ParkourArea::links);
    fields.Add("obstacles", &ParkourArea::obstacles);
    fields.Add("surfaces", &ParkourArea::surfaces);
    fields.Add("minFrontDistance", &ParkourArea::minFrontDistance);
    fields.Add("drawGizmos", &ParkourArea::drawGizmos);
    fields.Add("bakeGroup", &ParkourArea::bakeGroup);
    fields.Add("Skip", &ParkourArea::Skip);
    fields.Add("EndsEarly", &ParkourArea::EndsEarly);
    fields.Check("FirstPointGroup", "is needed unless a RaceCourse makes it, and only then",
                 [](const ParkourArea& self) { return !self.FirstPointGroup != !self.Object().Get<RaceCourse>(); });
}

void ParkourArea::OnStart() {
    EnableNavmesh(false);
    if (bakeGroup) bakeGroup->SetActive(false);
}

void ParkourArea::EnableNavmesh(bool enable) {
    // An area marked alwayActive stays on even when asked to switch off.
    enable = enable || alwayActive;
    for (NavMeshLink* link : links) link->SetEnabled(enable);
    for (NavMeshObstacle* obstacle : obstacles) obstacle->SetEnabled(enable);
    for (NavMeshSurface* surface : surfaces) surface->SetEnabled(enable);
}

void ParkourArea::Connect(ParkourBot& bot) {
    // A runner connects to an area while heading for it and again on arrival; listing it twice is
    // avoided here.
    if (std::ranges::find(connectedBots, &bot, &Ref<ParkourBot>::Get) == connectedBots.end())
        connectedBots.push_back(&bot);
    EnableNavmesh(true);
}

void ParkourArea::Disconnect(ParkourBot& bot) {
    std::erase_if(connectedBots, [&](const ParkourBot* connected) { return connected == &bot; });
    if (connectedBots.empty()) EnableNavmesh(false);
}

void ParkourAreaManager::Describe(Fields<ParkourAreaManager>& fields) {
    fields.Add("areas", &ParkourAreaManager::areas);
    fields.Add("FirstAreaIndex", &ParkourAreaManager::FirstAreaIndex);
}

void ParkourAreaManager::OnStart() {
    for (int index = 0; ParkourArea * area : Areas()) area->Index = index++;
}

const std::vector<Ref<ParkourArea>>& ParkourAreaManager::Areas() const {
    // Destroyed areas leave empty references, which are dropped at each access, so callers can
    // dereference what they get.
    std::erase_if(areas, [](const Ref<ParkourArea>& area) { return !area; });
    return areas;
}

int ParkourAreaManager::GetNewIndex(int index) const {
    // With FirstAreaIndex 3 and five areas, stage 1 gives 0, stage 5 gives 2 and stage 12 gives 4.
    // An empty list gives 0, since the lower bound is applied last.
    return std::max(0, std::min(index - FirstAreaIndex, TotalArea() - 1));
}

ParkourArea* ParkourAreaManager::GetArea(int index) const {
    return LumoExtension::ListExtension::GetElementClamp(Areas(), GetNewIndex(index));
}

AreaIndex ParkourAreaManager::CalculateIndex(int playerStage, const BotStartConfig& startConfig) const {
    int start = playerStage + startConfig.StageOffset;
    if (start <= FirstAreaIndex) start = FirstAreaIndex + startConfig.MinStage;
    const int end = start + startConfig.TotalStage, last = LastAreaIndex();
    // With ten areas from stage 0, offset -1 and a total of 3, a player at stage 5 gets 4 to 7. At
    // stage 8 the end would be 10, past the last stage 9, so the range becomes 5 to 9.
    if (end > last) return {last + startConfig.StageOffset - startConfig.TotalStage, last};
    return {start, end};
}

ParkourArea* ParkourAreaManager::FirstRun(AreaIndex index) const {
    // The end is exclusive, as it is for the runners themselves.
    for (int stage = index.Start; stage < index.End; ++stage) {
        if (ParkourArea* area = GetArea(stage); area && !area->Skip) return area;
    }
    return nullptr;
}

AreaIndex ParkourAreaManager::ClampIndex(AreaIndex index) const {
    return {std::max(FirstAreaIndex, index.Start), std::min(index.End, LastAreaIndex())};
}

}  // namespace NPBot

void PrisonParkourArea_VKT::Describe(Fields<PrisonParkourArea_VKT>& fields) {
    fields.Add("areas", &PrisonParkourArea_VKT::areas);
}
