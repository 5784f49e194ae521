// The manager's number: the pseudo-employee the sales screen logs in by the
// upper password (never by number) carries it on the tickets it rings. No
// employee is stored with it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/value/numbers.h"

namespace kelvaro {

inline constexpr std::int64_t kManagerEmpId = 1111;

// Whether a typed Employee ID stands for the manager's number as the
// screens' log-ins read an ID (its leading number): "1111", "01111",
// " 1111 ", "1111.0".
inline bool IsManagerNumber(std::string_view text) {
  return static_cast<std::int64_t>(Val(text)) == kManagerEmpId;
}

}  // namespace kelvaro
