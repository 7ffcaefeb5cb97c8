/*
 * Checks the exact form in which typed values are written to Prefs, and what the getters give for
 * text they cannot read. The first test compares the whole store, so a stray extra key would fail
 * it as well.
 */
#include "framework/core/prefs_records.h"
#include "support/stage.h"

using namespace LumoExtension::PrefsStoreExtension;

namespace {

using Encodings = Stage;

TEST_F(Encodings, AreStoredInTheirFixedForms) {
    SetBool("flag", true);
    // Channels are clamped to 0..1 before they are scaled: -1 becomes 00 and 2 becomes FF, while
    // 0.5 * 255 = 127.5 rounds up to 80 in hex.
    SetColor("colour", {1, 0.5f, -1, 2});
    SetVector3("at", {1, 2, 3});
    // The kind sits above the ticks in one number: 2^62 for Utc plus 123 gives the value expected
    // below.
    SetDateTime("date", DateTime{123, DateTime::Kind::Utc});
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"flag", 1},
                                           {"colour", "#FF8000FF"},
                                           {"at_x", 1.0f},
                                           {"at_y", 2.0f},
                                           {"at_z", 3.0f},
                                           {"date", R"({"value":4611686018427388027})"}}));

    DateTime now = DateTime::Now();
    // The odd tick shows that the round trip is exact to the last unit.
    now.ticks += 1;
    SetDateTime("date", now);
    EXPECT_EQ(GetDateTime("date", {}), now);
    EXPECT_THAT(JsonHelper::getJsonArray<int>("[1,2,3]"), testing::ElementsAre(1, 2, 3));
}

TEST_F(Encodings, WhatIsNotOfItsFormReadsAsTheDefault) {
    const DateTime fallback = DateTime::Of(2020, 2, 2);
    // The last number is 2^62 - 1, which has the right form but more ticks than a date can hold.
    for (const char* text : {"", "{", "[]", "{}", R"({"value":"x"})", R"({"value":4611686018427387903})"}) {
        Prefs::SetString("key", text);
        EXPECT_EQ(GetDateTime("key", fallback), fallback) << text;
        EXPECT_EQ(GetColor("key", {0, 1, 0}), (Color{0, 1, 0})) << text;
    }
    // Bools differ from the other types here: a stored 2 reads as false even though the default
    // passed is true.
    Prefs::SetInt("flag", 2);
    EXPECT_FALSE(GetBool("flag", true));
}

}  // namespace
