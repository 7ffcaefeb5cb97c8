/*
 * Plays the skin shop by taps in a fully booted game and checks each choice in up to three places:
 * the words on the skin's cell, the model the player wears and the model in the preview. The
 * fixture's constructor boots the game and opens the shop, so a test body starts inside it. The
 * helpers look cells and models up again on each call, so a test sees the state after its latest
 * tap.
 */
#include "screens/shop/skin_gui.h"

#include "data/records/shop_data.h"
#include "engine/core/time.h"
#include "player/character/character_animator.h"
#include "player/character/character_graphic.h"
#include "player/character/character_model.h"
#include "support/screen_stage.h"

namespace {

class Shop : public ScreenStage {
protected:
    Shop() {
        Boot();
        OpenShop();
    }

    void OpenShop() {
        TapField("PlayGUIC_VKT.shopButton");
        EXPECT_TRUE(AwaitScreen<SkinGUI_VKT>());
    }
    SceneObject& Cell(const std::string& skin) {
        for (SkinItem_VKT* cell : First<SelectSkinList_VKT>().UsingItems()) {
            if (cell->HoldingData()->Name == skin) return cell->Object();
        }
        throw std::runtime_error("no cell for " + skin);
    }
    void TapIn(const std::string& skin, const std::string& part) { Tap(*Cell(skin).Find(part)); }
    CharacterModel_VKT& Dancer() { return *First<SkinPreviewVT>().Object().GetInChildren<CharacterModel_VKT>(); }
    static std::string Worn() { return player().Graphic().Model()->PoolName(); }

    /// Whether any joint of the model turns within a few frames.
    bool Moves(const CharacterModel_VKT& model) {
        const Quaternion before = model.HandSlot->Rotation();
        Step(12);
        return model.HandSlot->Rotation() != before;
    }
};

TEST_F(Shop, ASkinIsHadForNothingForCoinsOrForAnAdvertAndStaysOn) {
    EXPECT_THAT(TakeEvents(), testing::Contains("show_select_skin"));
    // Exactly Maple's price, so buying it below has to bring the coins to 0.
    Data().SetCoin_VKT(50);
    EXPECT_EQ(Words(Cell("Lumo")), "Lumo Worn");
    EXPECT_EQ(Words(Cell("Puddle")), "Puddle Free!");
    EXPECT_EQ(Words(Cell("Maple")), "Maple 50");
    EXPECT_EQ(Words(Cell("Orbit")), "Orbit Watch");

    TapIn("Puddle", "Get");
    EXPECT_EQ(Worn(), "Puddle");
    TapIn("Maple", "Get");
    EXPECT_EQ(Worn(), "Maple");
    EXPECT_EQ(Data().Coin_VKT(), 0);
    EXPECT_EQ(Words(Cell("Puddle")), "Puddle Wear");

    // The closed advert goes first: once a finished one has removed the lock, a closed one could
    // no longer show that it leaves the lock in place.
    for (const auto outcome : {Sdk::AdOutcome::Close, Sdk::AdOutcome::Finish}) {
        SetAdverts(Sdk::AdFormat::Rewarded, outcome);
        Play(3);
        TapIn("Orbit", "Get");
        SitThroughAdvert();
        EXPECT_EQ(Cell("Orbit").Find("Lock")->ActiveSelf(), outcome == Sdk::AdOutcome::Close);
    }
    EXPECT_EQ(Worn(), "Orbit");
    TapIn("Puddle", "Wear");
    EXPECT_EQ(Words(Cell("Orbit")), "Orbit Wear");
    EXPECT_EQ(Dancer().PoolName(), "Puddle");

    // Orbit was the last skin gained but Puddle the last put on, so what is saved has to follow
    // the wearing, not the purchase.
    Reboot();
    EXPECT_EQ(Worn(), "Puddle");
}

TEST_F(Shop, TheSelectedSkinDancesInThePauseAndItsModelRestsOnceItIsWorn) {
    EXPECT_EQ(Dancer().PoolName(), "Lumo");
    TapIn("Puddle", "Avatar");
    // Kept as an address, to prove later that the player gets this very model and not a second one
    // of the same skin.
    const CharacterModel_VKT* previewed = &Dancer();
    EXPECT_EQ(Worn(), "Lumo");
    // Game time stands still while the shop is open, so the dance has to run without it.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Dancer().Animator().CurrentState(), AnimationState::Dance);
    EXPECT_TRUE(Moves(Dancer()));

    // Puddle is bought while Maple is the skin selected, so the model put on is not the one
    // selected last.
    TapIn("Maple", "Avatar");
    TapIn("Puddle", "Get");
    ASSERT_EQ(player().Graphic().Model(), previewed);
    EXPECT_FALSE(Moves(*previewed));

    // A skin that was selected but not bought has to be forgotten on closing: the reopened shop
    // previews the worn one again.
    TapIn("Maple", "Avatar");
    TapField("SkinGUI_VKT.closeButtons");
    Play(1);
    EXPECT_EQ(previewed->Animator().CurrentState(), AnimationState::Locomotion);
    OpenShop();
    EXPECT_EQ(Dancer().PoolName(), "Puddle");
    EXPECT_FALSE(Cell("Maple").Find("Selected")->ActiveSelf());
}

}  // namespace
