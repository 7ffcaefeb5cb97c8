/*
 * Opens the loading screen over the services and notes the real time at which it closes. Closing
 * depends on the app-open advert, the length of the bar and whether the world has loaded, and each
 * test holds back a different one of these.
 */
#include "services/boot/loading_gui.h"

#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "framework/gui/gui_controller.h"
#include "sdk/ad_card.h"
#include "sdk/embedded_adverts.h"
#include "services/ads/ad_saved_settings.h"
#include "support/stage.h"

namespace {

class LoadingScreen : public Stage {
protected:
    void Launch() {
        Load("- use: Prefabs/Services");
        Step();
        auto& screen = *LumoExtension::GUI::GUIController::Ins()->Open<API::LoadingGUI>();
        screen.SetWait([this] { return isWorldLoaded; }).OnClose([this] { closedAt = Time::Real(); });
    }
    bool Closes(float seconds) {
        return PlayUntil([this] { return closedAt.has_value(); }, seconds);
    }

    bool isWorldLoaded = true;
    std::optional<double> closedAt;
};

TEST_F(LoadingScreen, ClosesSoonAfterTheAppOpenAdvertAndLeavesTheBanner) {
    Launch();
    // A suspended engine means that the advert is up; the screen must still be open beneath it.
    ASSERT_TRUE(PlayUntil([this] { return engine->IsSuspended(); }));
    EXPECT_FALSE(closedAt);
    ASSERT_TRUE(Closes(10));
    EXPECT_LT(*closedAt, 3);
    ASSERT_EQ(Scene::FindAll<Sdk::AdCard>().size(), 1u);
    EXPECT_THAT(Scene::FindFirst<Sdk::AdCard>()->Object().Name(), testing::HasSubstr("Banner"));
}

TEST_F(LoadingScreen, RunsItsWholeBarWhenTheAdvertNeverEndsWhateverWindowIsSaved) {
    for (const char* saved : {"", R"({"MaxTimeLoadAOAInStart": 1e9})"}) {
        SCOPED_TRACE(saved);
        // A fresh start also sets the real clock back, as both passes expect to close at about 11
        // s. `closedAt` has to be cleared as well, or Closes would succeed at once on the first
        // pass's time.
        Relaunch();
        closedAt.reset();
        Prefs::SetString(AdPrefsKeys::Settings, saved);
        Subsystem<Sdk::EmbeddedAdverts>().SetOutcome(Sdk::AdFormat::AppOpen, Sdk::AdOutcome::Fail);
        Launch();
        ASSERT_TRUE(Closes(15));
        EXPECT_NEAR(*closedAt, 11, 0.1);
    }
}

TEST_F(LoadingScreen, StaysUntilTheWorldHasLoaded) {
    isWorldLoaded = false;
    Launch();
    // 15 s is well past the 11 s of the whole bar, so the world alone is keeping the screen open.
    EXPECT_FALSE(Closes(15));
    isWorldLoaded = true;
    EXPECT_TRUE(Closes(0.1f));
}

}  // namespace
