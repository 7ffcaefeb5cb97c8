/*
 * Checks the popups that offer something for an advert: revive, skip, checkpoint skins, gifts and
 * the level-up group. The fixture notes each advert the game asks for, in order, so a test can
 * compare the whole list with what it expects. A test opens a popup, presses a button by its field
 * name, sits through the advert and then looks at the reward, the open screens and the time scale.
 * A scale of 1 at the end shows that no popup has left its pause behind.
 */
#include "data/records/shop_data.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "framework/gui/rate_gui.h"
#include "screens/popups/check_point_gui.h"
#include "screens/popups/gift_gui.h"
#include "screens/popups/grant_guis.h"
#include "screens/popups/save_game_gui.h"
#include "services/ads/ad_manager.h"
#include "services/remoteconfig/remote_datas.h"
#include "support/playground.h"

using API::Ads::AdManager;
using Sdk::AdFormat;
using Sdk::AdOutcome;
using testing::ElementsAre;

namespace {

class Popups : public Playground {
protected:
    Popups() {
        Boot();
        // The count starts at the level from which adverts between screens are shown, as several
        // tests expect them from the first popup on.
        DataManagerC_VKT::Ins()->SetCheckPointCount(AppRemoteDatas_VKT::Ins()->LevelShowInter);
        // Noted when the game asks, so an advert that is left early is in the list as well.
        AdManager::OnCallShowAds.Subscribe(this, [this](const std::string& kind, const std::string& placement, bool) {
            asked.push_back(kind + " " + placement);
        });
    }

    template <class T>
    T& Open() {
        T& popup = *LumoExtension::GUI::GUIController::Ins()->Open<T>();
        // Gives the popup time to come in before it is tapped.
        Play(0.7f);
        return popup;
    }
    /// And sits through what follows.
    void Choose(const std::string& button) {
        TapField(button);
        SitThroughAdvert();
        Play(0.3f);
    }
    // The cast is to a reference, so an entry that is no skin throws here and does not go on as
    // null.
    static SkinData_VKT& LockedSkin() {
        return dynamic_cast<SkinData_VKT&>(*DataManagerC_VKT::Ins()->ShopSkins->LockedSkin());
    }

