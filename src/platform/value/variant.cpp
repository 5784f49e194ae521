// Variant conversions with the original's rules.
#include "platform/value/variant.h"

#include <array>
#include <charconv>
#include <cmath>
#include <ostream>

#include "platform/value/dates.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// Being [[noreturn]], these two can end a switch case without a break. If this one came back, a
// Null value would fall into the Integer case below it and std::get would throw
// std::bad_variant_access instead of error 94.
[[noreturn]] void invalidUseOfNull() { throw RuntimeError(err::kInvalidUseOfNull, "Invalid use of Null"); }
[[noreturn]] void typeMismatch() { throw RuntimeError(err::kTypeMismatch, "Type mismatch"); }

}  // namespace

std::string Variant::toText() const {
  switch (kind()) {
    case Kind::Empty: return {};
    case Kind::Null: invalidUseOfNull();
    case Kind::Integer: return std::to_string(asInteger());
    case Kind::Double: return NumberToText(asDouble());
    case Kind::Text: return asText();
    case Kind::Date: return DateToText(asDate());
    case Kind::Boolean: return asBoolean() ? "True" : "False";
  }
  // Reached only when kind() matches no enumerator, as for a std::variant left valueless by an
  // exception.
  return {};
}

// Null is tested first because toText would raise on it; Empty needs no test, since toText already
// gives "".
std::string Variant::toTextOrEmpty() const { return isNull() ? std::string() : toText(); }

// True counts as -1, not 1, and a date gives its serial, so noon on 12/31/1899 is 1.5. An Integer
// beyond 2^53 may lose its last digits.
double Variant::toDouble() const {
  switch (kind()) {
    case Kind::Empty: return 0.0;
    case Kind::Null: invalidUseOfNull();
    case Kind::Integer: return static_cast<double>(asInteger());
    case Kind::Double: return asDouble();
    case Kind::Text: {
      const auto number = ParseNumber(asText());
      if (!number) typeMismatch();
      return *number;
    }
    case Kind::Date: return asDate().serial;
    case Kind::Boolean: return asBoolean() ? -1.0 : 0.0;
  }
  return 0.0;
}

// An Integer returns before the detour through double, which would turn 9007199254740993 into
// 9007199254740992. The other kinds round: 2.5 gives 2, 3.5 gives 4, True gives -1.
std::int64_t Variant::toInt64() const {
  if (kind() == Kind::Integer) return asInteger();
  // The default floating-point rounding mode rounds half to even.
  const double r = std::nearbyint(toDouble());
  // 2^63 is exactly representable; anything at or above it overflows.
  if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) {
    // NaN lands here too: the range test is written as a negation, and every comparison with NaN
    // is false.
    throw RuntimeError(err::kOverflow, "Overflow");
  }
  return static_cast<std::int64_t>(r);
}

bool Variant::toBool() const {
  switch (kind()) {
    case Kind::Empty: return false;
    case Kind::Null: invalidUseOfNull();
    case Kind::Integer: return asInteger() != 0;
    case Kind::Double: return asDouble() != 0.0;
    case Kind::Text: {
      // The words are tried before the number, so the "True" and "False" that toText writes read
      // back as Booleans, whatever their case or outer blanks.
      const std::string word = LCase(Trim(asText()));
      if (word == "true") return true;
      if (word == "false") return false;
      const auto number = ParseNumber(asText());
      if (!number) typeMismatch();
      return *number != 0.0;
    }
    case Kind::Date: return asDate().serial != 0.0;
    case Kind::Boolean: return asBoolean();
  }
  return false;
}

// Numbers and Booleans are taken as a serial: 1.5 is noon on 12/31/1899, and True, being -1, is
// 12/29/1899. Empty gives serial 0, midnight of 12/30/1899.
DateTime Variant::toDate() const {
  switch (kind()) {
    case Kind::Empty: return DateTime{};
    case Kind::Null: invalidUseOfNull();
    case Kind::Text: {
      const auto date = ParseDateTime(asText());
      if (!date) typeMismatch();
      return *date;
    }
    case Kind::Date: return asDate();
    case Kind::Integer:
    case Kind::Double:
    case Kind::Boolean: return DateTime{toDouble()};
  }
  return DateTime{};
}

std::ostream& operator<<(std::ostream& os, const Variant& v) {
  // Indexed by kind(), so the names must stay in the order of Kind, which in turn follows the
  // alternatives of value_.
  static constexpr std::array<const char*, 7> kKinds = {"Empty", "Null", "Integer", "Double", "Text", "Date", "Boolean"};
  os << kKinds[static_cast<std::size_t>(v.kind())];
  switch (v.kind()) {
    case Variant::Kind::Empty:
    // Returns before the default branch, whose toText would raise on Null.
    case Variant::Kind::Null: return os;
    case Variant::Kind::Text: return os << " \"" << v.asText() << '"';
    case Variant::Kind::Double: {
      char digits[32];
      // Without a precision, to_chars writes the shortest digits that read back as the same
      // double, at most 24 characters. It adds no terminating zero, hence the explicit length
      // below.
      const auto end = std::to_chars(digits, digits + sizeof digits, v.asDouble()).ptr;
      return os << ' ' << std::string_view(digits, static_cast<std::size_t>(end - digits));
    }
    default: return os << ' ' << v.toText();
  }
}

}  // namespace kelvaro
