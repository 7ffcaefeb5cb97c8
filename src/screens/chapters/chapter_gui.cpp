/*
 * Sets up the two chapter screens. The banner takes its text from SetWorld, and each opening
 * starts a wait that closes it.
 */
#include "screens/chapters/chapter_gui.h"

#include "data/records/chapter_data.h"
#include "engine/content/fields.h"
#include "engine/ui/text.h"

void LoadWorldGUI_VKT::Describe(Fields<LoadWorldGUI_VKT>& fields) {
    fields.Inherit<BaseGUI>();
    fields.Add("listWorldData", &LoadWorldGUI_VKT::listWorldData);
}

void ChapterGUI_VKT::Describe(Fields<ChapterGUI_VKT>& fields) {
    fields.Inherit<BaseGUI>();
    fields.Add("text", &ChapterGUI_VKT::text).Required();
    fields.Add("timeStay", &ChapterGUI_VKT::timeStay).AtLeast(0);
}

void ChapterGUI_VKT::SetWorld(const ChapterData_VKT& world) { text->SetText(world.Name); }

void ChapterGUI_VKT::OnOpened() {
    BaseGUI::OnOpened();
    // Reopening must end the earlier wait, or that one would close the banner before its new time
    // is up.
    stay.Stop();
    stay = StartRoutine(IEStay());
}

Routine ChapterGUI_VKT::IEStay() {
    co_await Wait::Seconds(timeStay);
    Close();
}
