// The manager's number: the pseudo-employee the sales screen logs in by the
// upper password (never by number) carries it on the tickets it rings. No
// employee is stored with it.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/money_entry.h"

namespace kelvaro {

inline constexpr std::int64_t kManagerEmpId = 1111;
// The name the manager's log-in shows; no employee is stored with it either,
// so that no employee passes for the manager on a ticket or a screen.
inline constexpr std::string_view kManagerName = "Manager";

// Whether a typed Employee ID stands for the manager's number as the
// screens' log-ins read an ID (EmployeeIdEntry): "1111", "01111", " 1111 ",
// "11 11".
inline bool IsManagerNumber(std::string_view text) { return EmployeeIdEntry(text) == kManagerEmpId; }

// Whether a typed name is the manager's, blanks around it and letter case aside.
inline bool IsManagerName(std::string_view name) {
  while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
  if (name.size() != kManagerName.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i)
    if ((name[i] | 0x20) != (kManagerName[i] | 0x20)) return false;
  return true;
}

}  // namespace kelvaro
