#pragma once

#include "framework/gui/base_gui.h"
#include "screens/shop/skin_item.h"

class CharacterGraphic_VKT;

/// A character that dances in a skin, also while the game is paused.
class SkinPreviewVT : public Component {
public:
    static void Describe(Fields<SkinPreviewVT>& fields);

    /// Does nothing for an entry that is no skin.
    void Preview(const ShopData_VKT& skin);

private:
    Ref<CharacterGraphic_VKT> graphic;
};

/// The shop's cells, of which one is selected: at first the skin in use.
class SelectSkinList_VKT : public LumoExtension::GUI::ListItemView<SkinItem_VKT, Ref<ShopData_VKT>> {
public:
    static void Describe(Fields<SelectSkinList_VKT>& fields);

private:
    void OnItemSpawned(SkinItem_VKT& item) override;
    void OnItemDisplayed(SkinItem_VKT& item, int index) override;
    void Select(SkinItem_VKT& item);

    Ref<SkinPreviewVT> preview;
    Ref<SkinItem_VKT> selectingSkin;
};

class SkinGUI_VKT : public LumoExtension::GUI::BasePauseGUI {
public:
    static void Describe(Fields<SkinGUI_VKT>& fields);

    void Open() override;

private:
    Ref<SelectSkinList_VKT> list;
};
