#pragma once

#include <vector>

#include "framework/gui/base_gui.h"

class Image;
class SkinData_VKT;
class Text;

/// Follows each new checkpoint. Every opening brings the next locked skin a step closer, and an advert gives it at
/// once.
class CheckPointGUI_VKT : public LumoExtension::GUI::BasePauseGUI {
public:
    static void Describe(Fields<CheckPointGUI_VKT>& fields);

    /// Saved, over all runs.
    int OpenCount() const;
    void SetOpenCount(int value);

    void Open() override;
    void Next();
    void GetSkin();

private:
    void SetUp() override;
    void AdvanceSkin(SkinData_VKT& skin);

    Ref<Button> nextButton;
    Ref<SceneObject> skinGroup;
    Ref<SceneObject> skinUnlockedGroup;  ///< Shown when this opening completed the skin's progress.
    Ref<SceneObject> noSkinGroup;
    std::vector<Ref<Image>> skinImages;
    Ref<Image> skinProgressImage;
    Ref<Text> skinProgressText;

    Ref<SkinData_VKT> nextSkin;
};
