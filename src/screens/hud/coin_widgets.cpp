/*
 * Ties buttons and a counter to the player's coins. All three widgets read the balance at the
 * start and follow the coin event after that, so a change made anywhere reaches them. A reward
 * button pays with coins if they suffice and offers an advert if not, while a buy button takes
 * coins only. Both raise their event only once payment or reward has gone through.
 */
#include "screens/hud/coin_widgets.h"

#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/gui/point_bar.h"
#include "screens/popups/advert_gates.h"

namespace {
int Balance() { return DataManagerC_VKT::Ins()->Coin_VKT(); }
}  // namespace

void RewardButton_VKT::Describe(Fields<RewardButton_VKT>& fields) {
    fields.Add("price", &RewardButton_VKT::price).AtLeast(0);
    fields.Add("adsGroup", &RewardButton_VKT::adsGroup).Required();
    fields.Add("buyGroup", &RewardButton_VKT::buyGroup).Required();
    fields.Add("freeGroup", &RewardButton_VKT::freeGroup).Required();
    fields.Add("priceText", &RewardButton_VKT::priceText).Required();
    fields.Needs<Button>();
}

// Subscribed at creation, before OnStart has refreshed the groups.
void RewardButton_VKT::OnCreate() { GetButton().OnClick.Subscribe(this, &RewardButton_VKT::OnClick); }

void RewardButton_VKT::OnStart() {
    Refresh();
    DataManagerC_VKT::OnChangeCoin.Subscribe(this, &RewardButton_VKT::Refresh);
}

Button& RewardButton_VKT::GetButton() const { return *Object().Get<Button>(); }

bool RewardButton_VKT::Interactable() const { return GetButton().Interactable(); }

void RewardButton_VKT::SetInteractable(bool value) { GetButton().SetInteractable(value); }

void RewardButton_VKT::SetPrice(int value) {
    price = value;
    priceText->SetText(std::to_string(price));
    Refresh();
}

void RewardButton_VKT::Refresh() {
    // Exactly one group shows. With 30 coins, a price of 50 shows the advert, 20 shows the
    // purchase and 0 shows the free group.
    canBuy = Balance() >= price;
    freeGroup->SetActive(price == 0);
    buyGroup->SetActive(price != 0 && canBuy);
    adsGroup->SetActive(price != 0 && !canBuy);
}

void RewardButton_VKT::OnClick() {
    // The ID names the reward for the advert, so even a free or affordable click is refused
    // without one.
    if (id.empty()) {
        Log::Error("ID is Empty. Cant use this button.");
    } else if (!canBuy) {
        // The event waits for the callback, so the caller gets nothing at the click itself.
        AdvertGates::Reward(this, id, [this] { OnGetSucess.Raise(); });
    } else if (DataManagerC_VKT::Ins()->SpendCoin(price)) {
        OnGetSucess.Raise();
    }
}

void BuyButton_VKT::Describe(Fields<BuyButton_VKT>& fields) {
    fields.Add("priceText", &BuyButton_VKT::priceText).Required();
    fields.Add("price", &BuyButton_VKT::price).AtLeast(0);
    fields.Needs<Button>();
}

void BuyButton_VKT::OnStart() {
    ColorPrice();
    DataManagerC_VKT::OnChangeCoin.Subscribe(this, &BuyButton_VKT::ColorPrice);
    Object().Get<Button>()->OnClick.Subscribe(this, &BuyButton_VKT::OnClick);
}

void BuyButton_VKT::SetPrice(int value) {
    price = value;
    priceText->SetText(std::to_string(price));
    ColorPrice();
}

// White when the balance covers the price, equality included, and red otherwise. The button stays
// clickable either way.
void BuyButton_VKT::ColorPrice() { priceText->SetColor(Balance() >= price ? Color{1, 1, 1} : Color{1, 0, 0}); }

void BuyButton_VKT::OnClick() {
    // SpendCoin decides at the click, whatever colour the price has. If it fails, nothing is
    // raised.
    if (DataManagerC_VKT::Ins()->SpendCoin(price)) OnBuy.Raise();
}

void CoinBar_VKT::Describe(Fields<CoinBar_VKT>& fields) {
    fields.Add("coinText", &CoinBar_VKT::coinText).Required();
    fields.Add("getPoint", &CoinBar_VKT::getPoint).Required();
    fields.Add("getCoinPosition", &CoinBar_VKT::getCoinPosition).Required();
}

void CoinBar_VKT::OnStart() {
    Show(Balance());
    DataManagerC_VKT::OnChangeCoin.Subscribe(this, &CoinBar_VKT::Show);
    DataManagerC_VKT::OnGetCoin.Subscribe(this, &CoinBar_VKT::Fly);
}

void CoinBar_VKT::Show(int total) { coinText->SetText(std::to_string(total)); }

// Only starts the flight of the coins; the total comes separately through Show.
void CoinBar_VKT::Fly(int quantity) { getPoint->Get(quantity, getCoinPosition->Position()); }
