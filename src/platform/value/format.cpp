// Format: the named formats, the choice between the number and the date
// engine, and the number engine.
#include "platform/value/format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/dates.h"
#include "platform/value/decimal.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// Turns a value into text through a pattern. Format first settles blank values and empty patterns,
// then classifies the pattern as a named format, a date pattern or a number pattern, converts the
// value to a double and hands it to the matching engine. The number engine picks one section by
// the value's sign, parses it into tokens and counts, rounds the decimal digits to those counts
// and lets the tokens place them. Parsed sections and classifications are kept per thread, so
// repeated calls with one pattern skip the parsing.
enum class Named { Number, Date, GeneralNumber, GeneralDate, Boolean };

// The meaning of pattern depends on kind: a pattern for one of the engines under Number and Date,
// the text for non-zero under Boolean. The two general kinds leave it empty, because Format sends
// them to NumberToText and DateToText.
struct NamedFormat {
  const char* name;  // lower case
  Named kind;
  const char* pattern;  // or the text for true
  const char* falseText;
};

// The size has to match the rows: a spare element would hold a null name, which the comparison in
// findNamed cannot take. The patterns use the same syntax as a caller's own, so the second section
// of "currency" writes -5 as ($5.00) without a minus sign.
constexpr std::array<NamedFormat, 16> kNamedFormats = {{
    {"general number", Named::GeneralNumber, "", ""},
    {"currency", Named::Number, "$#,##0.00;($#,##0.00)", ""},
    {"fixed", Named::Number, "0.00", ""},
    {"standard", Named::Number, "#,##0.00", ""},
    {"percent", Named::Number, "0.00%", ""},
    {"scientific", Named::Number, "0.00E+00", ""},
    {"yes/no", Named::Boolean, "Yes", "No"},
    {"true/false", Named::Boolean, "True", "False"},
    {"on/off", Named::Boolean, "On", "Off"},
    {"general date", Named::GeneralDate, "", ""},
    {"long date", Named::Date, "dddd, mmmm d, yyyy", ""},
    {"medium date", Named::Date, "dd-mmm-yy", ""},
    {"short date", Named::Date, "m/d/yyyy", ""},
    {"long time", Named::Date, "h:mm:ss AM/PM", ""},
    {"medium time", Named::Date, "hh:mm AM/PM", ""},
    {"short time", Named::Date, "hh:mm", ""},
}};

// Only the pattern is trimmed and lowered, so a table name with a capital would never match. The
// result points into the constant table and stays valid for the whole run, which lets a remembered
// PatternKind hold it.
const NamedFormat* findNamed(std::string_view pattern) {
  const std::string lower = LCase(Trim(pattern));
  for (const auto& named : kNamedFormats) {
    if (lower == named.name) return &named;
  }
  return nullptr;
}

// ---- number patterns ----

std::vector<std::string_view> splitSections(std::string_view pattern) {
  // Semicolons inside quotes or after a backslash are text and do not split. Quotes and
  // backslashes stay in the pieces for parseSection to read. There is at least one section, empty
  // for an empty pattern, so FormatNumber can use sections[0] unchecked. The views point into the
  // caller's pattern.
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '"') quoted = !quoted;
    else if (pattern[i] == '\\' && !quoted) ++i;
    else if (pattern[i] == ';' && !quoted) {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(pattern.substr(start));
  return sections;
}

struct NumberToken {
  enum class Kind { Integer, Fraction, Point, Exponent, ExponentDigit, Literal } kind;
  std::string text;   // literal text; '0' or '#' for digits; "+"/"-" for the exponent
};

// The tokens say where things go, the counts how many digits renderDigits must deliver. "#,##0.0#"
// gives integerPlaces 4, integerMinimum 1, fractionPlaces 2, fractionMinimum 1 and grouping.
struct NumberSection {
  std::vector<NumberToken> tokens;
  int integerPlaces = 0;
  int integerMinimum = 0;   // digits from the first '0' to the point
  int fractionPlaces = 0;
  int fractionMinimum = 0;  // digits up to the last '0' after the point
  int exponentMinimum = 0;
  bool grouping = false;
  bool hasExponent = false;
  int scale = 0;  // powers of ten: +2 per '%', -3 per scaling comma
};

bool isPlaceholder(char c) { return c == '0' || c == '#'; }

