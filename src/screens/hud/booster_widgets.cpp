/*
 * Shows boosters and skills with their countdowns. The booster widgets share no state: both listen
 * to the booster manager's event and pick out their own booster by ID. A purchase only asks the
 * manager to use the booster, and the look changes when the event comes back. The skill button
 * keeps its own cooldown and tells its listeners of each accepted click.
 */
#include "screens/hud/booster_widgets.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/hud/coin_widgets.h"
#include "screens/hud/countdowns.h"
#include "world/flow/booster_manager.h"
#include "world/flow/boosters.h"

void BoosterButton_VKT::Describe(Fields<BoosterButton_VKT>& fields) {
    fields.Add("booster", &BoosterButton_VKT::booster).Required();
    fields.Add("rewardButton", &BoosterButton_VKT::rewardButton).Required();
    fields.Add("bgImage", &BoosterButton_VKT::bgImage).Required();
    fields.Add("avatarImage", &BoosterButton_VKT::avatarImage).Required();
    fields.Add("countDown", &BoosterButton_VKT::countDown).Required();
    fields.Add("useGroup", &BoosterButton_VKT::useGroup).Required();
    fields.Add("unuseGroup", &BoosterButton_VKT::unuseGroup).Required();
    fields.Add("useBG", &BoosterButton_VKT::useBG).Required();
    fields.Add("normalBG", &BoosterButton_VKT::normalBG).Required();
}

void BoosterButton_VKT::OnStart() {
    avatarImage->SetSprite(booster->Avatar);
    BoosterManagerC_VKT::OnUpdateBoosterState.Subscribe(this, &BoosterButton_VKT::OnUpdateBoosterState);
    ShowUse(false);
    rewardButton->OnGetSucess.Subscribe(this, [this] { BoosterManagerC_VKT::Ins()->UseBooster(*booster, "button"); });
    // The reward button refuses clicks while its ID is empty, so this must be set before it can
    // sell. A booster with the ID "x" gives "use_booster_x".
    rewardButton->SetID("use_booster_" + booster->ID);
    rewardButton->SetPrice(booster->Price);
}

void BoosterButton_VKT::OnUpdateBoosterState(const Booster_VKT& changed, bool active) {
    // The event is shared by all boosters, so those of other buttons are dropped here.
    if (!changed.HasSameID(*booster)) return;
    ShowUse(active);
    if (active) countDown->CountDown(changed.TimeUse);
}

void BoosterButton_VKT::ShowUse(bool use) {
    isUse = use;
    bgImage->SetSprite(use ? useBG : normalBG);
    useGroup->SetActive(use);
    unuseGroup->SetActive(!use);
    // Blocks a second purchase while the booster is still running.
    rewardButton->SetInteractable(!use);
}

void BoosterCountDown_VKT::Describe(Fields<BoosterCountDown_VKT>& fields) {
    fields.Add("avatar", &BoosterCountDown_VKT::avatar).Required();
    fields.Add("booster", &BoosterCountDown_VKT::booster).Required();
    fields.Add("countDown", &BoosterCountDown_VKT::countDown).Required();
}

void BoosterCountDown_VKT::OnStart() {
    avatar->SetSprite(booster->Avatar);
    BoosterManagerC_VKT::OnUpdateBoosterState.Subscribe(this, &BoosterCountDown_VKT::OnUpdateBoosterState);
    countDown->Object().SetActive(false);
}

void BoosterCountDown_VKT::OnUpdateBoosterState(const Booster_VKT& changed, bool active) {
    if (!changed.HasSameID(*booster)) return;
    // The object is made active before its countdown starts.
    countDown->Object().SetActive(active);
    if (active) countDown->CountDown(changed.TimeUse);
}

void SkillButton_VKT::Describe(Fields<SkillButton_VKT>& fields) {
    fields.Add("timeDelay", &SkillButton_VKT::timeDelay).AtLeast(0);
    fields.Add("button", &SkillButton_VKT::button).Required();
    fields.Add("countDownGroup", &SkillButton_VKT::countDownGroup).Required();
    fields.Add("OnUse", &SkillButton_VKT::OnUse);
}

void SkillButton_VKT::OnStart() {
    // Puts the last use far enough back for the first click to count. With 0 and a delay of 5,
    // clicks in the first five seconds of game time would be ignored.
    timeUse = -100 - timeDelay;
    button->OnClick.Subscribe(this, &SkillButton_VKT::OnClick);
    countDownGroup->Object().SetActive(false);
}

void SkillButton_VKT::OnClick() {
    // After a use at 20 with a delay of 5, clicks before 25 do nothing.
    if (Time::Now() < timeUse + timeDelay) return;
    timeUse = Time::Now();
    countDownGroup->Object().SetActive(true);
    countDownGroup->CountDown(timeDelay, [this] { countDownGroup->Object().SetActive(false); });
    // Raised last, when the cooldown is already running.
    OnUse.Raise();
}
