// The date engine of Format: tokens of a date/time pattern and their text.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// Renders a date serial through a date pattern. tokenise cuts the pattern into parts in one pass
// and settles in a second whether an m means month or minute, which depends on the neighbouring
// parts. FormatDateTime then writes the parts in order from calendar fields it splits out once,
// calling itself for the composite ones. IsDatePattern runs the same tokeniser, so the choice of
// engine and the rendering agree on what a placeholder is.
enum class DatePart {
  Literal, General, Day, Day2, DayAbbrev, DayName, ShortDate, LongDate, WeekdayNumber, WeekOfYear,
  MonthOrMinute, MonthOrMinute2, MonthAbbrev, MonthName, Quarter, DayOfYear, Year2, Year4,
  Hour, Hour2, Minute, Minute2, Second, Second2, LongTime, HalfDay
};

struct DateToken {
  DatePart part;
  std::string text;  // literal text; for HalfDay the pattern's own spelling
};

// word must be in lower case, since only the pattern side is lowered. at must not exceed s.size(),
// or the unsigned subtraction would wrap.
bool startsWithNoCase(std::string_view s, std::size_t at, std::string_view word) {
  if (s.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[at + i])) != word[i]) return false;
  }
  return true;
}

// Parts by placeholder letter and run length (the last entry covers longer runs).
DatePart partOf(char letter, std::size_t run) {
  // run starts at 1; 0 would read before the list. "yyy" and "yyyy" both end at the third entry,
  // Year4.
  auto pick = [run](std::initializer_list<DatePart> parts) {
    return *(parts.begin() + std::min(run, parts.size()) - 1);
  };
  switch (letter) {
    case 'd': return pick({DatePart::Day, DatePart::Day2, DatePart::DayAbbrev, DatePart::DayName,
                           DatePart::ShortDate, DatePart::LongDate});
    case 'w': return pick({DatePart::WeekdayNumber, DatePart::WeekOfYear});
    case 'm': return pick({DatePart::MonthOrMinute, DatePart::MonthOrMinute2, DatePart::MonthAbbrev,
                           DatePart::MonthName});
    case 'y': return pick({DatePart::DayOfYear, DatePart::Year2, DatePart::Year4});
    case 'h': return pick({DatePart::Hour, DatePart::Hour2});
    case 'n': return pick({DatePart::Minute, DatePart::Minute2});
    case 's': return pick({DatePart::Second, DatePart::Second2});
    case 'q': return DatePart::Quarter;
    case 'c': return DatePart::General;
    // Literal also serves as the answer "no placeholder", which tokenise tests for with a run of
    // 1.
    default: return DatePart::Literal;
  }
}

std::vector<DateToken> tokenise(std::string_view p) {
  static constexpr std::string_view kHalfDays[] = {"am/pm", "ampm", "a/p"};
  std::vector<DateToken> tokens;
  for (std::size_t i = 0; i < p.size();) {
    const char c = p[i];
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool matched = false;
    // Tried before the single letters, otherwise the m in "AM/PM" would be read as a month.
    for (std::string_view halfDay : kHalfDays) {
      if (startsWithNoCase(p, i, halfDay)) {
        tokens.push_back({DatePart::HalfDay, std::string(p.substr(i, halfDay.size()))});
        i += halfDay.size();
        matched = true;
        break;
      }
    }
    if (matched) continue;
    if (c == '"') {
      // Quoted text becomes one literal, so its letters never reach the placeholder tests. Without
      // a closing quote it runs to the end of the pattern.
      const auto end = p.find('"', i + 1);
      tokens.push_back({DatePart::Literal, std::string(p.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1))});
      i = end == std::string_view::npos ? p.size() : end + 1;
    } else if (c == '\\') {
      if (i + 1 < p.size()) tokens.push_back({DatePart::Literal, std::string(1, p[i + 1])});
      // After a trailing backslash this steps past the end, which the loop condition allows for;
      // nothing is printed.
      i += 2;
    } else if (startsWithNoCase(p, i, "ttttt")) {
      // A run of fewer than five t's is plain text.
      tokens.push_back({DatePart::LongTime, {}});
      i += 5;
    } else if (partOf(lower, 1) != DatePart::Literal) {
      std::size_t run = 1;
      while (i + run < p.size() && std::tolower(static_cast<unsigned char>(p[i + run])) == lower) ++run;
      // These two have no longer forms, so each letter is a part of its own: "qq" prints the
      // quarter twice.
      if (lower == 'q' || lower == 'c') run = 1;
      tokens.push_back({partOf(lower, run), {}});
      i += run;
    } else {
      tokens.push_back({DatePart::Literal, std::string(1, c)});
      ++i;
    }
  }
  // "m" and "mm" mean minutes right after an hour or right before seconds.
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    // A reference, so a change to minutes is seen by the tokens after it: in "h:m m" the second m
    // looks back at a Minute, not an Hour, and stays a month.
    DatePart& part = tokens[k].part;
    if (part != DatePart::MonthOrMinute && part != DatePart::MonthOrMinute2) continue;
    auto isPart = [](const DateToken& t, std::initializer_list<DatePart> parts) {
      return std::find(parts.begin(), parts.end(), t.part) != parts.end();
    };
    bool minute = false;
    // Only the nearest part that is not literal counts. In "m/d/yyyy h:mm" the mm skips the colon
    // and finds the hour, so it means minutes, while the first m has a day after it and stays a
    // month. Decrementing inside the test lets the unsigned index stop at 0 without wrapping.
    for (std::size_t b = k; b-- > 0;) {
      if (tokens[b].part == DatePart::Literal) continue;
      minute = isPart(tokens[b], {DatePart::Hour, DatePart::Hour2});
      break;
    }
    // Looks ahead only when no hour was found behind; this is what makes "mm:ss" minutes and
    // seconds.
    for (std::size_t a = k + 1; !minute && a < tokens.size(); ++a) {
      if (tokens[a].part == DatePart::Literal) continue;
      minute = isPart(tokens[a], {DatePart::Second, DatePart::Second2});
      break;
    }
    if (minute) part = part == DatePart::MonthOrMinute ? DatePart::Minute : DatePart::Minute2;
  }
  return tokens;
}

