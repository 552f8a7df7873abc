/*
 * Checks that a time survives being written as text and read back, and that the reader takes one
 * fixed layout and refuses dates the calendar lacks.
 */
#include "game/world/save_time.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(SaveTime, ReadsBackWhatItWrites) {
    const std::time_t now = std::time(nullptr);
    std::optional<std::tm> read = ParseSaveTime(FormatSaveTime(now));
    ASSERT_TRUE(read);
    // The text carries no daylight saving flag, so -1 lets mktime work it out for that local time.
    read->tm_isdst = -1;
    EXPECT_EQ(std::mktime(&*read), now);
}

TEST(SaveTime, ReadsOnlyARealTimeInTheOneForm) {
    const std::optional<std::tm> leap = ParseSaveTime("2032-02-29 23:59:59");
    ASSERT_TRUE(leap);
    // tm_year counts from 1900 and tm_mon from 0, so 2032 reads as 132 and February as 1.
    EXPECT_EQ(leap->tm_year, 132);
    EXPECT_EQ(leap->tm_mon, 1);
    EXPECT_EQ(leap->tm_mday, 29);
    EXPECT_EQ(leap->tm_sec, 59);
    for (const char* text :
         {"", "2031-02-29 12:00:00", "2031-04-31 12:00:00", "2031-13-01 12:00:00",
          "2031-04-09 24:00:00", "2031-04-09 21:60:00", "2031/04/09 21:05:00",
          "2031-04-09 21:05:00 ", "2031-04-09 21:05", "04/09/2031 21:05:00", "2031-4-09 21:05:00",
          "2031-04-09T21:05:00", "+031-04-09 21:05:00", "-031-04-09 21:05:00",
          "Wednesday, April 9, 2031 9:05:00 PM"}) {
        EXPECT_FALSE(ParseSaveTime(text)) << text;
    }
}

}  // namespace
}  // namespace game
