// The hourglass of a long run: set by a scope, normal again whichever way
// the scope is left.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/system/screen.h"

namespace kelvaro {
namespace {

// A screen that notes each change of the pointer it shows.
class NotingScreen : public FixedScreen {
 public:
  std::vector<std::string> shown;

 protected:
  void showBusy(bool busy) override { shown.push_back(busy ? "hourglass" : "normal"); }
};

// Nested scopes show the hourglass once and the normal pointer only when
// the outermost ends; end() inside a scope is not repeated by its close.
TEST(BusyPointerTest, NestedScopesChangeThePointerOnce) {
  NotingScreen screen;
  {
    const BusyPointer outer(screen);
    {
      BusyPointer inner(screen);
      inner.end();
      EXPECT_TRUE(screen.busy());
    }
    EXPECT_TRUE(screen.busy());
  }
  EXPECT_FALSE(screen.busy());
  EXPECT_EQ(screen.shown, (std::vector<std::string>{"hourglass", "normal"}));
  EXPECT_EQ(screen.busySpells(), 1);
}

// A run that fails leaves the normal pointer; the next run shows it again.
TEST(BusyPointerTest, FailedRunRestoresThePointer) {
  NotingScreen screen;
  EXPECT_THROW(
      {
        const BusyPointer outer(screen);
        const BusyPointer inner(screen);
        throw std::runtime_error("walk failed");
      },
      std::runtime_error);
  EXPECT_FALSE(screen.busy());
  { const BusyPointer again(screen); }
  EXPECT_EQ(screen.shown, (std::vector<std::string>{"hourglass", "normal", "hourglass", "normal"}));
  EXPECT_EQ(screen.busySpells(), 2);
}

}  // namespace
}  // namespace kelvaro
