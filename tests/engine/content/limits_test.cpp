#include <sys/stat.h>

#include <fstream>

#include "engine/content/settings.h"
#include "engine/content/survey.h"
#include "support/stage.h"

using testing::HasSubstr;

namespace {

/// Content written to bring in more than the engine can hold, and refused before it is made.
class ContentLimits : public Stage {};

}  // namespace

TEST_F(ContentLimits, AFileThatIsNoRegularFileOrIsTooLargeIsRefusedNamingIt) {
    const std::filesystem::path pipe = folder.Path() / "pipe.yaml", huge = folder.Path() / "huge.yaml";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string lines(16 << 20, '\n');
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

    options.settingsFile.clear();
    Relaunch();
    WriteContent("Kit/Huge.yaml", lines + "name: Huge\n");
    EXPECT_THAT([] { ContentSurvey{}.Visit("Kit/Huge"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("Kit/Huge.yaml: is larger than 16777216 bytes")));
}
