#pragma once

#include "data/data_manager.h"
#include "sdk/analytics.h"
#include "services/remoteconfig/remote_config_manager.h"
#include "support/stage.h"

/// A stage for what needs the data manager, analytics, remote values or sound.
class ServicesStage : public Stage {
protected:
    void ListenToAnalytics() {
        Sdk::Analytics().OnEvent.Subscribe(this, [this](const std::string& name, const Value& params) {
            events.push_back(params.Entries().empty() ? name : name + " " + params.ToJson());
        });
    }

    /// Adds the managers, all but the adverts', and starts listening to the analytics back end.
    void LoadServices() {
        ListenToAnalytics();
        Load("- {use: Prefabs/Services, override: {Adverts: {active: false}}}");
    }

    /// Plays until the lists are loaded and the remote values fetched.
    void AwaitServices() {
        ASSERT_TRUE(PlayUntil([] {
            return DataManagerC_VKT::Ins()->IsLoaded() &&
                   API::RemoteConfig::RemoteConfigManager::Ins()->IsFetchedDatas();
        }));
    }

    /// Both of the above, forgetting the events of the start.
    void StartServices() {
        LoadServices();
        AwaitServices();
        TakeEvents();
    }

    /// The analytics events since the last call, each as `name` or `name {"key":"value"}`.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

private:
    std::vector<std::string> events;
};
