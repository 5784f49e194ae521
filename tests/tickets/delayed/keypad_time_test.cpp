// The keypad's time text: the system's time format, read back as a time.
#include <gtest/gtest.h>

#include "platform/value/dates.h"
#include "tickets/delayed/fraSetTime.h"

namespace kelvaro {
namespace {

// Hours without leading zeros, minutes with two digits, an empty minute as 00;
// every text reads back as the time it names.
TEST(KeypadTime, SystemFormatReadBack) {
  const struct {
    const char *hour, *minute, *half, *text;
    int hour24, minute60;
  } cases[] = {
      {"7", "5", "PM", "7:05:00 PM", 19, 5},    {"012", "00", "PM", "12:00:00 PM", 12, 0},
      {"07", "30", "AM", "7:30:00 AM", 7, 30},  {"12", "", "AM", "12:00:00 AM", 0, 0},
      {"11", "059", "PM", "11:59:00 PM", 23, 59},
  };
  for (const auto& c : cases) {
    const std::string text = KeypadTimeText(c.hour, c.minute, c.half);
    EXPECT_EQ(text, c.text);
    const auto read = ParseDateTime(text);
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(Hour(*read), c.hour24) << text;
    EXPECT_EQ(Minute(*read), c.minute60) << text;
  }
}

}  // namespace
}  // namespace kelvaro
