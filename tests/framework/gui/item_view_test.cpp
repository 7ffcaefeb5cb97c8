/*
 * Checks two views that build their children from data: a list that fills rows and a popup that
 * fills tabs. The list test displays index sets of changing length and reads back the texts of the
 * visible rows, so reuse, hiding and order show up in one string. The tab test taps through the
 * tabs and compares the values handed to Display.
 */
#include "framework/gui/item_view.h"

#include "framework/gui/base_data_view.h"
#include "framework/gui/group_gui.h"
#include "framework/gui/gui_controller.h"
#include "support/stage.h"

namespace {

using namespace LumoExtension::GUI;
using testing::ElementsAre;

// Adds nothing of its own: the fields that Row.yaml fills in come from BaseDataView. The concrete
// types are needed so that they can be registered and named in YAML.
struct RecordRow : BaseDataView<BaseData> {};
struct RecordList : ListItemView<RecordRow, Ref<BaseData>> {};

TEST_F(Stage, AListReusesItsRowsAuthoredOnesFirst) {
    classes.Add<RecordRow, RecordList>();
    WriteContent("Row.yaml", R"(
RecordRow: {nameText: Label, descriptionText: Paragraph, avatarImage: Icon}
children: [{use: Kit/UI/Label}, {use: Kit/UI/Paragraph}, {use: Kit/UI/Icon}]
)");
    // The list starts inactive with one authored row, so the first Display call has to work before
    // the list has been shown.
    Load("- {name: List, active: false, RecordList: {itemPrefab: Row, itemParent: .}, children: [{use: Row}]}");
    std::array<BaseData, 4> records;
    // The records are named a to d, so index 0 reads back as "a" and each result below spells the
    // order of the rows.
    for (char name = 'a'; BaseData & record : records) record.Name = name++;
    const auto display = [&](std::vector<int> indices) {
        std::vector<BaseData*> datas;
        for (int index : indices) datas.push_back(&records[index]);
        First<RecordList>().Display(datas);
        Find("List").SetActive(true);
        std::string shown;
        for (const RecordRow* row : Scene::FindAll<RecordRow>())
            shown += row->Object().GetInChildren<Text>()->GetText();
        return shown;
    };
    EXPECT_EQ(display({0, 1, 2, 3}), "abcd");
    EXPECT_EQ(display({3}), "d");
    EXPECT_EQ(display({}), "");
    EXPECT_EQ(display({2, 0, 3, 1}), "cadb");
    // The first call needed 4 rows and made 3 beside the authored one. Later calls hid or refilled
    // those, or there would be more children by now.
    EXPECT_EQ(Find("List").Children().size(), 4);
}

struct NumberTab : BaseTab<int> {};
// Datas and Titles are matched by index: the tab titled "Ten" carries 10. Display logs its
// argument, which makes repeated or skipped calls visible.
struct TabbedPopup : GroupGUI<int> {
    std::vector<int> Datas() const override { return {10, 20}; }
    std::vector<std::string> Titles() const override { return {"Ten", "Two_tens"}; }
    void Display(const int& data) override { displayed.push_back(data); }
    std::vector<int> displayed;
};

TEST_F(Stage, ATabDisplaysItsValueUnlessItIsSelectedAlready) {
    classes.Add<NumberTab, TabbedPopup>();
    WriteContent("GUI/TabbedPopup.yaml", R"(
use: Kit/UI/Popup
override: {Body: {RowLayout: {}}}
TabbedPopup:
  tabsParent: Body
  tabPrefab:
    use: Kit/UI/Button
    NumberTab: {titleText: Label, bgImage: Face, selectedSprite: Sprites/UI/ButtonGold, unselectedSprite: Sprites/UI/ButtonGrey}
)");
    const TabbedPopup& popup = *GUIController::Ins()->Open<TabbedPopup>();
    // Popups ignore taps while they are opening, so the animation has to finish first.
    Play(0.5f);
    const std::vector<SceneObject*> tabs = Find("Body").Children();
    for (int index : {0, 1, 1, 0}) Tap(*tabs.at(index));
    // The second tap in a row on tab 1 adds no further 20.
    EXPECT_THAT(popup.displayed, ElementsAre(10, 20, 10));
    // An underscore in a title is shown as a line break.
    EXPECT_EQ(tabs[1]->GetInChildren<Text>()->GetText(), "Two\ntens");
    // The last tap chose tab 0, so tab 1 must be back on its unselected sprite.
    EXPECT_EQ(tabs[1]->GetInChildren<Image>()->GetSprite()->Path(), "Sprites/UI/ButtonGrey");
}

}  // namespace
