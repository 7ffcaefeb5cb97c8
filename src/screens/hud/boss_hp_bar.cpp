/*
 * Shows a boss's name and health from the start of its attack to the end. The boss events drive
 * it: health updates only set a target share, and each frame eases the fill towards it.
 */
#include "screens/hud/boss_hp_bar.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/animation/graphic_anim.h"
#include "screens/hud/fill.h"
#include "world/enemies/boss.h"

using LumoExtension::Animation::GraphicState;

void BossHPBar_VKT::Describe(Fields<BossHPBar_VKT>& fields) {
    fields.Add("nameText", &BossHPBar_VKT::nameText).Required();
    fields.Add("progressImage", &BossHPBar_VKT::progressImage).Required();
    fields.Add("updateSpeed", &BossHPBar_VKT::updateSpeed).Required().Positive();
    fields.Add("anim", &BossHPBar_VKT::anim).Required();
}

void BossHPBar_VKT::OnStart() {
    Boss_VKT::OnStartAttack.Subscribe(this, &BossHPBar_VKT::Show);
    Boss_VKT::OnEndAttack.Subscribe(this, &BossHPBar_VKT::Close);
    Boss_VKT::OnUpdateHP.Subscribe(this, &BossHPBar_VKT::UpdateHP);
    anim->SetState(GraphicState::Hidden);
}

void BossHPBar_VKT::OnUpdate() {
    // Covers a part of the remaining gap each frame: at speed 5 and a frame of 0.02 it is a tenth,
    // so a fill of 1 heading for 0.5 goes to 0.95.
    progressImage->SetFillAmount(Math::Lerp(progressImage->FillAmount(), hp, updateSpeed * Time::Delta()));
}

void BossHPBar_VKT::UpdateHP(int current, int total) { hp = FillShare(current, total); }

void BossHPBar_VKT::Show(const std::string& bossName) {
    anim->PlayAnimation(GraphicState::Visible);
    nameText->SetText(bossName);
    // Target and fill are both reset, or the bar would ease up from the last fight's value.
    hp = 1;
    progressImage->SetFillAmount(1);
}

void BossHPBar_VKT::Close() { anim->PlayAnimation(GraphicState::Hidden); }
