#pragma once

#include "framework/gui/base_gui.h"

class Image;
class SkinData_VKT;

/// Lets the player choose a first skin.
class SelectRoleGUI_VKT : public LumoExtension::GUI::BaseGUI {
public:
    /// Counts as a choice, however it came about.
    void Close() override;
};

class SelectRoleButton_VKT : public Component {
public:
    static void Describe(Fields<SelectRoleButton_VKT>& fields);

private:
    void OnStart() override;
    void Choose();

    Ref<SkinData_VKT> skin;
    Ref<Image> avatarImage;
    Ref<Button> button;
};
