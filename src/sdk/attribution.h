#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/analytics.h"

namespace Sdk {

struct AdRevenue {
    std::string networkName;
    std::string mediationNetwork;
    double revenue = 0;
    std::string currency;
    std::vector<Parameter> additionalParameters;
};

/// An attribution back end lives on a scene object of its own.
class IAttribution : public Component {
public:
    virtual void StartSdk() = 0;
    virtual void LogAdRevenue(const AdRevenue& report) = 0;
};

/// Writes attribution.jsonl in the data folder.
class EmbeddedAttribution : public IAttribution {
public:
    void StartSdk() override;
    void LogAdRevenue(const AdRevenue& report) override;
};

}  // namespace Sdk