// One pass, in which the flags decide what a digit placeholder counts for. The exponent has to be
// tested before the fraction, since afterPoint is still set when the last zeros of "0.00E+00" are
// read.
NumberSection parseSection(std::string_view s) {
  NumberSection section;
  bool afterPoint = false;
  bool inExponent = false;
  bool seenZero = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    auto literal = [&](std::string text) {
      section.tokens.push_back({NumberToken::Kind::Literal, std::move(text)});
    };
    if (c == '"') {
      // A quote that is never closed takes the rest of the section as text.
      const auto end = s.find('"', i + 1);
      literal(std::string(s.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1)));
      i = end == std::string_view::npos ? s.size() : end;
    } else if (c == '\\') {
      if (i + 1 < s.size()) literal(std::string(1, s[++i]));
    } else if (isPlaceholder(c) && inExponent) {
      section.tokens.push_back({NumberToken::Kind::ExponentDigit, std::string(1, c)});
      if (c == '0') ++section.exponentMinimum;
    } else if (isPlaceholder(c) && afterPoint) {
      section.tokens.push_back({NumberToken::Kind::Fraction, std::string(1, c)});
      ++section.fractionPlaces;
      // Takes the position, not a tally of zeros: in ".#0" the only zero stands second, so both
      // places are kept.
      if (c == '0') section.fractionMinimum = section.fractionPlaces;
    } else if (isPlaceholder(c)) {
      section.tokens.push_back({NumberToken::Kind::Integer, std::string(1, c)});
      ++section.integerPlaces;
      seenZero = seenZero || c == '0';
      // After the first 0 a # counts as well: "0#" demands two digits, "#0" one.
      if (seenZero) ++section.integerMinimum;
    } else if (c == '.' && !afterPoint && !inExponent) {
      section.tokens.push_back({NumberToken::Kind::Point, "."});
      afterPoint = true;
    } else if (c == ',' && !afterPoint && !inExponent && section.integerPlaces > 0) {
      // Between digit placeholders: grouping; at the end of the digits: scaling.
      if (i + 1 < s.size() && isPlaceholder(s[i + 1])) section.grouping = true;
      else section.scale -= 3;
    } else if (c == '%') {
      // The percent sign is both a factor of 100 and visible text: 0.125 under "0%" becomes 12.5
      // and shows as 13%.
      section.scale += 2;
      literal("%");
    } else if ((c == 'E' || c == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-') &&
               !inExponent) {
      // Keeps the letter's case and the sign, because renderSection reads both back from the text.
      section.tokens.push_back({NumberToken::Kind::Exponent, std::string(1, c) + s[i + 1]});
      section.hasExponent = true;
      inExponent = true;
      ++i;
    } else {
      // Everything else prints as itself, including a second point and a comma that comes before
      // the first digit place.
      literal(std::string(1, c));
    }
  }
  return section;
}

