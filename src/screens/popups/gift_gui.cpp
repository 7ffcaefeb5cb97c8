/*
 * Runs the popups that offer something for a rewarded advert. The shared base wires the two
 * buttons in the SetUp without arguments, while the SetUp with arguments in each derived class
 * fills in the offer. The ID given there becomes the advert's placement, and the callback waits in
 * OnGet until the reward is earned.
 */
#include "screens/popups/gift_gui.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/popups/advert_gates.h"

void OfferGUI::Describe(Fields<OfferGUI>& fields) {
    fields.Inherit<BasePauseGUI>();
    fields.Add("getButton", &OfferGUI::getButton).Required();
    fields.Add("closeButton", &OfferGUI::closeButton).Required();
}

void OfferGUI::SetUp() {
    BasePauseGUI::SetUp();
    getButton->OnClick.Subscribe(this, &OfferGUI::OnClickGet);
    closeButton->OnClick.Subscribe(this, &OfferGUI::OnClickClose);
}

void OfferGUI::OnClickGet() {
    AdvertGates::Reward(this, id, [this] {
        // The member is emptied before the callback runs, so a second reward finds nothing to
        // grant, and a callback that sets up a new offer does not have it wiped. The popup closes
        // after the grant.
        Invoke(std::exchange(OnGet, {}));
        Close();
    });
}

void OfferGUI::OnClickClose() {
    // An ID of "shield" gives the location "close_get_shield", which keeps refusals apart from the
    // rewarded placement.
    AdvertGates::Inter(this, "close_get_" + id, [this] { Close(); });
}

void GiftGUI_VKT::Describe(Fields<GiftGUI_VKT>& fields) {
    fields.Inherit<OfferGUI>();
    fields.Add("shieldTitle", &GiftGUI_VKT::shieldTitle).Required();
    fields.Add("jetpackTitle", &GiftGUI_VKT::jetpackTitle).Required();
    fields.Add("shieldSprite", &GiftGUI_VKT::shieldSprite).Required();
    fields.Add("jetpackSprite", &GiftGUI_VKT::jetpackSprite).Required();
    fields.Add("avatarImage", &GiftGUI_VKT::avatarImage).Required();
}

void GiftGUI_VKT::Open() {
    OfferGUI::Open();
    Log::Info("Open gift gui");
}

void GiftGUI_VKT::SetUp(const std::string& offerID, const std::string& /*name*/, const std::string& /*desc*/,
                        int /*price*/, Sprite* /*avatar*/, bool /*canBuy*/, Callback sucessCallback, bool isShield) {
    id = offerID;
    avatarImage->SetSprite(isShield ? shieldSprite : jetpackSprite);
    // The size follows the sprite just set, so this has to come after SetSprite.
    avatarImage->SetNativeSize();
    shieldTitle->SetActive(isShield);
    jetpackTitle->SetActive(!isShield);
    OnGet = std::move(sucessCallback);
}

void NewSkinGUI_VKT::Describe(Fields<NewSkinGUI_VKT>& fields) {
    fields.Inherit<OfferGUI>();
    fields.Add("avatarImg", &NewSkinGUI_VKT::avatarImg).Required();
}

void NewSkinGUI_VKT::Open() {
    OfferGUI::Open();
    Log::Info("Open NewSkin gui");
}

void NewSkinGUI_VKT::SetUp(const std::string& skinID, Sprite* avatar, Callback sucessCallback) {
    // Both buttons build their placement from this ID, so it must be set before either can be
    // clicked.
    id = skinID;
    avatarImg->SetSprite(avatar);
    avatarImg->SetNativeSize();
    OnGet = std::move(sucessCallback);
}
