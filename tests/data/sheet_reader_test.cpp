/*
 * Checks the spreadsheet reader against a local server, which plays the part of the remote service
 * and records the requested paths. Read starts a request and plays frames until the callback has
 * answered. The fixture's destructor then searches the log of every test for the access key.
 */
#include "data/sheet_reader.h"

#include "support/loopback_server.h"
#include "support/stage.h"

using namespace testing;

namespace {

class Sheets : public Stage {
protected:
    Sheets() { UseSettings("spreadsheets: {url: '" + server.Url() + "'}"); }
    ~Sheets() override { EXPECT_THAT(log, Each(Not(HasSubstr("s3cret")))); }

    std::optional<SheetData> Read(const std::string& name) {
        // Kept apart from the sheet, because an empty optional is a valid answer that means
        // failure.
        bool answered = false;
        std::optional<SheetData> sheet;
        SheetReader::ReadFromSheet(this, "s3cret&", "id", name, [&](const std::optional<SheetData>& answer) {
            answered = true;
            sheet = answer;
        });
        EXPECT_TRUE(PlayUntil([&] { return answered; }, 20));
        return sheet;
    }

    LoopbackServer server;
};

TEST_F(Sheets, AreLookedUpByTheirTrimmedFirstCell) {
    server.Answer("/v4/spreadsheets/id/values/My sheet?",
                  R"({"range": "A1:C3", "values": [["speed"], [" speed ", " 7 "], ["speed", "8", " 9"]]})");
    const std::optional<SheetData> sheet = Read("My sheet?");
    ASSERT_TRUE(sheet);
    EXPECT_THAT(server.Requests(), ElementsAre("/v4/spreadsheets/id/values/My%20sheet%3F?key=s3cret%26"));
    // The first row has no value and is passed over; the second matches once its cell is trimmed.
    // The name asked for is not trimmed, so " speed " finds nothing.
    EXPECT_EQ(sheet->GetValue("speed"), "7");
    EXPECT_EQ(sheet->GetValue(" speed "), "");
    EXPECT_THAT(sheet->GetValues("speed"), ElementsAre("8", "9"));
    EXPECT_THAT(log, Contains("<color=#FFEB04>[Sheet value] speed: 8</color>"));
}

TEST_F(Sheets, AFailureGivesNoneAndNeverShowsTheKey) {
    // Two of the replies contain the key, which must not reach the log through the error report.
    server.Answer("/v4/spreadsheets/id/values/denied", "s3cret is no key", 403);
    server.Answer("/v4/spreadsheets/id/values/other", R"({"error": "s3cret"})");
    server.Answer("/v4/spreadsheets/id/values/misshapen", R"({"values": 3})");
    for (const char* name : {"denied", "other", "misshapen"}) {
        EXPECT_FALSE(Read(name)) << name;
        EXPECT_THAT(TakeErrors(), SizeIs(1));
    }

    UseSettings("spreadsheets: {url: nowhere}");
    EXPECT_THAT([] { SheetReader::OpenLink("s3cret", "id", "name"); },
                ThrowsMessage<ContentError>(HasSubstr("spreadsheets.url: must be an http or https address")));
}

}  // namespace
