#pragma once

#include "framework/gui/base_gui.h"

class ChapterData_VKT;
class ListChapterData_VKT;
class Text;

/// The cover under which one world replaces another.
class LoadWorldGUI_VKT : public LumoExtension::GUI::BaseGUI {
public:
    static void Describe(Fields<LoadWorldGUI_VKT>& fields);

    Ref<ListChapterData_VKT> listWorldData;  ///< For authors only.
};

/// The banner that names a chapter, and then closes itself.
class ChapterGUI_VKT : public LumoExtension::GUI::BaseGUI {
public:
    static void Describe(Fields<ChapterGUI_VKT>& fields);

    void SetWorld(const ChapterData_VKT& world);

private:
    void OnOpened() override;
    Routine IEStay();

    Ref<Text> text;
    float timeStay = 2;  ///< Game seconds.
    RoutineHandle stay;
};
