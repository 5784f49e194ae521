// The shared variables by name. The areas keep their settings variables and
// shared flags as typed members of their state structs and bind each one
// here, so that scripts and scenarios can read and set any of them by name
// (letter case ignored): variables().bind("strCurrencySymbol", &s.strCurrencySymbol).
// A member kept in a type of its own (a flag, an enum) is bound through the
// text the system writes for it, "Yes"/"No" and the like (TextView).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/value/variant.h"

namespace kelvaro {

// A typed member read and written by name as its text: `read` gives the
// text, `write` takes one. `member` is the member itself, so binding a name
// again to the same member does nothing.
struct TextView {
  const void* member = nullptr;
  std::function<std::string()> read;
  std::function<void(const std::string&)> write;
  bool operator==(const TextView& other) const { return member == other.member; }
};

class VariableTable {
 public:
  using Target = std::variant<std::string*, std::int64_t*, double*, bool*, TextView>;

  // Binds a name to a member. Binding a name again to the same member does
  // nothing; to another member it is a programming error (std::logic_error).
  void bind(std::string_view name, Target target);

  bool contains(std::string_view name) const;
  // The value as a Variant of the member's kind; 3265 "Item not found in
  // this collection." for a name that is not bound.
  Variant get(std::string_view name) const;
  // Converts the value to the member's kind (CStr, CLng, CDbl, CBool rules).
  void set(std::string_view name, const Variant& value);
  // The names as they were bound, in case-insensitive order.
  std::vector<std::string> names() const;

 private:
  struct Entry {
    std::string name;
    Target target;
  };
  const Entry& find(std::string_view name) const;
  std::map<std::string, Entry> entries_;  // by lower-cased name
};

}  // namespace kelvaro
