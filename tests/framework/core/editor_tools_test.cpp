#include "framework/core/editor_tools.h"

#include "support/stage.h"

namespace {

using namespace LumoExtension;
using EditorTools = Stage;

TEST_F(EditorTools, LoadAndRunWithoutEffect) {
    Load(R"(
- name: Rock
  MeshRenderer: {}
  LODGroup: {renderers: [.]}
  LODEdit: {lod: .}
  MeshColliderEdit: {renderers: [.]}
  TemplateReplacer: {templates: [{name: Pebble}], folder: Kit}
  GizmosDrawR: {useWireSphere: true}
  TakeScreenShot: {}
  Identificator: {UniqueID: rock}
)");
    Step(2);
    EXPECT_EQ(Scene::ObjectCount(), 1);
    EXPECT_EQ(First<Identificator>().UniqueID, "rock");
    EXPECT_NE(Common::TakeScreenShot::Ins(), nullptr);
}

TEST_F(EditorTools, EachNewIdentityDiffers) {
    auto& identity = Scene::Create("Rock").Add<Identificator>();
    identity.ResetID();
    const std::string first = identity.UniqueID;
    identity.ResetID();
    EXPECT_NE(identity.UniqueID, first);
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
}

}  // namespace
