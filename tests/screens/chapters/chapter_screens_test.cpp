/*
 * Plays through the ways into another world: from the map to a room, and from the world list to a
 * chapter. A booted game stands in Harbour, and the tests tap cells and then look at the open
 * screens, the scene and the current room. Progress is set straight on the chapter records, so the
 * list has to be opened again before its texts can show it.
 */
#include "data/records/chapter_data.h"
#include "engine/ui/text.h"
#include "screens/chapters/chapter_gui.h"
#include "screens/chapters/home_gui.h"
#include "screens/chapters/map_gui.h"
#include "screens/hud/play_gui.h"
#include "support/playground.h"
#include "world/flow/gameplay_manager.h"

using testing::ElementsAre;

namespace {

class ChapterScreens : public Playground {
protected:
    ChapterScreens() { Boot(); }

    static ChapterData_VKT& Chapter(int index) { return *DataManagerC_VKT::Ins()->Worlds->Datas[index]; }
    // Gives the texts in the order of the hierarchy, which the exact lists below depend on.
    static std::vector<std::string> TextsOf(const Component& holder) {
        std::vector<std::string> texts;
        for (const Text* text : holder.Object().GetAllInChildren<Text>()) texts.push_back(text->GetText());
        return texts;
    }
};

TEST_F(ChapterScreens, TheMapLeadsToARoomOfAnotherWorldWhoseBannerComesAndGoes) {
    Press(Key::M);
    ASSERT_TRUE(AwaitScreen<MapGUI_VKT>());
    // The eleventh cell is a room of Foundry, so the tap has to change the world as well as the
    // room.
    const SceneObject& cell = First<ListCheckPointItem_VKT>().UsingItems().at(10)->Object();
    Tap(cell);
    ASSERT_TRUE(AwaitScreen<ChapterGUI_VKT>());
    EXPECT_THAT(TextsOf(First<ChapterGUI_VKT>()), testing::Contains("Foundry"));
    EXPECT_FALSE(IsOpen<MapGUI_VKT>());
    EXPECT_FALSE(IsOpen<LoadWorldGUI_VKT>());
    EXPECT_EQ(GameplayManager_VKT::Ins()->CurrentRoomID(), "foundry_3");

    Play(5);
    EXPECT_TRUE(IsOpen<ChapterGUI_VKT>()) << "the checkpoint's popup has paused the game";
    ASSERT_TRUE(RegainControl());
    // The banner's time runs only once the pause is over, and then 3 s are enough for it to go.
    Play(3);
    EXPECT_FALSE(IsOpen<ChapterGUI_VKT>());
}

TEST_F(ChapterScreens, TheWorldListShowsProgressAndPlaysOnlyWhatIsUnlocked) {
    const auto cell = [this](int index) -> Component& {
        // Opening the screen anew for each call makes its cells show the records as they are now.
        LumoExtension::GUI::GUIController::Ins()->Open<HomeGUI_VKT>();
        Step(2);
        return *First<ListChapterItem_VKT>().UsingItems().at(index);
    };
    LumoExtension::GUI::GUIController::Ins()->Close<PlayGUIC_VKT>();
    // Reaching stage 1 still counts as a new game. From stage 2 on the list offers to continue,
    // and it counts levels from one, so index 2 reads as Level 3.
    Chapter(0).GetStage(1).Reach();
    EXPECT_THAT(TextsOf(cell(0)), ElementsAre("Harbour", "New game"));
    Chapter(0).GetStage(2).Reach();
    EXPECT_THAT(TextsOf(cell(0)), ElementsAre("Harbour", "Continue: Level 3"));
    Chapter(0).SetIsFinished(true);
    EXPECT_THAT(TextsOf(cell(0)), ElementsAre("Harbour", "Completed!"));

    // The locked case comes first, since the unlocked one leaves Harbour for good.
    for (const bool unlocked : {false, true}) {
        Chapter(1).SetIsUnlocked(unlocked);
        Tap(cell(1).Object());
        Play(2);
        EXPECT_EQ(Scene::Name(), unlocked ? "Foundry" : "Harbour");
    }
}

}  // namespace
