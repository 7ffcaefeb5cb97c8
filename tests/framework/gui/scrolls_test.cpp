/*
 * Checks the scrolling views and moving HUD pieces, most of them in the ScrollGallery scene, whose
 * objects are looked up by name. Swipe plays a finger drag frame by frame and then waits, so tests
 * compare resting positions. The pager, nested scrolls and level list are checked this way,
 * followed by a follower, a fill marker, a key shortcut and thrown icons.
 */
#include "engine/platform/input.h"
#include "engine/ui/text.h"
#include "framework/core/lumo_e_manager.h"
#include "framework/gui/followers.h"
#include "framework/gui/point_bar.h"
#include "framework/gui/scroll_snap_rect.h"
#include "framework/gui/select_level.h"
#include "support/stage.h"

namespace {

using namespace LumoExtension;
using namespace LumoExtension::GUI;
using testing::ElementsAre;

class ScrollGallery : public Stage {
protected:
    ScrollGallery() {
        Scene::LoadNow("ScrollGallery");
        Step(2);
    }

    /// Drags from the middle of an object, and waits for all to come to rest.
    void Swipe(const std::string& name, Vector2 travel, int frames) {
        const Vector2 start = Get<RectTransform>(name).ScreenRect().Center();
        Finger(TouchEvent::Kind::Down, start);
        // The travel is split evenly over the frames, so for one distance fewer frames mean a
        // faster finger. The 1.0f keeps i / frames from becoming an integer division.
        for (int i = 1; i <= frames; ++i) Finger(TouchEvent::Kind::Move, start + travel * (1.0f * i / frames));
        Finger(TouchEvent::Kind::Up, start + travel);
        Play(4);
    }
    Vector2 Scrolled(const std::string& name) { return Get<ScrollRect>(name).Content().AnchoredPosition(); }
    Vector2 Place(const std::string& name) { return Find(name).Position(); }
    const std::string& PageCount() { return Get<Text>("Page count").GetText(); }
};

TEST_F(ScrollGallery, ThePagerTurnsOnAFlickAndSettlesOnTheNearestPageOtherwise) {
    struct Case {
        float travel;
        int frames, page;
    };
    // The swipes build on each other. Pages are 400 apart: 160 in 60 frames is slow and short of
    // half a page, so it falls back, while 10 frames make it a flick that turns. 260 is past half
    // and turns even when slow. The flick on the last page has nowhere to go.
    for (const Case& swipe : {Case{-160, 60, 0}, {-160, 10, 1}, {-260, 60, 2}, {-160, 10, 2}, {160, 10, 1}}) {
        Swipe("Pager", {swipe.travel, 0}, swipe.frames);
        EXPECT_EQ(PageCount(), fmt::format("{}/3", swipe.page + 1));
        EXPECT_THAT(Place(fmt::format("Page {}", swipe.page)), IsNear(Place("Pager"), 0.01f));
    }
    EXPECT_NEAR(Place("Page 2").x - Place("Page 1").x, 400, 0.01f);

    // A mostly upright drag belongs to the scroll inside the page, so the pager stays on page 1,
    // labelled 2/3.
    Swipe("Pager", {-20, 150}, 10);
    EXPECT_GT(Scrolled("Page 1").y, 100);
    EXPECT_EQ(PageCount(), "2/3");
}

TEST_F(ScrollGallery, PageButtonsHideAtTheEndsAndAJumpIsSilent) {
    std::vector<int> pages;
    ScrollSnapRect::Ins->onPageChange.Subscribe(this, [&](int page) { pages.push_back(page); });
    EXPECT_FALSE(Find("Previous").ActiveSelf());
    Tap("Next");
    Tap("Next");
    EXPECT_TRUE(Find("Previous").ActiveSelf());
    EXPECT_FALSE(Find("Next").ActiveSelf());

    // The jump moves the pages but raises no event, so the label keeps its old 3/3 and the list of
    // pages gets no third entry.
    ScrollSnapRect::Ins->GoToPage(0);
    Play(1);
    EXPECT_THAT(Place("Page 0"), IsNear(Place("Pager"), 0.01f));
    EXPECT_EQ(PageCount(), "3/3");
    EXPECT_THAT(pages, ElementsAre(1, 2));
}

TEST_F(ScrollGallery, ANestedScrollKeepsItsOwnDirectionAndHandsOnTheOther) {
    // The larger part of the travel decides which scroll takes the whole drag. The 30 units the
    // other way are dropped, which is why Shelves stays at exactly 0.
    Swipe("Shelf 1", {-150, 30}, 20);
    const Vector2 shelf = Scrolled("Shelf 1");
    EXPECT_LT(shelf.x, -100);
    EXPECT_EQ(Scrolled("Shelves").y, 0);

    Swipe("Shelf 1", {-30, 150}, 20);
    EXPECT_GT(Scrolled("Shelves").y, 100);
    EXPECT_THAT(Scrolled("Shelf 1"), IsNear(shelf, 0.01f));
}

TEST_F(ScrollGallery, TheLevelListSnakesAndHoldsOnlyTheRowsInView) {
    // Joins the level numbers of one row as they appear, or gives an empty string when no visible
    // row has that index.
    const auto row = [](int index) {
        std::string numbers;
        for (const auto* shown : Scene::FindAll<LevelScroll::SelectLevelItemRow>()) {
            if (shown->CurrentIndex() != index) continue;
            for (const Text* text : shown->Object().GetAllInChildren<Text>()) numbers += text->GetText() + " ";
        }
        return numbers;
    };
    EXPECT_EQ(row(0), "0 1 2 3 4 ");
    // Rows hold 5 levels and odd ones run backwards, so 5 follows directly below 4.
    EXPECT_EQ(row(1), "9 8 7 6 5 ");
    Swipe("Levels", {0, 190}, 6);
    EXPECT_EQ(row(0), "");

    // Jumps far down the list in one go. Row 1799 is odd and starts at 1799 * 5 = 8995, so it is
    // shown from 8999 down.
    Get<ScrollRect>("Levels").Content().SetAnchoredPosition({0, 1800 * 89});
    Play(2);
    EXPECT_EQ(row(1799), "8999 8998 8997 8996 8995 ");
    // Counting hidden rows too, six objects serve the whole list; they are reused rather than made
    // per row.
    EXPECT_EQ(Scene::FindAll<LevelScroll::SelectLevelItemRow>(true).size(), 6);
}

TEST_F(ScrollGallery, AFollowerStaysOverItsObjectAndGoesWithIt) {
    SceneObject& beacon = Find("Beacon");
    const Ref<SceneObject> marker = &First<BasicFP>().Follower().Object();
    // The screen changes after the follower was made, so its place must be worked out from the
    // current size: half of 2400 by 1080.
    device.screen = {2400, 1080};
    beacon.SetPosition({0, 0, 5});
    Step(2);
    EXPECT_THAT(Vector2(marker->Position()), IsNear(Vector2(1200, 540), 0.1f));

    beacon.SetActive(false);
    // Hiding and showing take effect at once, without a step in between.
    EXPECT_FALSE(marker->ActiveSelf());
    beacon.SetActive(true);
    EXPECT_TRUE(marker->ActiveSelf());
    beacon.Destroy();
    Step(2);
    EXPECT_FALSE(marker);
}

TEST_F(ScrollGallery, AMarkerRidesTheFillAndTwoKeysFadeTheGroup) {
    EXPECT_THAT(Get<RectTransform>("Rider").AnchoredPosition(), IsNear(Vector2(100, 0), 0.01f));
    Press(Key::Digit1);
    EXPECT_EQ(First<CanvasGroup>().Alpha(), 1);
    // U is put down and not lifted in this test, so Digit1 now has its partner key. Alone it did
    // nothing above.
    Input::QueueKey(Key::U, true);
    Press(Key::Digit1);
    EXPECT_EQ(First<CanvasGroup>().Alpha(), 0);
    Press(Key::Digit2);
    EXPECT_EQ(First<CanvasGroup>().Alpha(), 1);
}

TEST_F(Stage, ThrownIconsLandDuringAPauseAndEachThrowReportsByItself) {
    Load(R"(
- use: Kit/UI/Canvas
  children: [{use: Kit/UI/Counter, GetPointBar: {target: Icon, iconPrefab: Prefabs/Hud/FlyingIcon}}])");
    LumoEManager::Ins()->Pause();
    std::string order;
    const auto note = [&order](char letter) -> Callback { return [&order, letter] { order += letter; }; };
    First<UI::GetPointBar>().Get(3, {100, 100, 0}, note('a'), note('A'));
    // A throw of nothing has no icon to wait for: it reports its end at once and skips the
    // per-icon callback. Hence B comes first, then one a per landed icon, then A.
    First<UI::GetPointBar>().Get(0, {}, note('b'), note('B'));
    EXPECT_EQ(Scene::FindAll<JumpIcon>().size(), 3);
    Play(2);
    EXPECT_EQ(order, "BaaaA");
    EXPECT_THAT(Scene::FindAll<JumpIcon>(), testing::IsEmpty());
    // The target must be back at its plain scale once the last icon has landed.
    EXPECT_EQ(Find("Icon").LocalScale(), Vector3(1));
}

}  // namespace