    std::vector<std::string> asked;
};

TEST_F(Popups, AReviveOutlastsAnAdvertThatIsLeftEarlyAndEndsInAShield) {
    player().TakeDamage(true, "test", true);
    ASSERT_TRUE(AwaitScreen<ReviveGUI_VKT>());
    SetAdverts(AdFormat::Rewarded, AdOutcome::Close);
    Choose("ReviveGUI_VKT.acceptButton");
    // Longer than the countdown, which would have closed the offer if the early end of the advert
    // had started it again.
    Play(10);
    EXPECT_TRUE(IsOpen<ReviveGUI_VKT>()) << "its countdown has stopped";
    EXPECT_FALSE(player().IsAlive());

    SetAdverts(AdFormat::Rewarded, AdOutcome::Finish);
    Choose("ReviveGUI_VKT.acceptButton");
    EXPECT_TRUE(player().IsAlive());
    EXPECT_TRUE(player().IsUsingShield());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(asked, ElementsAre("rewarded revive_harbour_1", "rewarded revive_harbour_1"));
}

TEST_F(Popups, AnOfferIsRefusedOnceWhetherByTapOrByWaitingAndTheLosePopupFollows) {
    // The same refusal twice: once by the button, once by letting the offer run out.
    for (const bool tap : {true, false}) {
        std::vector<bool> reports;
        Open<SkipGUI_VKT>().SetFinish([&reports](bool taken) { reports.push_back(taken); });
        // A second opening must neither lose the callback nor lead to a second report or a second
        // pause.
        Open<SkipGUI_VKT>();
        if (tap) TapField("SkipGUI_VKT.noThanksButton");
        Play(10);
        EXPECT_THAT(reports, ElementsAre(false));
        EXPECT_FALSE(IsOpen<SkipGUI_VKT>());
        Choose("RipGUI_VKT.replayButton");
        EXPECT_EQ(Time::Scale(), 1);
        // Taking the list out empties it, so the next round starts with no adverts.
        EXPECT_THAT(std::exchange(asked, {}),
                    ElementsAre("interstitial close_get_skip_level_harbour_1", "interstitial replay_level_harbour_1"));
    }
}

TEST_F(Popups, CheckpointsUnlockOneSkinAfterAnother) {
    SkinData_VKT& skin = LockedSkin();
    for (int step = 1; step <= skin.TotalUnlockProgress; ++step) {
        EXPECT_FALSE(skin.IsUnlocked());
        // Opening the popup is itself what adds a step, so the skin is still locked just before
        // the last one. With a total of 4 the steps would read 25%, 50%, 75% and 100%.
        const SceneObject& popup = Open<CheckPointGUI_VKT>().Object();
        EXPECT_EQ(popup.Find("Percent")->Get<Text>()->GetText(),
                  fmt::format("{:.0f}%", 100.0 * step / skin.TotalUnlockProgress));
        EXPECT_EQ(popup.Find("Unlocked")->ActiveSelf(), step == skin.TotalUnlockProgress);
        Choose("CheckPointGUI_VKT.nextButton");
    }
    EXPECT_TRUE(skin.IsUnlocked());
    // Unlocked means only that it can be had; owning it takes another step.
    EXPECT_FALSE(skin.IsOwned());

    // With every skin unlocked there is none left to work towards, and the popup shows its other
    // group.
    for (const Ref<ShopData_VKT>& other : DataManagerC_VKT::Ins()->ShopSkins->Datas) other->Unlock();
    CheckPointGUI_VKT& last = Open<CheckPointGUI_VKT>();
    const SceneObject& popup = last.Object();
    EXPECT_TRUE(popup.Find("NoSkinGroup")->ActiveSelf());
    EXPECT_FALSE(popup.Find("SkinGroup")->ActiveSelf());
    EXPECT_FALSE(popup.Find("Unlocked")->ActiveSelf());
    asked.clear();
    // Called directly, because the button for it belongs to a skin that is not there.
    last.GetSkin();
    Play(0.3f);
    EXPECT_THAT(asked, ElementsAre()) << "there is no skin to get";
    EXPECT_TRUE(IsOpen<CheckPointGUI_VKT>());
}

TEST_F(Popups, TheCheckpointsAdvertGivesItsSkinAtOnceAndItsSecondOpeningAsksForARating) {
    ApiRemoteData::Ins()->UseRate = true;
    const SkinData_VKT& skin = LockedSkin();
    Open<CheckPointGUI_VKT>();
    Choose("CheckPointGUI_VKT.GetSkinButton");
    EXPECT_TRUE(skin.IsUsing());
    EXPECT_FALSE(IsOpen<CheckPointGUI_VKT>());
    // Only the rewarded advert is asked for: a popup that closes after its reward adds none of its
    // own.
    EXPECT_THAT(asked, ElementsAre("rewarded get_skin_" + skin.ID));

    Open<CheckPointGUI_VKT>();
    TapField("RateGUI.closeButton");
    // Closing the rating without a choice is reported as zero stars.
    EXPECT_THAT(TakeEvents(), testing::Contains(R"(rate_app {"star":"0"})"));
}

TEST_F(Popups, AGiftIsGrantedOnceForAnAdvertAndNotForARefusal) {
    int grants = 0, closes = 0;
    for (const std::string button : {"closeButton", "getButton"}) {
        GiftGUI_VKT& gift = Open<GiftGUI_VKT>();
        gift.SetUp(
            "boots", "", "", 0, nullptr, false, [&grants] { ++grants; }, false);
        gift.OnClose([&closes] { ++closes; });
        // Each button is pressed twice in a row, and the second press must bring no further grant,
        // close or advert.
        TapField("GiftGUI_VKT." + button);
        Choose("GiftGUI_VKT." + button);
        // The comparison counts as 0 for the refusal, which comes first, and as 1 after the
        // advert.
        EXPECT_EQ(grants, button == "getButton");
    }
    EXPECT_EQ(closes, 2);
    EXPECT_THAT(asked, ElementsAre("interstitial close_get_boots", "rewarded boots"));
}

TEST_F(Popups, TheLevelUpUnlockAndRecoverPopupsLeaveThroughTheirAdverts) {
    SkinData_VKT& skin = LockedSkin();
    Open<LevelUpGUI_VKT>();
    // Opening the level-up popup is enough to unlock the skin; its button only closes it.
    EXPECT_TRUE(skin.IsUnlocked());
    Choose("LevelUpGUI_VKT.closeButtons");

    Open<UnlockSkinGUI_VKT>().SetSkin(skin);
    Choose("UnlockSkinGUI_VKT.getSkinButton");
    EXPECT_TRUE(skin.IsUsing());

    Open<RecoverGUI_VKT>();
    Choose("RecoverGUI_VKT.getButton");
    EXPECT_EQ(Time::Scale(), 1);
    // Recovering asks for two adverts, one for the reward and one on leaving, while the skin popup
    // asks for just the first.
    EXPECT_THAT(asked, ElementsAre("interstitial close_level_up", "rewarded get_skin_" + skin.ID, "rewarded recover",
                                   "interstitial close_recover"));
}

}  // namespace
