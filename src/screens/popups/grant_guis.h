#pragma once

#include <vector>

#include "framework/gui/base_gui.h"

class Image;
class LevelLockerData_VKT;
class SkinData_VKT;
class Text;

/// Offers the skin that it is given.
class UnlockSkinGUI_VKT : public LumoExtension::GUI::BasePauseGUI {
public:
    static void Describe(Fields<UnlockSkinGUI_VKT>& fields);

    void SetSkin(SkinData_VKT& skin);

private:
    void OnStart() override;
    void Next();
    void GetSkin();

    Ref<Image> avatarImage;
    Ref<Button> nextButton, getSkinButton;
    Ref<SkinData_VKT> nextSkin;
};

/// Announces a new experience level, and shows what it brought.
class LevelUpGUI_VKT : public LumoExtension::GUI::BasePauseGUI {
public:
    static void Describe(Fields<LevelUpGUI_VKT>& fields);

    void Open() override;
    /// Through the interstitial gate.
    void Close() override;
    /// Unlocks the next locked skin.
    void CheckUnlockSkin();

    static inline Event<> OnCloseGUI;

private:
    Ref<Text> levelText;
    Ref<SceneObject> unlockGroup;
    std::vector<Ref<LevelLockerData_VKT>> lockDatas;
    std::vector<Ref<Image>> unlockImages;
    Ref<SkinData_VKT> nextSkin;
};

/// An offer that grants nothing of its own.
class RecoverGUI_VKT : public LumoExtension::GUI::BasePauseGUI {
public:
    static void Describe(Fields<RecoverGUI_VKT>& fields);

    /// Through the interstitial gate.
    void Close() override;

private:
    void OnStart() override;
    void Get();

    Ref<Button> getButton;
};
