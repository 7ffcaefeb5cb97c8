#pragma once

#include "framework/gui/base_gui.h"
#include "framework/gui/item_view.h"

class RoomData_VKT;
class Text;

class CheckPointItem_VKT : public LumoExtension::GUI::ItemView<Ref<RoomData_VKT>> {
public:
    static void Describe(Fields<CheckPointItem_VKT>& fields);

    void SetData(const Ref<RoomData_VKT>& room, int index) override;

private:
    void OnStart() override;
    void Teleport();

    Ref<Button> teleportButton;
    Ref<Text> nameText;
};

class ListCheckPointItem_VKT : public LumoExtension::GUI::ListItemView<CheckPointItem_VKT, Ref<RoomData_VKT>> {};

/// For development: lists every room of the game, and takes the player to the one chosen.
class MapGUI_VKT : public LumoExtension::GUI::BasePauseGUI {
public:
    static void Describe(Fields<MapGUI_VKT>& fields);

    void Open() override;

private:
    Ref<ListCheckPointItem_VKT> listItem;
};

/// The button to the map, which shows only under the advert manager's `IsCheating`.
class CheatingGroup_VKT : public Component {
public:
    static void Describe(Fields<CheatingGroup_VKT>& fields);

    void ShowMap();

private:
    void OnStart() override;

    Ref<Button> mapButton;
};
