#pragma once

#include "framework/gui/item_view.h"

class Button;
class Image;
class RewardButton_VKT;
class ShopData_VKT;
class Sprite;
class Text;

/// A cell of the shop: one skin as locked, unlocked, owned or in use, with the button that takes it a step further.
class SkinItem_VKT : public LumoExtension::GUI::ItemView<Ref<ShopData_VKT>> {
public:
    static void Describe(Fields<SkinItem_VKT>& fields);

    void ResetView() override;
    void SetSelected(bool selected);

    /// It asks to be selected.
    Event<SkinItem_VKT&> OnSelected;

private:
    void OnStart() override;
    void ShowUse();
    Sprite* Background() const;
    void Select();
    void Use();
    void Own();

    Ref<Image> avatarImage, bgImage;
    Ref<Sprite> lockBGSprite, unlockBGSprite, ownBGSprite, usingBGSprite;
    Ref<SceneObject> iconLock;
    Ref<Text> nameText;
    Ref<SceneObject> lockedGroup, unlockedGroup, usingGroup, selectedGroup;
    Ref<Button> mainButton, useButton;
    Ref<RewardButton_VKT> rewardButton;
    bool isSelecting = false;
};
