#pragma once

#include "framework/core/singleton.h"
#include "sdk/adverts.h"

namespace Sdk {
class IAttribution;
}

namespace API::LogEvent {

/// Starts the attribution back end once adverts are ready, and tells it of all advert revenue.
class AttributionLogger : public LumoExtension::Singleton<AttributionLogger> {
public:
    static void Describe(Fields<AttributionLogger>& fields);

private:
    void OnStart() override;
    void InitializeAttribution();
    void OnAdRevenuePaid(const Sdk::AdInfo& advert);

    Ref<Sdk::IAttribution> attributionObject;
};

}  // namespace API::LogEvent
