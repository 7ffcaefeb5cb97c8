/*
 * Declares the home screen and the items of its world list. The screen passes chapters to the
 * list, and each item shows one of them and handles its own click.
 */
#pragma once

#include "framework/gui/base_gui.h"
#include "framework/gui/item_view.h"

class ChapterData_VKT;
class Image;
class Text;

/// A chapter as locked, new, under way or completed. A tap plays it.
class ChapterItem_VKT : public LumoExtension::GUI::ItemView<Ref<ChapterData_VKT>> {
public:
    static void Describe(Fields<ChapterItem_VKT>& fields);

    void SetData(const Ref<ChapterData_VKT>& chapter, int index) override;

private:
    void OnStart() override;
    void Play();

    Ref<Image> avatarImage;
    Ref<Text> nameText;
    Ref<Button> button;
    // The lock groups are opposites. Of `newGameGroup`, `completeGroup` and `playingText`, exactly
    // one is active after SetData.
    Ref<SceneObject> lockGroup, unlockGroup, newGameGroup, completeGroup;
    Ref<Text> playingText;
};

class ListChapterItem_VKT : public LumoExtension::GUI::ListItemView<ChapterItem_VKT, Ref<ChapterData_VKT>> {};

/// The list of worlds.
class HomeGUI_VKT : public LumoExtension::GUI::BaseGUI {
public:
    static void Describe(Fields<HomeGUI_VKT>& fields);

    void Open() override;

private:
    void OnStart() override;

    Ref<Button> pauseButton, shopButton;
    Ref<ListChapterItem_VKT> items;
};
