/*
 * Derives the level from one saved experience total, so the level itself is never stored in Prefs.
 * CalculateLevel also sets currentExp, so its result must go into level to keep the two in step.
 */
#include "world/flow/level_manager.h"

#include "engine/content/fields.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "framework/core/list_extension.h"
#include "framework/core/number_extension.h"
#include "world/flow/gameplay_manager.h"

void LevelManager_VKT::Describe(Fields<LevelManager_VKT>& fields) {
    fields.Add("levelExperiences", &LevelManager_VKT::levelExperiences).NotEmpty().Positive();
}

void LevelManager_VKT::OnStart() {
    Restart();
    GameplayManager_VKT::OnRestart.Subscribe(this, &LevelManager_VKT::Restart);
}

void LevelManager_VKT::OnUpdate() {
    if (Input::WasPressed(Key::L)) CollectExp(1);  // a development key
}

int LevelManager_VKT::TotalExp() const { return Prefs::GetInt(EXP_KEY); }

int LevelManager_VKT::LevelExp() const {
    return LumoExtension::ListExtension::GetElementClamp(levelExperiences, level);
}

// With entries 10, 20, 30 and exp 35, it takes off 10 and 20 and returns level 2 with 5 left. From
// 60 on it returns 3, one past the table, which LevelExp clamps to the last entry.
int LevelManager_VKT::CalculateLevel(int exp) {
    int reached = 0;
    while (reached < std::ssize(levelExperiences) && exp >= levelExperiences[reached])
        exp -= levelExperiences[reached++];
    currentExp = exp;
    return reached;
}

void LevelManager_VKT::Restart() {
    level = CalculateLevel(TotalExp());
    OnRestart.Raise();
}

void LevelManager_VKT::CollectExp(int exp) {
    OnCollectExp.Raise();
    Prefs::SetInt(EXP_KEY, NumberExtension::SaturatingAdd(TotalExp(), exp));
    const int before = std::exchange(level, CalculateLevel(TotalExp()));
    OnUpdateExp.Raise(level, currentExp, LevelExp());
    // One gain can cross several levels, yet this is raised once.
    if (level > before) OnLevelUp.Raise();
}
