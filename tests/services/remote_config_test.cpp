/*
 * Serves remote values from a loopback server and follows them through the fetch into the value
 * objects and the saved preferences. Launch points the services at an address and loads them, and
 * AwaitServices then lets the fetch end, well or badly. Good values must be applied once and
 * survive to the next launch, and bad replies must leave both places as they were.
 */
#include "engine/content/json.h"
#include "engine/platform/prefs.h"
#include "services/ads/ad_settings.h"
#include "services/remoteconfig/remote_config_helper.h"
#include "services/remoteconfig/remote_datas.h"
#include "support/loopback_server.h"
#include "support/services_stage.h"

using namespace API::RemoteConfig;
using namespace testing;

namespace {

class RemoteValues : public ServicesStage {
protected:
    void Launch(const std::string& url) {
        // Doubled braces are literal ones to fmt. An empty address stands for having no service.
        UseSettings(fmt::format("remoteValues: {{url: '{}', timeout: 4}}", url));
        LoadServices();
    }

    static AppRemoteDatas_VKT& Values() { return *AppRemoteDatas_VKT::Ins(); }

    LoopbackServer server;
};

TEST_F(RemoteValues, AreFetchedOnceAppliedAndThereAtTheNextLaunch) {
    // The mix of types is deliberate: a number as text, a text that is no number, a boolean, a
    // fraction and a nested object.
    server.Answer("/values", R"({"level_show_inter": "5", "level_show_rate": "soon", "use_rate": true,
        "time_delay_show_fly_vehicle": 2.5, "test_android": {"TimeBetweenShowFull": 30}})");
    Launch(server.Url("/values"));
    int completions = 0;
    // The handler pins the order of a fetch: values are applied first, then the event is raised,
    // and only then does IsFetchedDatas turn true.
    RemoteConfigManager::OnFetchComplete.Subscribe(RemoteConfigManager::Ins(), [&] {
        ++completions;
        EXPECT_EQ(Values().LevelShowInter, 5);
        EXPECT_FALSE(RemoteConfigManager::Ins()->IsFetchedDatas());
    });
    AwaitServices();
    // A second Init after the fetch must neither ask the server nor raise the event again.
    RemoteConfigManager::Ins()->Init();
    Step(10);

    EXPECT_EQ(completions, 1);
    EXPECT_THAT(server.Requests(), SizeIs(1));
    EXPECT_EQ(Values().LevelShowRate, 2) << "a text that is no number leaves the field alone";
    EXPECT_THAT(Prefs::All(), IsSupersetOf(Prefs::Values{{"level_show_inter_remote_int", 5},
                                                         {"level_show_inter_remote_float", 5.0f},
                                                         {"level_show_inter_remote_string", "5"}}));
    // "5" can be read as a whole number, a fraction and a text, but not as a boolean, so that key
    // is left out.
    EXPECT_FALSE(Prefs::HasKey("level_show_inter_remote_bool"));
    // A nested object is kept as its JSON text. A rule that it doesn't name, such as
    // MaxClickBanner, takes its default.
    const auto rules = Json::Read<API::Ads::AdsRemoteSetting>(RemoteConfigHelper::GetString("test_android"));
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->TimeBetweenShowFull, 30);
    EXPECT_EQ(rules->MaxClickBanner, 3);

    Launch(server.Url("/values"));
    // Checked before any wait for the new fetch, so these values come from the preferences.
    EXPECT_EQ(Values().LevelShowInter, 5);
    EXPECT_EQ(Values().TimeDelayShowFlyVehicle, 2.5f);
    EXPECT_TRUE(ApiRemoteData::Ins()->UseRate);
}

TEST_F(RemoteValues, ABadServerCostsOneLineAndChangesNothing) {
    server.Answer("/good", R"({"level_show_inter": 7, "cheat_review": true})");
    Launch(server.Url("/good"));
    AwaitServices();
    const Prefs::Values saved = Prefs::All();

    // Most of these bodies carry a 1 that would replace the good 7 if it were applied. /fails has
    // a valid body under an error status, /broken lacks its last brace, /huge is valid JSON of
    // over 1 MiB, and /deep nests 100,000 lists, which could exhaust the stack of a recursive
    // reader.
    server.Hang("/hangs");
    server.Answer("/fails", R"({"level_show_inter": 1})", 500);
    server.Answer("/broken", R"({"level_show_inter": 1)");
    server.Answer("/list", "[1]");
    server.Answer("/huge", R"({"level_show_inter": 1, "x": ")" + std::string(1 << 20, 'x') + "\"}");
    server.Answer("/deep", R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}");
    for (const std::string& url :
         {LoopbackServer::RefusingUrl(), server.Url("/hangs"), server.Url("/fails"), server.Url("/broken"),
          server.Url("/list"), server.Url("/huge"), server.Url("/deep")}) {
        SCOPED_TRACE(url);
        // Emptied for each address, so that the count of one line covers this fetch alone.
        log.clear();
        Launch(url);
        AwaitServices();
        EXPECT_THAT(log, Contains(HasSubstr("could not be fetched")).Times(1));
        EXPECT_EQ(Values().LevelShowInter, 7);
        EXPECT_EQ(Prefs::All(), saved);
    }
}

TEST_F(RemoteValues, WithoutTheServiceNothingIsFetchedAndNoEventIsSent) {
    Launch("");
    Play(1);
    EXPECT_FALSE(RemoteConfigManager::Ins()->IsFetchedDatas());
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each("RemoteConfigInitFalse")));
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

}  // namespace
