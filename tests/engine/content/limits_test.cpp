/*
 * Content is written to a temporary folder that asks for far more than it spells out, and a survey
 * of it must stop with a ContentError naming the file, line and key. The limits met here are on
 * objects, copies, nesting depth, text and list values, and on the size and kind of the file
 * itself. ObjectPlan's running count of templates worked out is read before and after a load,
 * which shows that shared templates are not expanded again. Numbers are picked to fall just over
 * or just under a limit, so changing one can move the expected line.
 */
#include <sys/stat.h>

#include <fstream>

#include <fmt/format.h>

#include "engine/content/object_plan.h"
#include "engine/content/settings.h"
#include "engine/content/survey.h"
#include "support/stage.h"

using testing::HasSubstr;

namespace {

/// Content written to bring in more than the engine can hold, and refused before it is made.
class ContentLimits : public Stage {
protected:
    /// Templates of one file, `Kit/<name>/T0` to `T<count>`, each the one after it with a name of its own.
    void WriteChain(const std::string& name, int count) {
        std::string entries = "entries:\n";
        for (int i = 0; i < count; ++i)
            entries += fmt::format("  T{}: {{use: Kit/{}/T{}, name: T{}}}\n", i, name, i + 1, i);
        WriteContent("Kit/" + name + ".yaml", entries + fmt::format("  T{}: {{name: End}}\n", count));
    }

    // Counts the given root itself as well as all that is below it, so a lone object gives 1.
    static int CountObjects(const SceneObject& root) {
        int objects = 1;
        for (const SceneObject* child : root.Children()) objects += CountObjects(*child);
        return objects;
    }
};

}  // namespace

