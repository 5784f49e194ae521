// Choosing the screen layout.
#include "core/startup/screen_layout.h"

#include <charconv>

#include "platform/app/app.h"
#include "platform/system/screen.h"
#include "platform/value/names.h"

namespace kelvaro {

namespace {

// The shortest decimal text of a single-precision number: 800, 819.2.
std::string NumberText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

struct LayoutWindows {
  const char* recipe;
  const char* inventory;
  const char* sales;
  const char* workSchedule;
  const char* employee;
  const char* number;
};

constexpr LayoutWindows kLayouts[] = {
    {"frmMain", "fraMainInv1", "fraSales1", "fraWorkSchedule1", "fraEmployee1", "1"},
    {"frmMain2", "fraMainInv2", "fraSales2", "fraWorkSchedule2", "fraEmployee2", "2"},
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

int LayoutForScreen(int widthTwips, int heightTwips) {
  const float width = static_cast<float>(widthTwips) / 15.0f;
  const float height = static_cast<float>(heightTwips) / 15.0f;
  const std::string key = NumberText(width) + " * " + NumberText(height);
  if (key == "800 * 600") return 1;
  if (key == "1024 * 768") return 2;
  return width > 1024.0f ? 2 : 1;
}

LayoutScreen LayoutScreenOf(int layout) { return layout == 1 ? LayoutScreen{800, 600} : LayoutScreen{1024, 768}; }

LayoutScreen LayoutScreenFor(int deviceWidthPixels, int deviceHeightPixels) {
  return LayoutScreenOf(LayoutForScreen(deviceWidthPixels * kTwipsPerPixel, deviceHeightPixels * kTwipsPerPixel));
}

int LayoutOfWindow(std::string_view name) {
  for (int layout = 1; layout <= 2; ++layout) {
    const LayoutWindows& w = kLayouts[layout - 1];
    for (const char* window : {w.recipe, w.inventory, w.sales, w.workSchedule, w.employee}) {
      if (sameName(window, name)) return layout;
    }
  }
  return 0;
}

void SelectScreenLayout(App& app) {
  const LayoutWindows& chosen = kLayouts[LayoutForScreen(app.screen().deviceWidth(), app.screen().deviceHeight()) - 1];
  ScreenLayout& layout = app.state<ScreenLayout>();
  layout.frmCurrentRecipe = chosen.recipe;
  layout.frmCurrentInventory = chosen.inventory;
  layout.frmCurrentSales = chosen.sales;
  layout.frmCurrentWorkSchedule = chosen.workSchedule;
  layout.frmCurrentEmployee = chosen.employee;
  layout.strLayoutNumber = chosen.number;
}

}  // namespace kelvaro
