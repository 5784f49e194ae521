// Reading date and time text in the system's one regional form (US):
// month/day/year dates, month names, and 12- or 24-hour times.
#include <array>
#include <cctype>
#include <vector>

#include "platform/value/dates.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// Turns date and time text into a DateTime in two passes: tokenise() cuts the text into numbers,
// lower-case words and separators, and Parser walks them with one position, pos_. An optional
// weekday name comes first, then a date, then a time; either of the last two may be missing, but
// not both. The readers may move pos_ even when they fail, so parse() puts it back. Text that
// doesn't fit gives nullopt rather than an error, and tokens left over at the end make the whole
// text fail.
struct Token {
  enum class Kind { Number, Word, Separator } kind;
  std::string text;  // lower case for words
  int value = 0;     // numbers
};

// Blanks only part tokens and are not kept. A change from digits to letters parts them too, so
// "5pm" reads like "5 pm". Any other character fails the whole text.
std::optional<std::vector<Token>> tokenise(std::string_view s) {
  std::vector<Token> tokens;
  tokens.reserve(12);  // a date and a time, without growing
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (std::isspace(c)) {
      ++i;
    } else if (std::isdigit(c)) {
      const std::size_t start = i;
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
      // Four digits are the most a year needs, and the limit keeps stoi far from overflow.
      if (i - start > 4) return std::nullopt;
      const std::string digits(s.substr(start, i - start));
      tokens.push_back({Token::Kind::Number, digits, std::stoi(digits)});
    } else if (std::isalpha(c)) {
      const std::size_t start = i;
      while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
      tokens.push_back({Token::Kind::Word, LCase(s.substr(start, i - start)), 0});
    } else if (c == '/' || c == '-' || c == ':' || c == ',' || c == '.') {
      tokens.push_back({Token::Kind::Separator, std::string(1, static_cast<char>(c)), 0});
      ++i;
    } else {
      return std::nullopt;
    }
  }
  return tokens;
}

// 1..12 for a month name or its first three letters, else 0.
int monthOf(const std::string& word) {
  for (int m = 1; m <= 12; ++m) {
    const std::string name = LCase(MonthName(m));
    if (word == name || (word.size() == 3 && word == name.substr(0, 3))) return m;
  }
  return 0;
}

// Takes a full weekday name or its first three letters, in lower case as tokenise() leaves words.
bool isWeekday(const std::string& word) {
  for (int d = 1; d <= 7; ++d) {
    const std::string name = LCase(WeekdayName(d));
    if (word == name || (word.size() == 3 && word == name.substr(0, 3))) return true;
  }
  return false;
}