std::string grouped(const std::string& digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Counts from the right: of seven digits, those at index 1 and 4 have a multiple of three left
    // and get a comma, so 1234567 becomes 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// The digits of a section's number: the integer and fraction texts, and the
// exponent when the section has one.
struct RenderedNumber {
  std::string integer;
  std::string fraction;
  int exponent = 0;
  bool zero = true;
};

// Works on decimal digits rather than on the double, so scaling merely moves the point and adds no
// binary error. The order matters: scale, round, pad, then group. Padding before grouping is what
// turns 7 under "0,000" into 0,007.
RenderedNumber renderDigits(double magnitude, const NumberSection& section) {
  decimal::Digits digits = decimal::fromDouble(magnitude);
  digits.negative = false;
  // Zero has no digits and must keep pointPos 0: with the 2 of a percent sign added, integerPart
  // would fill in "00".
  if (!digits.isZero()) digits.pointPos += section.scale;
  RenderedNumber out;
  if (section.hasExponent && !digits.isZero()) {
    // Moves the point so that integerPlaces digits stand before it. 12345 under "0.00E+00" has
    // pointPos 5, which gives exponent 4 and 1.2345, rounded to 1.23.
    out.exponent = digits.pointPos - section.integerPlaces;
    digits.pointPos = section.integerPlaces;
    digits = decimal::roundAt(digits, section.fractionPlaces, decimal::Tie::AwayFromZero);
    if (digits.pointPos > section.integerPlaces) {  // 9.99 rounded to 10.0
      ++out.exponent;
      --digits.pointPos;
    }
  } else {
    digits = decimal::roundAt(digits, section.fractionPlaces, decimal::Tie::AwayFromZero);
  }
  out.zero = digits.isZero();
  out.integer = digits.integerPart();
  if (static_cast<int>(out.integer.size()) < section.integerMinimum) {
    out.integer.insert(0, section.integerMinimum - out.integer.size(), '0');
  }
  if (section.grouping) out.integer = grouped(out.integer);
  out.fraction = digits.fractionPart(section.fractionPlaces);
  // Drops the zeros that only # places asked for: 1.5 under "0.0#" arrives as "50" and is cut to
  // "5", where the minimum of 1 stops the loop.
  while (static_cast<int>(out.fraction.size()) > section.fractionMinimum && out.fraction.back() == '0') {
    out.fraction.pop_back();
  }
  return out;
}

// The digits that placeholder `index` of `places` shows: digits fill the
// placeholders from the right, and the first one takes any surplus.
std::string digitsAt(const std::string& digits, int places, int index) {
  // 1234 in three places gives "12", "3" and "4" for index 0, 1 and 2; 7 in three places gives
  // nothing, nothing and "7".
  const int at = static_cast<int>(digits.size()) - places + index;
  if (index == 0 && at > 0) return digits.substr(0, static_cast<std::size_t>(at) + 1);
  return at >= 0 ? std::string(1, digits[static_cast<std::size_t>(at)]) : std::string();
}

// Walks the tokens once with a separate index for integer, fraction and exponent places. An index
// has to advance even when its place prints nothing, or the later digits would land in the wrong
// places.
std::string renderSection(const NumberSection& section, const RenderedNumber& number) {
  std::string out;
  // Grouped integer digits go to the first placeholder as one block.
  const int places = section.integerPlaces;
  int integerIndex = 0;
  int fractionIndex = 0;
  std::string exponentDigits = std::to_string(std::abs(number.exponent));
  // digitsAt needs the total number of exponent places to align from the right; an exponent of 12
  // under "0E+0" still shows both digits.
  const int exponentPlaces = static_cast<int>(std::count_if(
      section.tokens.begin(), section.tokens.end(),
      [](const NumberToken& t) { return t.kind == NumberToken::Kind::ExponentDigit; }));
  if (static_cast<int>(exponentDigits.size()) < section.exponentMinimum) {
    exponentDigits.insert(0, section.exponentMinimum - exponentDigits.size(), '0');
  }
  int exponentIndex = 0;
  for (const auto& token : section.tokens) {
    switch (token.kind) {
      case NumberToken::Kind::Literal: out += token.text; break;
      case NumberToken::Kind::Point:
        if (places == 0) out += number.integer;  // ".00" still shows the whole part
        out += token.text;
        break;
      case NumberToken::Kind::Integer: {
        if (section.grouping) {
          if (integerIndex == 0) out += number.integer;
        } else {
          out += digitsAt(number.integer, places, integerIndex);
        }
        ++integerIndex;
        break;
      }
      case NumberToken::Kind::Fraction:
        // renderDigits may have trimmed the fraction, so the last # places can find no digit left.
        if (fractionIndex < static_cast<int>(number.fraction.size())) out += number.fraction[static_cast<std::size_t>(fractionIndex)];
        ++fractionIndex;
        break;
      case NumberToken::Kind::Exponent:
        out += token.text[0];
        // A negative exponent shows its sign under both E+ and E-; a plus appears only when the
        // pattern asks for it.
        if (number.exponent < 0) out += '-';
        else if (token.text[1] == '+') out += '+';
        break;
      case NumberToken::Kind::ExponentDigit: {
        out += digitsAt(exponentDigits, exponentPlaces, exponentIndex);
        ++exponentIndex;
        break;
      }
    }
  }
  return out;
}

// A grid formats every row with the same few patterns: each is parsed once.
template <typename Parsed>
const Parsed& Remembered(std::string_view pattern, Parsed (*parse)(std::string_view)) {
  // A returned reference holds until a later call for the same Parsed type finds the map full and
  // clears it. Each Parsed type has its own map, so Format can keep its PatternKind while
  // FormatNumber looks up a NumberSection. The maps belong to one thread, so no lock is needed.
  constexpr std::size_t kPatterns = 256;  // past that, start again
  // std::less<> lets find compare with the string_view directly, so a hit builds no string.
  thread_local std::map<std::string, Parsed, std::less<>> parsed;
  if (auto it = parsed.find(pattern); it != parsed.end()) return it->second;
  if (parsed.size() >= kPatterns) parsed.clear();
  return parsed.emplace(std::string(pattern), parse(pattern)).first->second;
}

// The minus goes before the whole section, literals included: -5 under "$0.00" is -$5.00. A value
// that rounds to zero gets none, so -0.001 shows as $0.00.
std::string formatNumberSection(double magnitude, std::string_view pattern, bool minus) {
  const NumberSection& section = Remembered(pattern, parseSection);
  const RenderedNumber number = renderDigits(magnitude, section);
  const std::string text = renderSection(section, number);
  return minus && !number.zero ? "-" + text : text;
}

// ---- choosing the engine ----

struct Converted {
  // For Date, number holds the serial, so either engine can take the result; text is filled for
  // Unchanged alone.
  enum class Kind { Number, Date, Unchanged } kind;
  double number = 0;
  std::string text;
};

// Under a date pattern, text is tried as a date first and as a number second, and that number then
// serves as a serial. Under a number pattern, text is never tried as a date.
Converted convert(const Variant& value, bool datePattern) {
  if (value.isText()) {
    const std::string& text = value.asText();
    if (datePattern) {
      if (auto date = ParseDateTime(text)) return {Converted::Kind::Date, date->serial, {}};
    }
    if (auto number = ParseNumber(text)) return {Converted::Kind::Number, *number, {}};
    return {Converted::Kind::Unchanged, 0, text};
  }
  if (value.kind() == Variant::Kind::Date) return {Converted::Kind::Date, value.asDate().serial, {}};
  return {Converted::Kind::Number, value.toDouble(), {}};
}

// Which engine a pattern takes.
struct PatternKind {
  const NamedFormat* named = nullptr;
  bool datePattern = false;
};

// The table is asked first because the names contain placeholder letters themselves: "Currency"
// has c, n and y, which IsDatePattern would take for date parts.
PatternKind KindOf(std::string_view pattern) {
  const NamedFormat* named = findNamed(pattern);
  return {named, named ? (named->kind == Named::Date || named->kind == Named::GeneralDate) : IsDatePattern(pattern)};
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  // A whole number with nothing for zero ("##", as counts and converted
  // quantities are shown) of a value in whole cents: rounded from the cents
  // directly, a half away from zero, as the engine rounds those digits.
  if (!pattern.empty() && pattern.find_first_not_of('#') == std::string_view::npos)
    if (const std::optional<long long> cents = decimal::exactCents(value)) {
      // Adding 50 before the integer division rounds halves up in size: 2.50 gives 300 / 100 = 3,
      // and 2.49 gives 299 / 100 = 2.
      const long long units = (std::llabs(*cents) + 50) / 100;
      if (units == 0) return {};
      return value < 0 ? "-" + std::to_string(units) : std::to_string(units);
    }
  const auto sections = splitSections(pattern);
  const auto chosen = [&](std::size_t index) {
    return index < sections.size() && !sections[index].empty();
  };
  // The section is chosen from the value before rounding. Zero without a third section, and a
  // negative value without a second, fall back to the first one.
  if (value == 0 && chosen(2)) return formatNumberSection(0, sections[2], false);
  // No minus is passed on: a section of its own has to show the sign itself, as the parentheses of
  // "currency" do.
  if (value < 0 && chosen(1)) return formatNumberSection(-value, sections[1], false);
  return formatNumberSection(std::fabs(value), sections[0], value < 0);
}

std::string Format(const Variant& value, std::string_view pattern) {
  // Blank values leave before any conversion, so a pattern such as "0.00" puts no figure in their
  // place.
  if (value.isNull() || value.isEmpty()) return {};
  if (value.isText() && value.asText().empty()) return {};
  if (pattern.empty()) return value.toText();
  const PatternKind& kind = Remembered(pattern, KindOf);
  const NamedFormat* named = kind.named;
  const bool datePattern = kind.datePattern;
  const Converted converted = convert(value, datePattern);
  if (converted.kind == Converted::Kind::Unchanged) return converted.text;
  if (named) {
    switch (named->kind) {
      case Named::GeneralNumber: return NumberToText(converted.number);
      case Named::GeneralDate: return DateToText(DateTime{converted.number});
      // Every non-zero number counts as true, so 1 and -1 both give "Yes" under "Yes/No".
      case Named::Boolean: return converted.number != 0 ? named->pattern : named->falseText;
      case Named::Date: return FormatDateTime(DateTime{converted.number}, named->pattern);
      case Named::Number: return FormatNumber(converted.number, named->pattern);
    }
  }
  if (datePattern) return FormatDateTime(DateTime{converted.number}, pattern);
  return FormatNumber(converted.number, pattern);
}

}  // namespace kelvaro