TEST_F(ContentLimits, WhatWouldExpandBeyondWhatTheEngineCanHoldIsRefusedWhereItIsWritten) {
    // Forty templates that each use the next twice, used by nothing.
    for (int i = 0; i < 40; ++i) {
        WriteContent(
            fmt::format("Kit/Chain/T{}.yaml", i),
            fmt::format("name: T{}\nchildren:\n  - use: Kit/Chain/T{}\n  - use: Kit/Chain/T{}\n", i, i + 1, i + 1));
    }
    WriteContent("Kit/Chain/T40.yaml", "name: End");
    WriteContent("Scenes/Nested.yaml", R"(
- children:
    - repeat: 1000
      children:
        - repeat: 1000
          children: [{repeat: 1000}]
)");
    WriteChain("Deep", 150);
    // Forty objects, each below the one before, and the same again grafted below the last.
    std::string tall = "entries:\n";
    for (int i = 0; i < 40; ++i) tall += fmt::format("  T{}: {{children: [{{use: Kit/Tall/T{}}}]}}\n", i, i + 1);
    WriteContent("Kit/Tall.yaml", tall + "  T40: {name: End}\n");
    // The override finds End at the foot of the first tall template and hangs a second one below
    // it, so the depth comes from two uses joined on a single line.
    WriteContent("Scenes/Grafted.yaml", "- {use: Kit/Tall/T0, override: {End: {children: [{use: Kit/Tall/T0}]}}}");
    // Each use is well within the budget, and eleven of them are not.
    WriteContent("Kit/Ribbon.yaml", "MeshRenderer: {parts: [{repeat: 10000, at: [$i, 0, 0]}]}");
    std::string ribbons;
    for (int i = 0; i < 11; ++i) ribbons += fmt::format("- {{use: Kit/Ribbon, at: [0, 0, {}]}}\n", i);
    WriteContent("Scenes/Ribbons.yaml", ribbons);
    // Rows of copies of a model and of its parts, ten of them one too many.
    WriteContent("Kit/Fence.yaml", "MeshRenderer: {copies: 1000, parts: [{repeat: 9, copies: 1000}]}");
    std::string fences;
    // The copies alone come to 1000 + 9 * 1000 = 10000 a fence. For the fault to fall on the tenth
    // line and not the eleventh, a fence has to count for slightly more than that.
    for (int i = 0; i < 10; ++i) fences += fmt::format("- {{use: Kit/Fence, at: [0, 0, {}]}}\n", i);
    WriteContent("Scenes/Fences.yaml", fences);
    // Names that each double the one before, as text and as lists.
    std::string texts = "name: Texts\nlet:\n  a0: abc\n", lists = "name: Lists\nlet:\n  a0: [1, 2]\n";
    for (int i = 1; i <= 30; ++i) {
        texts += fmt::format("  a{}: \"${{a{}}}${{a{}}}\"\n", i, i - 1, i - 1);
        lists += fmt::format("  a{}: [$a{}, $a{}]\n", i, i - 1, i - 1);
    }
    WriteContent("Kit/Texts.yaml", texts);
    WriteContent("Kit/Lists.yaml", lists);

    const std::pair<const char*, const char*> faults[] = {
        {"Kit/Chain/T0", "Kit/Chain/T0.yaml:3: use: with what comes before it, makes more than 50000 objects"},
        {"Scenes/Nested", "Scenes/Nested.yaml:6: repeat: with what comes before it, makes more than 100000 copies"},
        {"Kit/Deep", "Kit/Deep.yaml:2: use: nests objects more than 100 deep"},
        {"Scenes/Grafted", "Scenes/Grafted.yaml:1: use: nests objects more than 100 deep"},
        {"Scenes/Ribbons", "Scenes/Ribbons.yaml:11: use: with what comes before it, makes more than 100000 copies"},
        {"Scenes/Fences", "Scenes/Fences.yaml:10: use: with what comes before it, makes more than 100000 copies"},
        {"Kit/Texts",
         "Kit/Texts.yaml:24: ${a20}${a20}: with what comes before it, makes more than 8388608 bytes of text"},
        {"Kit/Lists", "Kit/Lists.yaml:20: $a16: with what comes before it, makes more than 1000000 values"},
    };
    // The counter runs on from whatever was loaded earlier, so only the difference means anything.
    const int before = ObjectPlan::TemplatesWorkedOut();
    for (const auto& [path, message] : faults) {
        EXPECT_THAT([path] { ContentSurvey{}.Visit(path); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
    // The chain has 41 templates, the deep file 151, the tall file 41, and Ribbon, Fence, Texts
    // and Lists are the other 4. It is an upper bound because a refusal may come before all of
    // them are reached.
    EXPECT_LE(ObjectPlan::TemplatesWorkedOut() - before, 41 + 151 + 41 + 4) << "a template was worked out again";
}

TEST_F(ContentLimits, EachTemplateIsWorkedOutOnceForEachSetOfParametersHoweverManyUseIt) {
    // Each checked alone, and each also in the whole chain of those before it.
    WriteChain("Line", 60);
    int before = ObjectPlan::TemplatesWorkedOut();
    ContentSurvey{}.Visit("Kit/Line");
    // T0 to T60 are 61 templates. Working each one out afresh with all those after it would take
    // 61 + 60 + ... + 1 = 1891.
    EXPECT_EQ(ObjectPlan::TemplatesWorkedOut() - before, 61);

    WriteContent("Kit/Post.yaml", "params: {height: 1}\nchildren: [{name: Top, at: [0, $height, 0]}]");
    before = ObjectPlan::TemplatesWorkedOut();
    Load(R"(
- {use: Kit/Post, name: A}
- {use: Kit/Post, name: B, override: {Top: {at: [0, 5, 0]}}}
- {use: Kit/Post, name: C, height: 2}
- {repeat: 100, use: Kit/Post, at: [$i, 0, 0]}
)");
    // One plan is for height 1, shared by A, B and the hundred repeated posts, and one is for
    // height 2. Neither a place nor an override calls for a plan of its own.
    EXPECT_EQ(ObjectPlan::TemplatesWorkedOut() - before, 2);
    EXPECT_EQ(Find("A").Find("Top")->Position(), Vector3(0, 1, 0));
    EXPECT_EQ(Find("B").Find("Top")->Position(), Vector3(0, 5, 0));
    EXPECT_EQ(Find("C").Find("Top")->Position(), Vector3(0, 2, 0));
}

TEST_F(ContentLimits, AnObjectThatUsesATemplateCountsOnceTowardsTheObjects) {
    WriteContent("Kit/One.yaml", "name: One");
    // 3 * 9000 objects use the template. If the user and the template's root counted separately,
    // that would be 54000 and over the limit of 50000.
    WriteContent("Scenes/Many.yaml", "- children: [{repeat: 3, children: [{repeat: 9000, use: Kit/One}]}]");
    int objects = 0;
    ContentSurvey survey;
    survey.onObjects = [&objects](const std::string&, std::span<const SceneObject* const> roots) {
        objects = CountObjects(*roots.front());
    };
    survey.Visit("Scenes/Many");
    EXPECT_EQ(objects, 1 + 3 + 27'000);
}

TEST_F(ContentLimits, AFileThatIsNoRegularFileOrIsTooLargeIsRefusedNamingIt) {
    const std::filesystem::path pipe = folder.Path() / "pipe.yaml", huge = folder.Path() / "huge.yaml";
    // Opening a pipe that has no writer blocks, and /dev/zero never ends, so the kind of file has
    // to be checked before it is read or this test would hang.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // 16 << 20 is 16777216 line breaks, exactly the limit, so whatever text is added after them
    // makes the file too large.
    const std::string lines(16 << 20, '\n');
    // The stream is a temporary, so the file is flushed and closed by the end of this statement.
    std::ofstream{huge} << lines << "application: {productName: Other}\n";
    const std::pair<std::filesystem::path, const char*> settings[] = {
        {"/dev/zero", "/dev/zero: is no regular file"},
        {folder.Path(), ": is no regular file"},
        {pipe, "pipe.yaml: is no regular file"},
        {huge, "huge.yaml: is larger than 16777216 bytes"},
    };
    for (const auto& [file, message] : settings) {
        options.settingsFile = file;
        Relaunch();
        EXPECT_THAT([] { Settings::Tree(); }, testing::ThrowsMessage<ContentError>(HasSubstr(message))) << file;
    }

    // Takes huge.yaml out of the settings again, so that the fault below can come only from the
    // content file.
    options.settingsFile.clear();
    Relaunch();
    WriteContent("Kit/Huge.yaml", lines + "name: Huge\n");
    EXPECT_THAT([] { ContentSurvey{}.Visit("Kit/Huge"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("Kit/Huge.yaml: is larger than 16777216 bytes")));
}