// Reads one token list once, front to back; pos_ is the next token not yet taken.
class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  std::optional<DateTime> parse() {
    skipWeekdayName();
    const std::size_t start = pos_;
    std::optional<std::int64_t> day = parseDate();
    // A text such as "10:30" fails as a date after its first number was taken; the time has to
    // start there again.
    if (!day) pos_ = start;
    const std::size_t timeStart = pos_;
    std::optional<int> seconds = parseTime();
    if (!seconds) pos_ = timeStart;
    // A failed time leaves its tokens unread, so "1/2/2026 25:00" is refused, not read as the date
    // alone.
    if (pos_ != tokens_.size() || (!day && !seconds)) return std::nullopt;
    const double fraction = seconds.value_or(0) / 86400.0;
    const auto d = day.value_or(0);
    // Before day 0 the fraction is subtracted: 12/29/1899 6:00 AM is day -1 and 0.25, so -1.25.
    return DateTime{d >= 0 ? static_cast<double>(d) + fraction : static_cast<double>(d) - fraction};
  }

 private:
  // Null past the last token, so the tests below may look ahead freely.
  const Token* peek(std::size_t ahead = 0) const {
    return pos_ + ahead < tokens_.size() ? &tokens_[pos_ + ahead] : nullptr;
  }
  bool isNumber(std::size_t ahead = 0) const {
    const Token* t = peek(ahead);
    return t && t->kind == Token::Kind::Number;
  }
  bool isSeparator(const char* seps, std::size_t ahead = 0) const {
    const Token* t = peek(ahead);
    return t && t->kind == Token::Kind::Separator && std::string_view(seps).find(t->text[0]) != std::string_view::npos;
  }
  void skip(const char* seps) {
    if (isSeparator(seps)) ++pos_;
  }

  // The name is only skipped, not checked against the date.
  void skipWeekdayName() {
    const Token* t = peek();
    if (t && t->kind == Token::Kind::Word && isWeekday(t->text)) {
      ++pos_;
      skip(",");
    }
  }

  static std::optional<std::int64_t> dayOf(int year, int yearDigits, int month, int day) {
    // Two-digit years up to 29 fall in the 2000s: 26 is 2026, 85 is 1985. The digits typed decide,
    // so "0026" stays 26 and is refused below.
    if (yearDigits <= 2) year += year < 30 ? 2000 : 1900;
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1) return std::nullopt;
    // The month's length from the calendar, not from the next month's first
    // day, which lies past the last date in December 9999.
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) return std::nullopt;
    return DayNumber(DateSerial(year, month, 1)) + day - 1;
  }

  // m/d/yyyy, m-d-yy, yyyy-m-d, "December 17, 2026", "17 December 2026", "17-Dec-26".
  std::optional<std::int64_t> parseDate() {
    if (isNumber() && isSeparator("/-.", 1) && isNumber(2) && isSeparator("/-.", 3) && isNumber(4)) {
      const Token& a = tokens_[pos_];
      const Token& b = tokens_[pos_ + 2];
      const Token& c = tokens_[pos_ + 4];
      pos_ += 5;
      // A first number of four digits is the year: 2026-3-5 is March 5.
      if (a.text.size() == 4) return dayOf(a.value, 4, b.value, c.value);
      return dayOf(c.value, static_cast<int>(c.text.size()), a.value, b.value);
    }
    const Token* t = peek();
    if (t && t->kind == Token::Kind::Word && monthOf(t->text) && isNumber(1)) {
      const int month = monthOf(t->text);
      const int day = tokens_[pos_ + 1].value;
      pos_ += 2;
      skip(",-");
      if (!isNumber()) return std::nullopt;
      const Token& y = tokens_[pos_++];
      return dayOf(y.value, static_cast<int>(y.text.size()), month, day);
    }
    if (isNumber()) {
      const int day = tokens_[pos_].value;
      ++pos_;
      skip("-");
      const Token* m = peek();
      // A lone number or "5 PM" ends here, and parse() tries it as a time.
      if (!m || m->kind != Token::Kind::Word || !monthOf(m->text)) return std::nullopt;
      const int month = monthOf(m->text);
      ++pos_;
      skip(",-");
      if (!isNumber()) return std::nullopt;
      const Token& y = tokens_[pos_++];
      return dayOf(y.value, static_cast<int>(y.text.size()), month, day);
    }
    return std::nullopt;
  }

  // h:mm[:ss] [AM|PM|A|P], or h AM.
  std::optional<int> parseTime() {
    if (!isNumber()) return std::nullopt;
    int hour = tokens_[pos_++].value;
    int minute = 0;
    int second = 0;
    bool hasMinutes = false;
    if (isSeparator(":") && isNumber(1)) {
      minute = tokens_[pos_ + 1].value;
      pos_ += 2;
      hasMinutes = true;
      if (isSeparator(":") && isNumber(1)) {
        second = tokens_[pos_ + 1].value;
        pos_ += 2;
      }
    }
    const Token* t = peek();
    const bool halfDay = t && t->kind == Token::Kind::Word &&
                         (t->text == "am" || t->text == "pm" || t->text == "a" || t->text == "p");
    // A bare number is no time: "5" fails, "5 PM" passes.
    if (!hasMinutes && !halfDay) return std::nullopt;
    if (halfDay) {
      if (hour > 12) return std::nullopt;
      const bool pm = t->text[0] == 'p';
      // 12 AM becomes 0, 12 PM becomes 12 and 3 PM becomes 15.
      hour = hour % 12 + (pm ? 12 : 0);
      ++pos_;
    }
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return hour * 3600 + minute * 60 + second;
  }

  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<DateTime> ParseDateTime(std::string_view s) {
  auto tokens = tokenise(s);
  // Empty or blank text yields no tokens and is no date.
  if (!tokens || tokens->empty()) return std::nullopt;
  try {
    return Parser(std::move(*tokens)).parse();
  } catch (const RuntimeError&) {
    return std::nullopt;  // a year outside the calendar's range
  }
}

}  // namespace kelvaro
