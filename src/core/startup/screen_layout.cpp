// Choosing the screen layout.
#include "core/startup/screen_layout.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "platform/app/app.h"
#include "platform/forms/form_registry.h"
#include "platform/system/screen.h"
#include "platform/value/names.h"

namespace kelvaro {

namespace {

// The shortest decimal text of a single-precision number: 800, 819.2.
std::string NumberText(float value) {
  char buffer[32];
  // to_chars writes no closing zero, so the string is built from the end pointer.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Must match the number of LayoutWindow values, which index the arrays below.
constexpr int kKinds = 5;

// The variable of each kind, in the order of LayoutWindow.
constexpr std::string ScreenLayout::*kVariables[kKinds] = {
    &ScreenLayout::frmCurrentRecipe, &ScreenLayout::frmCurrentInventory, &ScreenLayout::frmCurrentSales,
    &ScreenLayout::frmCurrentWorkSchedule, &ScreenLayout::frmCurrentEmployee};

// The registered pairs: the window of each kind in layouts 1 and 2.
struct LayoutWindowNames {
  // The inner index is the layout number less one; a name stays empty until registered.
  std::array<std::string, 2> names[kKinds];
};

}  // namespace

void ScreenLayout::bindVariables(VariableTable& table) {
  table.bind("frmCurrentRecipe", &frmCurrentRecipe);
  table.bind("frmCurrentInventory", &frmCurrentInventory);
  table.bind("frmCurrentSales", &frmCurrentSales);
  table.bind("frmCurrentWorkSchedule", &frmCurrentWorkSchedule);
  table.bind("frmCurrentEmployee", &frmCurrentEmployee);
  table.bind("strLayoutNumber", &strLayoutNumber);
}

// 12000 by 9000 twips gives "800 * 600" and layout 1; 15360 by 11520 gives "1024 * 768" and layout
// 2. Other sizes go by width alone: 1280 by 1024 pixels gives 2, but 1024 by 600 gives 1, as the
// comparison is strict.
int LayoutForScreen(int widthTwips, int heightTwips) {
  const float width = static_cast<float>(widthTwips) / 15.0f;
  const float height = static_cast<float>(heightTwips) / 15.0f;
  const std::string key = NumberText(width) + " * " + NumberText(height);
  if (key == "800 * 600") return 1;
  if (key == "1024 * 768") return 2;
  return width > 1024.0f ? 2 : 1;
}

// Every number other than 1 gives the larger screen.
LayoutScreen LayoutScreenOf(int layout) { return layout == 1 ? LayoutScreen{800, 600} : LayoutScreen{1024, 768}; }

LayoutScreen LayoutScreenFor(int deviceWidthPixels, int deviceHeightPixels) {
  return LayoutScreenOf(LayoutForScreen(deviceWidthPixels * kTwipsPerPixel, deviceHeightPixels * kTwipsPerPixel));
}

// Without an app the pair is dropped. Registering again replaces the pair.
void RegisterLayoutWindows(FormRegistry& registry, LayoutWindow kind, std::string layout1, std::string layout2) {
  App* app = registry.app();
  if (!app) return;
  const int k = static_cast<int>(kind);
  app->state<LayoutWindowNames>().names[k] = {std::move(layout1), std::move(layout2)};
  ScreenLayout& layout = app->state<ScreenLayout>();
  // Once a layout is chosen, a late registration takes effect at once; before that,
  // SelectScreenLayout picks the name up.
  if (layout.strLayoutNumber == "1" || layout.strLayoutNumber == "2")
    layout.*kVariables[k] = app->state<LayoutWindowNames>().names[k][layout.strLayoutNumber == "1" ? 0 : 1];
}

// Layout 1 is searched first, so a window registered for both gives 1. Empty slots are skipped, so
// an empty name matches nothing; 0 means not found.
int LayoutOfWindow(App& app, std::string_view name) {
  for (int layout = 1; layout <= 2; ++layout) {
    for (const auto& pair : app.state<LayoutWindowNames>().names) {
      if (!pair[layout - 1].empty() && sameName(pair[layout - 1], name)) return layout;
    }
  }
  return 0;
}

void SelectScreenLayout(App& app) {
  const int chosen = LayoutForScreen(app.screen().deviceWidth(), app.screen().deviceHeight());
  ScreenLayout& layout = app.state<ScreenLayout>();
  const LayoutWindowNames& windows = app.state<LayoutWindowNames>();
  // chosen is 1 or 2, so the index is valid. A kind not yet registered gets an empty name.
  for (int k = 0; k < kKinds; ++k) layout.*kVariables[k] = windows.names[k][chosen - 1];
  layout.strLayoutNumber = std::to_string(chosen);
}

}  // namespace kelvaro
