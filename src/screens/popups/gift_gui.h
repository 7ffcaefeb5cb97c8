#pragma once

#include <string>

#include "framework/gui/base_gui.h"

class Image;
class Sprite;

/// Offers what its opener grants, in return for an advert. The opener sets it up right after opening it.
class OfferGUI : public LumoExtension::GUI::BasePauseGUI {
public:
    static void Describe(Fields<OfferGUI>& fields);

    Callback OnGet;  ///< Runs once, when the reward is earned.

protected:
    void SetUp() override;

    std::string id;  ///< The advert's placement.

private:
    void OnClickGet();
    void OnClickClose();

    Ref<Button> getButton, closeButton;
};

/// The offer of a booster or a vehicle. It has two looks: one for the shield, and the jetpack's for all else.
class GiftGUI_VKT : public OfferGUI {
public:
    static void Describe(Fields<GiftGUI_VKT>& fields);

    void Open() override;
    /// Only the ID, the callback and `isShield` are used.
    void SetUp(const std::string& offerID, const std::string& name, const std::string& desc, int price, Sprite* avatar,
               bool canBuy, Callback sucessCallback, bool isShield);

private:
    using OfferGUI::SetUp;

    Ref<SceneObject> shieldTitle, jetpackTitle;
    Ref<Sprite> shieldSprite, jetpackSprite;
    Ref<Image> avatarImage;
};

/// The offer of a skin that was found in a room.
class NewSkinGUI_VKT : public OfferGUI {
public:
    static void Describe(Fields<NewSkinGUI_VKT>& fields);

    void Open() override;
    void SetUp(const std::string& skinID, Sprite* avatar, Callback sucessCallback);

private:
    using OfferGUI::SetUp;

    Ref<Image> avatarImg;
};