std::string twoDigits(int n) {
  char buffer[16];
  // The width is a minimum and cuts nothing, which is why Year2 passes the year modulo 100.
  std::snprintf(buffer, sizeof buffer, "%02d", n);
  return buffer;
}

// The forms with a slash supply their own text, so "a/p" gives a or p and "AM/PM" gives AM or PM.
// "ampm" has no slash to cut at and gives fixed capitals.
std::string halfDayText(const std::string& spelling, bool pm) {
  if (LCase(spelling) == "ampm") return pm ? "PM" : "AM";
  const std::size_t slash = spelling.find('/');
  return pm ? spelling.substr(slash + 1) : spelling.substr(0, slash);
}

}  // namespace

// A pattern with a digit placeholder is a number pattern, whatever letters
// its literal text holds ("0.00 lbs").
bool IsDatePattern(std::string_view pattern) {
  bool datePart = false;
  // The scan goes on after a date part is found, because a later 0 or # still overrules it: "d 0"
  // is a number pattern.
  for (const auto& token : tokenise(pattern)) {
    if (token.part != DatePart::Literal) datePart = true;
    else if (token.text == "0" || token.text == "#") return false;
  }
  return datePart;
}

std::string FormatDateTime(DateTime value, std::string_view pattern) {
  const auto tokens = tokenise(pattern);
  // The marker may stand after the hour, so the whole list is searched before any hour is written.
  const bool twelveHour = std::any_of(tokens.begin(), tokens.end(),
                                      [](const DateToken& t) { return t.part == DatePart::HalfDay; });
  const CalendarFields f = SplitDateTime(value);
  // Hours 0 and 12 both show as 12, and 13 shows as 1.
  const int hour = twelveHour ? (f.hour % 12 == 0 ? 12 : f.hour % 12) : f.hour;
  const int weekday = Weekday(value);
  // The added 1 makes January 1 day 1; February 1 is 31 + 1 = 32.
  const auto dayOfYear = DayNumber(value) - DayNumber(DateSerial(f.year, 1, 1)) + 1;
  std::string out;
  for (const auto& token : tokens) {
    switch (token.part) {
      case DatePart::Literal: out += token.text; break;
      case DatePart::General: out += DateToText(value); break;
      case DatePart::Day: out += std::to_string(f.day); break;
      case DatePart::Day2: out += twoDigits(f.day); break;
      case DatePart::DayAbbrev: out += WeekdayName(weekday, true); break;
      case DatePart::DayName: out += WeekdayName(weekday); break;
      // The inner patterns used for the short date, long date and long time hold no composite part
      // themselves, so the recursion ends after one level.
      case DatePart::ShortDate: out += FormatDateTime(value, "m/d/yyyy"); break;
      case DatePart::LongDate: out += FormatDateTime(value, "dddd, mmmm d, yyyy"); break;
      case DatePart::WeekdayNumber: out += std::to_string(weekday); break;
      case DatePart::WeekOfYear:
        // Weeks begin on Sunday and January 1 lies in week 1. In 2026 that day is a Thursday, so
        // Monday, January 5 has one Sunday behind it and falls in week 2.
        out += std::to_string(DateDiff("ww", DateSerial(f.year, 1, 1), value) + 1);
        break;
      case DatePart::MonthOrMinute: out += std::to_string(f.month); break;
      case DatePart::MonthOrMinute2: out += twoDigits(f.month); break;
      case DatePart::MonthAbbrev: out += MonthName(f.month, true); break;
      case DatePart::MonthName: out += MonthName(f.month); break;
      // Integer division groups the months by three: May gives 4 / 3 + 1 = 2.
      case DatePart::Quarter: out += std::to_string((f.month - 1) / 3 + 1); break;
      case DatePart::DayOfYear: out += std::to_string(dayOfYear); break;
      case DatePart::Year2: out += twoDigits(f.year % 100); break;
      case DatePart::Year4: out += std::to_string(f.year); break;
      case DatePart::Hour: out += std::to_string(hour); break;
      case DatePart::Hour2: out += twoDigits(hour); break;
      case DatePart::Minute: out += std::to_string(f.minute); break;
      case DatePart::Minute2: out += twoDigits(f.minute); break;
      case DatePart::Second: out += std::to_string(f.second); break;
      case DatePart::Second2: out += twoDigits(f.second); break;
      // The marker sits in the inner pattern only, so "ttttt" alone does not switch an hour in the
      // outer pattern to the 12-hour clock.
      case DatePart::LongTime: out += FormatDateTime(value, "h:mm:ss AM/PM"); break;
      // Tests the field from 0 to 23, since hour is already folded to 1 to 12 here.
      case DatePart::HalfDay: out += halfDayText(token.text, f.hour >= 12); break;
    }
  }
  return out;
}

}  // namespace kelvaro
