// The clock service: "now" as local wall-clock time. The program uses the
// system clock; tests and scenarios fix the time and move it on.
#pragma once

#include <cstdint>

#include "platform/value/variant.h"

namespace kelvaro {

class Clock {
 public:
  virtual ~Clock() = default;
  // The local date and time, to the second.
  virtual DateTime now() const = 0;
};

class SystemClock : public Clock {
 public:
  DateTime now() const override;
};

// Shows the time it was set to until it is set again or moved on; whole
// seconds are kept, so moving on never drifts.
class FixedClock : public Clock {
 public:
  explicit FixedClock(DateTime start = {});
  DateTime now() const override;
  void set(DateTime time);
  void advanceSeconds(std::int64_t seconds);

 private:
  std::int64_t seconds_;  // since 12/30/1899 00:00:00
};

}  // namespace kelvaro
