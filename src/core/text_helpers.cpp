// Shared text helpers.
#include "core/text_helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "platform/value/utf8.h"

namespace kelvaro {

double LeadingNumber(std::string_view text) {
  // A plain decimal, as most figures are, is what Val reads first.
  if (const std::optional<double> plain = PlainDecimal(text)) return *plain;
  // Val also reads &H and &O numbers; a leading number is decimal only.
  std::size_t first = text.find_first_not_of(" \t\n");
  if (first != std::string_view::npos && text[first] == '&') return 0;
  try {
    return Val(text);
  } catch (const RuntimeError&) {
    return 0;  // beyond the range of a double
  }
}

namespace {

// Reads the digits at pos (skipping blanks first); nothing when there are none.
std::optional<double> digitsAt(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  const std::size_t start = pos;
  double value = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') value = value * 10 + (text[pos++] - '0');
  if (pos == start) return std::nullopt;
  return value;
}

// "a/b" at pos: its numerator and denominator, pos after it; nothing (pos
// unchanged) otherwise.
struct FractionParts {
  double numerator, denominator;
  double value() const { return denominator == 0 ? 0.0 : numerator / denominator; }
};
std::optional<FractionParts> fractionAt(std::string_view text, std::size_t& pos) {
  std::size_t p = pos;
  const std::optional<double> numerator = digitsAt(text, p);
  if (!numerator) return std::nullopt;
  while (p < text.size() && text[p] == ' ') ++p;
  if (p >= text.size() || text[p] != '/') return std::nullopt;
  ++p;
  const std::optional<double> denominator = digitsAt(text, p);
  if (!denominator) return std::nullopt;
  pos = p;
  return FractionParts{*numerator, *denominator};
}

// A sign, then "a/b" or "w a/b" at the start of text: its value and the
// fraction's denominator, pos after it.
struct SignedFraction {
  double value, denominator;
};
std::optional<SignedFraction> signedFractionAt(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  const bool negative = pos < text.size() && text[pos] == '-';
  if (negative || (pos < text.size() && text[pos] == '+')) ++pos;
  const double sign = negative ? -1 : 1;
  if (std::optional<FractionParts> f = fractionAt(text, pos)) return SignedFraction{sign * f->value(), f->denominator};
  std::size_t p = pos;
  const std::optional<double> whole = digitsAt(text, p);
  if (whole && (p >= text.size() || text[p] == ' ' || text[p] == '\t')) {
    if (std::optional<FractionParts> f = fractionAt(text, p)) {
      pos = p;
      return SignedFraction{sign * (*whole + f->value()), f->denominator};
    }
  }
  return std::nullopt;
}

}  // namespace

double QuantityNumber(std::string_view text) {
  std::size_t pos = 0;
  if (std::optional<SignedFraction> f = signedFractionAt(text, pos)) return f->value;
  return LeadingNumber(text);
}

std::string_view BlankTrimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<double> PlainQuantity(std::string_view text) {
  const std::string_view t = BlankTrimmed(text);
  if (const std::optional<double> plain = PlainDecimal(t)) return plain;
  std::size_t pos = 0;
  const std::optional<SignedFraction> f = signedFractionAt(t, pos);
  if (!f || pos != t.size() || f->denominator == 0) return std::nullopt;
  return f->value;
}

// A number goes straight to its digits (15 significant, rounded at the cents
// half away from zero), as Format does, without reading the pattern each time.
std::string FirstCapital(std::string_view text) {
  const std::string t = Trim(text);
  return UCase(Left(t, 1)) + LCase(Mid(t, 2));
}

namespace {

constexpr const char* kMoneyPattern = "####.00";

// Whole cents, as most stored amounts are, or near them, as sums of amounts
// are (0.1 + 0.2): below 10^10 the 15 digits Format reads are within 0.0005
// cent of the double, so an amount within 0.49 cent of whole cents rounds to
// them whatever those digits are. The cents when the number is such an
// amount and not zero.
std::optional<long long> NearCents(double number) {
  const double scaled = number * 100;
  const double near = std::nearbyint(scaled);
  if (std::fabs(number) < 1e10 && std::fabs(scaled - near) < 0.49 && near != 0) return static_cast<long long>(near);
  return std::nullopt;
}

// The money text of whole cents, written backwards into a buffer: two
// decimals, the point, the whole units when there are any, the sign.
std::string CentsText(long long cents) {
  long long k = std::llabs(cents);
  char buffer[24];
  char* const end = buffer + sizeof buffer;
  char* p = end;
  *--p = static_cast<char>('0' + k % 10);
  *--p = static_cast<char>('0' + k / 10 % 10);
  *--p = '.';
  for (k /= 100; k != 0; k /= 10) *--p = static_cast<char>('0' + k % 10);
  if (cents < 0) *--p = '-';
  return std::string(p, end);
}

}  // namespace

std::string MoneyText(const Variant& value) {
  // A number stored as text (as many Total fields are) formats as its number.
  if (value.isText())
    if (const std::optional<double> number = ParseNumber(value.asText())) return MoneyText(Variant(*number));
  if (!value.isNumber() || !std::isfinite(value.toDouble())) return Format(value, kMoneyPattern);
  const double number = value.toDouble();
  // Zero, as most of the figures of a day without card sales or refunds
  // are: its text made once.
  if (number == 0 && !std::signbit(number)) {
    static const std::string kZero = FormatNumber(0.0, kMoneyPattern);
    return kZero;
  }
  if (const std::optional<long long> cents = NearCents(number)) return CentsText(*cents);
  const decimal::Digits d = decimal::roundAt(decimal::fromDouble(number), 2, decimal::Tie::AwayFromZero);
  if (d.isZero()) return FormatNumber(number, kMoneyPattern);
  return (d.negative ? "-" : "") + d.integerPart() + "." + d.fractionPart(2);
}

MoneyFigure MoneyFigureOf(double number) {
  // Whole cents read back as the cents over 100, the value PlainDecimal
  // gives for their text.
  if (const std::optional<long long> cents = NearCents(number))
    return {CentsText(*cents), static_cast<double>(*cents) / 100};
  MoneyFigure figure{MoneyText(Variant(number)), std::nullopt};
  figure.number = ParseNumber(figure.text);
  return figure;
}

MoneyFigure MoneyFigureOf(const Variant& value) {
  if (value.kind() == Variant::Kind::Double) return MoneyFigureOf(value.asDouble());
  if (value.kind() == Variant::Kind::Integer) return MoneyFigureOf(static_cast<double>(value.asInteger()));
  MoneyFigure figure{MoneyText(value), std::nullopt};
  figure.number = ParseNumber(figure.text);
  return figure;
}

namespace {

// The characters of a text: its bytes when it is plain ASCII, as printed
// fields mostly are.
std::size_t characterCount(std::string_view text) {
  for (unsigned char c : text)
    if (c >= 0x80) return utf8::characterOffsets(text).size() - 1;
  return text.size();
}

}  // namespace

void AppendPadText(std::string& out, std::string_view text, std::size_t width, bool right) {
  const std::size_t characters = characterCount(text);
  const std::size_t blanks = characters < width ? width - characters : 0;
  if (right) out.append(blanks, ' ');
  out += text;
  if (!right) out.append(blanks, ' ');
}

void AppendFitText(std::string& out, std::string_view text, std::size_t width, bool right) {
  const std::size_t characters = characterCount(text);
  if (characters <= width) return AppendPadText(out, text, width, right);
  out += characters == text.size() ? text.substr(0, width) : text.substr(0, utf8::characterOffsets(text)[width]);
}

std::size_t WidthWithin(std::size_t width, std::size_t length, std::size_t columns, std::size_t least) {
  if (length <= columns || width <= least) return width;
  return width - std::min(width - least, length - columns);
}

std::vector<std::string> JoinWithin(std::string_view lead, const std::vector<std::string>& items,
                                    std::string_view separator, std::size_t columns) {
  std::vector<std::string> lines{std::string(lead)};
  const auto leadWidth = static_cast<std::size_t>(Len(lead));
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::string& line = lines.back();
    if (i > 0 && static_cast<std::size_t>(Len(line) + Len(separator) + Len(items[i])) > columns) {
      line += RTrim(separator);
      lines.push_back(std::string(leadWidth, ' ') + items[i]);
    } else {
      line += (i > 0 ? std::string(separator) : std::string()) + items[i];
    }
  }
  return lines;
}

std::string PadText(std::string_view text, std::size_t width, bool right) {
  std::string out;
  AppendPadText(out, text, width, right);
  return out;
}

std::string FitText(std::string_view text, std::size_t width, bool right) {
  std::string out;
  AppendFitText(out, text, width, right);
  return out;
}

std::string AmountText(std::string_view symbol, std::string_view amount) {
  std::string text;
  text.reserve(symbol.size() + 1 + amount.size());
  text += symbol;
  text += ' ';
  text += amount;
  return text;
}

std::string DeleteQuestion(std::string_view question, const std::vector<std::string>& names) {
  constexpr std::size_t kNamed = 10;
  std::string text = std::string(question) + "\r\n";
  for (std::size_t k = 0; k < names.size() && k < kNamed; ++k) text += "\r\n" + names[k];
  if (names.size() > kNamed) text += "\r\n(and " + std::to_string(names.size() - kNamed) + " more)";
  return text;
}

}  // namespace kelvaro
