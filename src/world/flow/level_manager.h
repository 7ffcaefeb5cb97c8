#pragma once

#include <vector>

#include "framework/core/singleton.h"

/// The player's saved experience, and the level that follows from it.
class LevelManager_VKT : public LumoExtension::Singleton<LevelManager_VKT> {
public:
    static constexpr char EXP_KEY[] = "player_exp";
    static void Describe(Fields<LevelManager_VKT>& fields);

    int TotalExp() const;
    int Level() const { return level; }
    /// Gathered within the level, and needed to leave it.
    int CurrentExp() const { return currentExp; }
    int LevelExp() const;

    void CollectExp(int exp);
    /// Works the level out again from what is saved.
    void Restart();

    static inline Event<> OnCollectExp, OnRestart, OnLevelUp;
    /// The level, the experience within it, and the experience it needs.
    static inline Event<int, int, int> OnUpdateExp;

private:
    void OnStart() override;
    void OnUpdate() override;
    int CalculateLevel(int exp);

    std::vector<int> levelExperiences;  ///< From each level to the next; the last entry is the highest level's.
    int level = 0, currentExp = 0;
};
