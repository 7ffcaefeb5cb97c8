/*
 * Shows the ranking, and a passing line for each runner announced as joining or leaving. The
 * ranking is pulled: `RankUI` fetches fresh profiles whenever its delay allows, and hands them to
 * the list of items. The lines are pushed by the manager's event, and each is a pooled object that
 * fades in, stays, fades out and then recycles itself.
 */
#include "racebots/rank_ui.h"

#include "engine/content/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "racebots/parkour_bot_manager.h"

namespace NPBot {

namespace {

std::string InCapitals(std::string text) {
    // Taken as unsigned because `std::toupper` is undefined for negative values other than `EOF`,
    // which a plain `char` can hold for letters beyond ASCII. It works byte by byte.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

}  // namespace

void RankItem::Describe(Fields<RankItem>& fields) {
    fields.Add("orderText", &RankItem::orderText).Required();
    fields.Add("nameText", &RankItem::nameText).Required();
    fields.Add("stageText", &RankItem::stageText).Required();
    fields.Add("topImage", &RankItem::topImage).Required();
    fields.Add("bgImage", &RankItem::bgImage).Required();
    fields.Add("playerBgSprite", &RankItem::playerBgSprite).Required();
    fields.Add("botBgSprite", &RankItem::botBgSprite).Required();
    fields.Add("topSprites", &RankItem::topSprites);
    fields.Add("UpperCase", &RankItem::UpperCase);
}

void RankItem::SetData(const ProfileData& data, int index) {
    ItemView::SetData(data, index);
    // Order and stage are counted from 0 inside and from 1 on screen: index 0 on stage 4 reads 1
    // and 5.
    orderText->SetText(fmt::format("{0}", index + 1));
    nameText->SetText(UpperCase ? InCapitals(data.Name) : data.Name);
    stageText->SetText(fmt::format("{0}", data.Stage() + 1));

    // With three sprites, indexes 0 to 2 show a badge and index 3 shows the number 4. Without
    // sprites everyone gets a number.
    const bool hasBadge = index < std::ssize(topSprites);
    if (hasBadge) topImage->SetSprite(topSprites[index]);
    // Both are set every time, since an item filled again may have moved into or out of the badge
    // ranks.
    topImage->Object().SetActive(hasBadge);
    orderText->Object().SetActive(!hasBadge);
    bgImage->SetSprite(data.IsPlayer ? playerBgSprite : botBgSprite);
}

void ConnectText::Describe(Fields<ConnectText>& fields) {
    fields.Inherit<RecyclableObject>();
    fields.Add("text", &ConnectText::text).Required();
    fields.Add("timeFade", &ConnectText::timeFade).AtLeast(0);
    fields.Add("timeShow", &ConnectText::timeShow).AtLeast(0);
    fields.Add("connectColor", &ConnectText::connectColor);
    fields.Add("disconnectColor", &ConnectText::disconnectColor);
    fields.Add("showUpperCase", &ConnectText::showUpperCase);
}

void ConnectText::Show(const std::string& name, bool isConnect) {
    const std::string line = name + (isConnect ? " Connected" : " Disconnected");
    text->SetText(showUpperCase ? InCapitals(line) : line);
    // Starts out invisible, because the fade below goes from the present alpha to 1.
    text->SetColor((isConnect ? connectColor : disconnectColor).WithAlpha(0));

    // Not a routine: that would stop, and leave the line behind, when the screen closes.
    const auto fadeOut = [this] { Tweens::Fade(this, *text, 0, timeFade).OnComplete([this] { Recycle(); }); };
    // The inner callback keeps its own copy of `fadeOut`, since it runs long after this method has
    // returned. With `timeFade` 0.5 and `timeShow` 2, the line is back in the pool after about 3
    // s.
    Tweens::Fade(this, *text, 1, timeFade).OnComplete([=, this] { Tweens::DelayedCall(this, timeShow, fadeOut); });
}

void RankUI::Describe(Fields<RankUI>& fields) {
    fields.Add("rankItems", &RankUI::rankItems).Required();
    fields.Add("delayUpdate", &RankUI::delayUpdate);
    fields.Add("connectText", &RankUI::connectText).Required();
}

// Fills the list at once, so that it does not stand empty until the delay first runs out.
void RankUI::OnStart() {
    UpdateRank();
    ParkourBotManager::OnConnectNotify.Subscribe(this, &RankUI::PushNotification);
}

void RankUI::OnUpdate() {
    if (delayUpdate.Call()) UpdateRank();
}

// While there is no manager the list keeps what it last showed.
void RankUI::UpdateRank() {
    if (const ParkourBotManager* race = ParkourBotManager::Ins()) rankItems->Display(race->GetProfiles());
}

void RankUI::PushNotification(const std::string& name, bool connect) {
    ConnectText& toast = LumoExtension::PoolObjects::Ins()->Spawn(connectText, &Object());
    // A toast may come from the pool or under this parent with another scale, so it is set back
    // before it shows.
    toast.Object().SetLocalScale(Vector3{1});
    toast.Show(name, connect);
}

}  // namespace NPBot
