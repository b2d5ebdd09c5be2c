/*
 * Checks that dates survive being written and read, that malformed ones are refused and that a
 * virtual calendar follows stepped time.
 */
#include "tests/support/scene.hpp"

namespace {

TEST(Calendar, DatesAreReadBackAndNonsenseIsRefused) {
    const DateTime leapDay = DateTime::Parse("2024-02-29 23:59:58").value();
    EXPECT_EQ(leapDay.Format(DateTime::kRfc1123), "Thu, 29 Feb 2024 23:59:58 GMT");
    EXPECT_EQ(DateTime::Parse(leapDay.Format(DateTime::kRfc1123), DateTime::kRfc1123), leapDay);
    // Five seconds after 23:59:58 is 00:00:03 on the next day, and Date() drops those three
    // seconds.
    EXPECT_EQ((leapDay + 5).Date().Format(), "2024-03-01 00:00:00");

    for (const char* text : {"", "soon", "2023-02-29 10:00:00", "2024-02-01", "2024-02-01 10:00:00 sharp"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(Calendar, AVirtualOneFollowsRealTimeAndShifts) {
    const DateTime start{1'000'000};
    Calendar::MakeVirtual(start);
    // A paused game must not stop the calendar. Of the 10.5 seconds stepped, 10 whole ones count.
    Time::SetScale(0);
    StepSeconds(10.5f);
    Calendar::Shift(-DateTime::kDay);
    EXPECT_EQ(Calendar::Now() - start, 10 - DateTime::kDay);
}

}  // namespace
