/*
 * Shows the experience level with its progress, and covers locked features until their level is
 * reached. Both widgets follow the level manager's events and also read its state directly, at the
 * start and on a restart. The locker has two ways to change: `CheckLock` sets the state outright
 * without a show, and `CheckUnlock` plays the opening once and then removes the cover after a
 * delay.
 */
#include "screens/hud/level_widgets.h"

#include "data/records/level_object_data.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/hud/counters.h"
#include "screens/hud/fill.h"
#include "world/flow/level_manager.h"

namespace {

/// The player counts levels from 1.
std::string LevelName(int level) { return fmt::format("Lv.{0}", level + 1); }

}  // namespace

void LevelBar_VKT::Describe(Fields<LevelBar_VKT>& fields) {
    fields.Add("levelText", &LevelBar_VKT::levelText).Required();
    fields.Add("levelFill", &LevelBar_VKT::levelFill).Required();
    fields.Add("collector", &LevelBar_VKT::collector).Required();
}

void LevelBar_VKT::OnStart() {
    Refresh();
    // The event carries the same three values that `Refresh` reads, so both end in `Show`.
    LevelManager_VKT::OnUpdateExp.Subscribe(this, &LevelBar_VKT::Show);
    LevelManager_VKT::OnCollectExp.Subscribe(this, [this] { collector->Collect(); });
    LevelManager_VKT::OnRestart.Subscribe(this, &LevelBar_VKT::Refresh);
}

void LevelBar_VKT::Refresh() {
    const LevelManager_VKT& levels = *LevelManager_VKT::Ins();
    Show(levels.Level(), levels.CurrentExp(), levels.LevelExp());
    Log::Info("Restart: {}", levels.Level());
}

void LevelBar_VKT::Show(int level, int exp, int needed) {
    levelText->SetText(LevelName(level));
    // The integers become floats in the call, so 30 of 120 gives 0.25 and not 0. A level that
    // needs 0 shows an empty bar.
    levelFill->SetFillAmount(FillShare(exp, needed));
}

void LevelLocker_VKT::Describe(Fields<LevelLocker_VKT>& fields) {
    fields.Add("lockGroup", &LevelLocker_VKT::lockGroup).Required();
    fields.Add("unlockGroup", &LevelLocker_VKT::unlockGroup).Required();
    fields.Add("lockData", &LevelLocker_VKT::lockData).Required();
    fields.Add("unlockParticle", &LevelLocker_VKT::unlockParticle).Required();
    fields.Add("levelText", &LevelLocker_VKT::levelText).Required();
    fields.Add("timeUnlock", &LevelLocker_VKT::timeUnlock).AtLeast(0);
    fields.Operation("CheckUnlock", &LevelLocker_VKT::CheckUnlock);
}

void LevelLocker_VKT::OnStart() {
    // The stored level counts from 0, like the one it is compared with: a value of 4 reads "Lv.5"
    // and opens when `Level()` is 4.
    levelText->SetText(LevelName(lockData->LevelToUnlock));
    LevelManager_VKT::OnRestart.Subscribe(this, &LevelLocker_VKT::CheckLock);
    LevelManager_VKT::OnLevelUp.Subscribe(this, &LevelLocker_VKT::CheckUnlock);
    CheckLock();
}

bool LevelLocker_VKT::CanUnlock() const { return LevelManager_VKT::Ins()->Level() >= lockData->LevelToUnlock; }

void LevelLocker_VKT::CheckLock() {
    // A restart can come while the opening still shows. Its pending `Vanish` would otherwise hide
    // the cover that has just been put back.
    opening.Kill();
    isUnlocked = CanUnlock();
    Object().SetActive(!isUnlocked);
    // The groups are reset even if the cover is hidden, so it looks locked whenever it returns.
    unlockGroup->SetActive(false);
    lockGroup->SetActive(true);
}

void LevelLocker_VKT::CheckUnlock() {
    // Level-ups below the goal do nothing, and neither do those after the opening.
    if (isUnlocked || !CanUnlock()) return;
    lockGroup->SetActive(false);
    unlockGroup->SetActive(true);
    // Set now and not in `Vanish`, so a second level-up during the delay cannot start the opening
    // again.
    isUnlocked = true;
    opening = Tweens::DelayedCall(this, timeUnlock, [this] { Vanish(); });
}

void LevelLocker_VKT::Vanish() {
    // Spawned under the parent, because a child of this object would be switched off with it on
    // the next line.
    LumoExtension::PoolObjects::Ins()->Spawn(unlockParticle, Object().Parent()).Object().SetLocalScale(Vector3(1));
    Object().SetActive(false);
}
