/*
 * Tops up a list of pooled runners by at most one per frame, and turns that list plus the player's
 * profile into a ranking. Each frame asks whether a runner may join, picks a range of areas for it
 * and connects it. Once a runner is back in the pool it calls back here, which takes it off the
 * list and resets the delay for the next. Nobody joins before a player profile has been handed
 * over and the area manager counts at least one area.
 */
#include "racebots/parkour_bot_manager.h"

#include "engine/content/fields.h"
#include "engine/platform/input.h"
#include "framework/core/list_extension.h"
#include "racebots/in_view.h"
#include "racebots/parkour_area.h"
#include "racebots/parkour_bot.h"

using namespace LumoExtension;

namespace NPBot {

void ParkourBotManager::Describe(Fields<ParkourBotManager>& fields) {
    fields.Add("NameDatas", &ParkourBotManager::NameDatas).Required();
    fields.Add("botPrefab", &ParkourBotManager::botPrefab).Required();
    fields.Add("minBotNum", &ParkourBotManager::minBotNum).AtLeast(0);
    fields.Add("maxBotNum", &ParkourBotManager::maxBotNum).AtLeast(0);
    fields.Add("startConfigs", &ParkourBotManager::startConfigs).NotEmpty();
    fields.Add("createDelayer", &ParkourBotManager::createDelayer);
    fields.Add("test", &ParkourBotManager::test);
    fields.Add("testType", &ParkourBotManager::testType);
    fields.Add("testFull", &ParkourBotManager::testFull);
    fields.Add("testIndex", &ParkourBotManager::testIndex);
}

void ParkourBotManager::SetBotPrefab(Template<ParkourBot> prefab) { botPrefab = prefab; }

void ParkourBotManager::OnUpdate() {
    CheckCreateBot();
    if (Input::WasPressed(Key::B)) CreateCurrentStageBot(1);
}

void ParkourBotManager::OnLateUpdate() { ShowNames(createdBots); }

void ParkourBotManager::CheckCreateBot() {
    if (!CanCreateBot()) return;
    const AreaIndex index = GetIndex();
    // It would leave as it joined, and the next would follow in every frame, each with its two toasts.
    const ParkourArea* start = ParkourAreaManager::Ins()->FirstRun(index);
    if (!start) return;
    // It would appear before the camera's eyes; it joins once the camera has moved on.
    if (StartPoints(*start->FirstPointGroup).empty()) return;
    const ParkourBot& bot = CreateBot(index);
    // The new runner is already counted here: with `minBotNum` 3, the first two join silently and
    // the third is announced.
    if (std::ssize(createdBots) >= minBotNum) OnConnectNotify.Raise(bot.Profile().Name, true);
}

// Below `minBotNum` a runner may join at once. From there up to `maxBotNum` the delayer decides,
// and it comes last so that it is called only when its answer counts.
bool ParkourBotManager::CanCreateBot() {
    if (!IsOn || std::ssize(createdBots) >= maxBotNum || !HasCourse()) return false;
    return std::ssize(createdBots) < minBotNum || createDelayer.Call();
}

// Must hold before `GetIndex` or `CreateCurrentStageBot` reads `playerProfile`, which is null
// until `Initialize`.
bool ParkourBotManager::HasCourse() const { return IsInitialized() && ParkourAreaManager::Ins()->TotalArea() > 0; }

AreaIndex ParkourBotManager::GetIndex() {
    const ParkourAreaManager& areas = *ParkourAreaManager::Ins();
    if (test) return testFull ? areas.TestFullIndex() : areas.ClampIndex(testIndex);
    return areas.CalculateIndex(playerProfile->Stage(), GetRandomStartConfig());
}

// Deals the configs like a pack of cards: with three of them, each is used once in every three
// calls, in random order, before the pack is refilled.
BotStartConfig ParkourBotManager::GetRandomStartConfig() {
    if (configsClone.empty()) configsClone = startConfigs;
    return ListExtension::PopRandomElement(configsClone);
}

ParkourBot& ParkourBotManager::CreateBot(AreaIndex index) {
    ParkourBot& bot = PoolObjects::Ins()->Spawn(botPrefab, &Object());
    bot.OnDisconnect = std::bind_front(&ParkourBotManager::OnBotDisconnect, this);
    // It has to be in the list before priorities are dealt, or it would connect without one.
    createdBots.push_back(&bot);
    UpdateBotPriority();
    bot.Connect(index, test);
    return bot;
}

// Passes by the switch, the limit and the delay. On stage 4 with `playStage` 1, the runner gets
// the range 4 to 5.
void ParkourBotManager::CreateCurrentStageBot(int playStage) {
    if (HasCourse()) CreateBot({playerProfile->Stage(), playerProfile->Stage() + playStage});
}

// A priority is the place in the list, 0 for the oldest. When the first of three leaves, the
// others keep 1 and 2 until the next `CreateBot` deals afresh.
void ParkourBotManager::UpdateBotPriority() {
    for (int priority = 0; ParkourBot * bot : createdBots) bot->SetPriority(priority++);
}

void ParkourBotManager::OnBotDisconnect(ParkourBot& bot) {
    std::erase_if(createdBots, [&](const ParkourBot* created) { return created == &bot; });
    OnConnectNotify.Raise(bot.Profile().Name, false);
    createDelayer.ResetNextTime();
}

void ParkourBotManager::ClearBots() { PoolExtension::Recyle(createdBots); }

void ParkourBotManager::UpdateConfigs() {
    for (ParkourBot* bot : createdBots) bot->UpdateConfigs();
}

std::vector<ProfileData> ParkourBotManager::GetProfiles() const {
    std::vector<ProfileData> profiles;
    if (playerProfile) profiles.push_back(*playerProfile);
    for (const ParkourBot* bot : createdBots) profiles.push_back(bot->Profile());
    // The stage is negated so that one ascending sort puts high stages first and early times
    // first: stage 5 at 7 s, stage 5 at 10 s, then stage 3. In a full tie the player, added first,
    // stays ahead.
    std::ranges::stable_sort(profiles, {}, [](const ProfileData& profile) {
        return std::pair{-profile.Stage(), profile.LastTimeUpdate};
    });
    return profiles;
}

}  // namespace NPBot
