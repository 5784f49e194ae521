// The screen layout of the five windows that exist twice (800 x 600 and
// 1024 x 768): chosen once at start-up, then every window reaches them
// through these variables, which hold the chosen window's name:
//   Form* sales = app.forms().get(app.state<ScreenLayout>().frmCurrentSales);
// (the window loads at that first use; null while it is not registered).
// The area that owns each pair names it when it registers its windows.
#pragma once

#include <string>
#include <string_view>

#include "platform/app/variables.h"

namespace kelvaro {

class App;
class FormRegistry;

struct ScreenLayout {
  std::string frmCurrentRecipe;        // frmMain or frmMain2
  std::string frmCurrentInventory;     // fraMainInv1 or fraMainInv2
  std::string frmCurrentSales;         // fraSales1 or fraSales2
  std::string frmCurrentWorkSchedule;  // fraWorkSchedule1 or fraWorkSchedule2
  std::string frmCurrentEmployee;      // fraEmployee1 or fraEmployee2
  std::string strLayoutNumber;         // "1" or "2"

  void bindVariables(VariableTable& table);
};

// The layout (1 or 2) for a screen of that size in twips: the size divided
// by 15 makes the key "W * H"; exactly "800 * 600" is 1, exactly
// "1024 * 768" is 2, else 2 only when the width is more than 1024.
int LayoutForScreen(int widthTwips, int heightTwips);

// The windows that exist twice, one for each layout.
enum class LayoutWindow { Recipe, Inventory, Sales, WorkSchedule, Employee };

// Names the pair of windows of one kind, layout 1's and layout 2's: the area
// that owns them calls this when it registers them. Once a layout is chosen,
// its variable takes the name at once.
void RegisterLayoutWindows(FormRegistry& registry, LayoutWindow kind, std::string layout1, std::string layout2);

// The layout a window belongs to: 1 or 2 for the registered windows that
// exist twice (fraSales1 is 1, fraSales2 is 2), 0 for a window both layouts
// share.
int LayoutOfWindow(App& app, std::string_view name);

// The screen a layout was designed for, in pixels: 800 x 600 for layout 1,
// 1024 x 768 for layout 2.
struct LayoutScreen {
  int width;
  int height;
};
LayoutScreen LayoutScreenOf(int layout);
// The designed screen of the layout a display of this many real pixels chooses.
LayoutScreen LayoutScreenFor(int deviceWidthPixels, int deviceHeightPixels);

// Sets the layout variables from the screen's size in the display's own
// pixels (a desktop scaled by 1.25 on 1280 x 1024 still chooses layout 2).
// Loads no window.
void SelectScreenLayout(App& app);

}  // namespace kelvaro
