/*
 * Each report becomes one line in the attribution journal. The journal is made anew for each call,
 * so the component holds no state.
 */
#include "sdk/attribution.h"

#include "sdk/journal.h"

namespace Sdk {

constexpr char FileName[] = "attribution.jsonl";

void EmbeddedAttribution::StartSdk() { Journal{FileName}.Append({{"name", Value::OfText("start")}}); }

// The additional parameters are nested under "params", so their names cannot clash with the fixed
// fields.
void EmbeddedAttribution::LogAdRevenue(const AdRevenue& report) {
    Journal{FileName}.Append({{"name", Value::OfText("ad_revenue")},
                              {"network", Value::OfText(report.networkName)},
                              {"mediation", Value::OfText(report.mediationNetwork)},
                              {"revenue", Value::OfNumber(report.revenue)},
                              {"currency", Value::OfText(report.currency)},
                              {"params", ToValue(report.additionalParameters)}});
}

}  // namespace Sdk
