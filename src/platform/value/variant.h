// Variant: the one dynamic value of the runtime (field values, control
// properties, settings). Kinds: Empty, Null, Integer (64-bit), Double, Text,
// Date (days since 12/30/1899, time as the fraction) and Boolean.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

namespace kelvaro {

// A point in time as the original platform kept it: whole days since
// 12/30/1899 and the time of day as the fraction.
struct DateTime {
  double serial = 0.0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Variant {
 public:
  enum class Kind { Empty, Null, Integer, Double, Text, Date, Boolean };

  Variant() = default;  // Empty
  Variant(int v) : value_(static_cast<std::int64_t>(v)) {}
  Variant(long v) : value_(static_cast<std::int64_t>(v)) {}
  Variant(long long v) : value_(static_cast<std::int64_t>(v)) {}
  Variant(double v) : value_(v) {}
  Variant(bool v) : value_(v) {}
  Variant(DateTime v) : value_(v) {}
  Variant(std::string v) : value_(std::move(v)) {}
  Variant(const char* v) : value_(std::string(v)) {}

  // Becomes the text; a text value keeps its buffer (no allocation when the
  // new text fits), for the data layer's row reads.
  void assignText(std::string_view text) {
    if (std::string* own = std::get_if<std::string>(&value_)) own->assign(text);
    else value_ = std::string(text);
  }

  static Variant null() {
    Variant v;
    v.value_ = NullTag{};
    return v;
  }

  Kind kind() const { return static_cast<Kind>(value_.index()); }
  bool isEmpty() const { return kind() == Kind::Empty; }
  bool isNull() const { return kind() == Kind::Null; }
  bool isNumber() const { return kind() == Kind::Integer || kind() == Kind::Double; }
  bool isText() const { return kind() == Kind::Text; }

  // Raw access; the caller must have checked kind().
  std::int64_t asInteger() const { return std::get<std::int64_t>(value_); }
  double asDouble() const { return std::get<double>(value_); }
  const std::string& asText() const { return std::get<std::string>(value_); }
  DateTime asDate() const { return std::get<DateTime>(value_); }
  bool asBoolean() const { return std::get<bool>(value_); }

  // Conversions with the original's rules (CStr, CDbl, CLng, CBool).
  // Null converts to "" / 0 only in toTextOrEmpty; toText, toDouble and
  // toInt64 of Null raise error 94 "Invalid use of Null"; text that is not
  // numeric raises 13 "Type mismatch".
  std::string toText() const;
  std::string toTextOrEmpty() const;  // Null and Empty give ""
  double toDouble() const;
  std::int64_t toInt64() const;  // rounds half to even; 6 "Overflow" out of range
  bool toBool() const;
  DateTime toDate() const;

  friend bool operator==(const Variant&, const Variant&) = default;

 private:
  struct NullTag {
    friend bool operator==(NullTag, NullTag) { return true; }
  };
  std::variant<std::monostate, NullTag, std::int64_t, double, std::string, DateTime, bool> value_;
};

// The kind and the value ("Integer 5", "Text \"abc\"", "Null"), for test
// failures and logs; a Double keeps every digit that tells it apart.
std::ostream& operator<<(std::ostream& os, const Variant& v);

}  // namespace kelvaro
