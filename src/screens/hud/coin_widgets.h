#pragma once

#include <string>

#include "engine/scene/component.h"

class Button;
class Text;
namespace LumoExtension::UI {
class GetPointBar;
}

/// Gives something for its price in coins or, to a player who has too few, for an advert.
class RewardButton_VKT : public Component {
public:
    static void Describe(Fields<RewardButton_VKT>& fields);

    void SetPrice(int value);
    /// The advert's placement. Without one the button does not work.
    const std::string& ID() const { return id; }
    void SetID(std::string placement) { id = std::move(placement); }
    bool Interactable() const;
    void SetInteractable(bool value);

    Event<> OnGetSucess;

private:
    void OnCreate() override;
    void OnStart() override;
    Button& GetButton() const;
    void Refresh();
    void OnClick();

    int price = 0;
    Ref<SceneObject> adsGroup, buyGroup, freeGroup;
    Ref<Text> priceText;
    bool canBuy = false;
    std::string id;
};

/// Sells for coins only; the price is red while it is too high.
class BuyButton_VKT : public Component {
public:
    static void Describe(Fields<BuyButton_VKT>& fields);

    void SetPrice(int value);

    Event<> OnBuy;

private:
    void OnStart() override;
    void ColorPrice();
    void OnClick();

    Ref<Text> priceText;
    int price = 0;
};

/// The balance, and the coins that fly into it.
class CoinBar_VKT : public Component {
public:
    static void Describe(Fields<CoinBar_VKT>& fields);

private:
    void OnStart() override;
    void Show(int total);
    void Fly(int quantity);

    Ref<Text> coinText;
    Ref<LumoExtension::UI::GetPointBar> getPoint;
    Ref<SceneObject> getCoinPosition;  ///< Where they start.
};
