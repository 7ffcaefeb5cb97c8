/*
 * Checks the engine's platform services through the shared stage: dates, queued input, opening
 * addresses and coloured log text. The input test depends on the order in which events are queued
 * and frames pass, while the others compare results directly. The date test sets the time zone of
 * the whole process and clears it again before its zone-free checks.
 */
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "support/stage.h"

using Platform = Stage;
using enum TouchEvent::Kind;

TEST_F(Platform, ALocalDateIsStoredAsItsUniversalInstant) {
    // POSIX zones count westwards, so -9 means nine hours ahead of UTC, and 03:00 local is 18:00
    // UTC on the day before.
    setenv("TZ", "XXX-9", 1);
    const DateTime morning = DateTime::Of(2026, 1, 1, 3, 0, 0, DateTime::Kind::Local);
    const DateTime universal = DateTime::Of(2025, 12, 31, 18, 0, 0, DateTime::Kind::Utc);
    // Adding the smallest 64-bit integer sets just the top bit, which marks the ticks as a local
    // date.
    EXPECT_EQ(morning.ToBinary(), universal.ticks + std::numeric_limits<int64_t>::min());
    EXPECT_EQ(DateTime::FromBinary(morning.ToBinary()), morning);
    EXPECT_EQ(morning.ToIso8601(), "2026-01-01T03:00:00.0000000+09:00");
    // 13:00:00.5 at five hours behind UTC is 18:00:00.5 UTC, half a second after the morning
    // above.
    EXPECT_EQ(DateTime::FromIso8601("2025-12-31T13:00:00.5-05:00"), morning.AddSeconds(0.5));
    unsetenv("TZ");

    EXPECT_EQ(DateTime::Of(1970, 1, 1).ticks, 621'355'968'000'000'000);
    EXPECT_FALSE(DateTime::FromBinary(std::numeric_limits<int64_t>::max()));
    for (const char* text : {"", "26/12/2026 10:00", "2026-02-30T00:00:00", "2026-01-01T00:00:00junk"}) {
        EXPECT_FALSE(DateTime::FromIso8601(text)) << text;
    }
}

TEST_F(Platform, AKeyTappedBetweenFramesCountsOnceAndLosingFocusReleasesEverything) {
    Input::QueueKey(Key::Space, true);
    Input::QueueKey(Key::Space, false);
    Input::QueueKey(Key::A, true);
    Finger(Down, {5, 5});
    EXPECT_TRUE(Input::WasPressed(Key::Space));
    Finger(Up, {9, 9}, 3);
    EXPECT_FALSE(Input::WasPressed(Key::Space) || Input::IsHeld(Key::Space));
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    EXPECT_TRUE(Input::TouchEvents().empty()) << "a finger that never came down";

    engine->SetWindowFocus(false);
    Step();
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Input::TouchEvents().at(0).kind, Cancel);
}

TEST_F(Platform, OnlyWebAddressesAreOpened) {
    Application::OpenUrl("file:///etc/passwd");
    Application::OpenUrl("https://store.example/page");
    EXPECT_THAT(device.openedUrls, testing::ElementsAre("https://store.example/page"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Platform, ColourTagsBecomeTerminalColoursOrAreDropped) {
    // Only the colour tag is dropped; the unpaired b tag stays as text.
    EXPECT_EQ(Log::RenderTags("<color=#00FF00>go</color> <b>", false), "go <b>");
    EXPECT_EQ(Log::RenderTags("<color=#00FF00>go</color>", true), "\x1b[38;2;0;255;0mgo\x1b[0m");
}
