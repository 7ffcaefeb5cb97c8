/*
 * Checks how a locked feature passes unlocking and owning on to linked records, and which link
 * lists are refused on load. The tests write small YAML content, load a record from it, and
 * compare either the events heard or the text of the ContentError. Records are loaded by path,
 * such as F/A, while events carry the ID, such as a.
 */
#include "framework/core/locked_feature_data.h"

#include <fmt/format.h>

#include "support/stage.h"

using namespace testing;

namespace {

using Features = Stage;

TEST_F(Features, OwningPassesOnToLinkedRecordsFirst) {
    WriteContent("F.yaml", R"(
entries:
  A: {record: LockedFeatureData, ID: a, DefaultUnlocked: true, FeaturesToUnlock: [F/D], FeaturesToOwn: [F/B]}
  B: {record: LockedFeatureData, ID: b, FeaturesToOwn: [F/C]}
  C: {record: LockedFeatureData, ID: c}
  D: {record: LockedFeatureData, ID: d, DefaultUnlocked: true}
)");
    std::vector<std::string> heard;
    LockedFeatureData::OnUnlocked.Subscribe(this, [&](const std::string& id) { heard.push_back("unlock " + id); });
    LockedFeatureData::OnOwned.Subscribe(this, [&](const std::string& id) { heard.push_back("own " + id); });

    auto& a = *Resources::Load<LockedFeatureData>("F/A");
    // Own unlocks d first, then owns b before a itself. Owning b unlocks it and goes on to c in
    // the same way, so the own events come back from the far end: c, b, a. No "unlock a" is heard,
    // because a starts unlocked.
    a.Own("");
    EXPECT_THAT(heard, ElementsAre("unlock d", "unlock b", "unlock c", "own c", "own b", "own a"));
    // The reset stays with a, which falls back to its default of unlocked but not owned; b keeps
    // its ownership.
    a.ResetData();
    EXPECT_TRUE(a.IsUnlocked());
    EXPECT_FALSE(a.IsOwned());
    EXPECT_TRUE(a.FeaturesToOwn[0]->IsOwned());
}

TEST_F(Features, ALoopOfOwningIsAContentError) {
    WriteContent("F.yaml", R"(
entries:
  A: {record: LockedFeatureData, ID: a, FeaturesToOwn: [F/B]}
  B: {record: LockedFeatureData, ID: b, FeaturesToOwn: [F/A]}
)");
    EXPECT_THAT([] { Resources::Load<LockedFeatureData>("F/A"); },
                ThrowsMessage<ContentError>(HasSubstr("FeaturesToOwn")));
}

TEST_F(Features, AnEmptyLinkOrTwoEntriesOfOneIDInAListAreContentErrors) {
    const std::pair<const char*, const char*> faults[] = {
        {"{record: LockedFeatureData, ID: a, FeaturesToOwn: [F/B, ~]}",
         "F.yaml:3: LockedFeatureData.FeaturesToOwn: may not hold none"},
        {"{record: LockedFeatureData, ID: a, FeaturesToUnlock: [~]}",
         "F.yaml:3: LockedFeatureData.FeaturesToUnlock: may not hold none"},
        {"{record: ListCollectableData_VKT, ID: a, Datas: [F/C, F/D, F/C2]}",
         "F.yaml:3: ListCollectableData_VKT.Datas: holds two records with one ID"},
    };
    for (const auto& [record, message] : faults) {
        WriteContent("F.yaml", fmt::format(R"(
entries:
  A: {}
  B: {{record: LockedFeatureData, ID: b}}
  C: {{record: CollectableData_VKT, ID: c}}
  C2: {{record: CollectableData_VKT, ID: c}}
  D: {{record: CollectableData_VKT, ID: d}}
)",
                                           record));
        Relaunch();
        EXPECT_THAT([] { Resources::Load<BaseData>("F/A"); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

}  // namespace
