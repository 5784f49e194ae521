// The ingredient editor's design: captions, places (twips), pages, tab
// order and menus.
#include "recipes/fraEditIngredient.h"

#include <span>

namespace kelvaro {

namespace {
struct Place {
  Control* control;
  const char* caption;  // null: none set
  int left, top, width, height;
};
}  // namespace

void fraEditIngredient::layoutControls() {
  setCaption("Edit Ingredients");
  move(0, 0, 9480 + frameWidth(), 7380 + frameHeight());  // the menu bar included
  const Place band[] = {
      {&Label8, "Select Mesure Type:", 120, 120, 1815, 255},
      {&Combo3, nullptr, 120, 390, 1815, 315},
      {&txtInput, nullptr, 2055, 390, 855, 315},
      {&Label9, "=>", 2955, 420, 300, 255},
      {&Label3, "Unit", 3300, 120, 1335, 255},
      {&Combo1, nullptr, 3300, 390, 1335, 315},
      {&Label2, "Ingredient :", 4755, 120, 2535, 255},
      {&Combo2, nullptr, 4755, 390, 2535, 315},
      {&Label15, "Preparation :", 7410, 120, 1935, 255},
      {&txtPrep, nullptr, 7410, 390, 1935, 315},
      {&cmdAdd, "Add", 120, 840, 1215, 375},
      {&chkAddIngred, "Auto Add Ingredient to Ingredientlist", 1455, 870, 3615, 315},
      {&Command1, "New Line", 5190, 840, 1335, 375},
      {&cmdDeleteIngredient, "Delete", 6645, 840, 1335, 375},
      {&SSTab1, nullptr, 120, 1335, 9225, 4815},
      {&cmdExit, "Exit", 8010, 6300, 1335, 495},
  };
  const Place ingredients[] = {
      {&flxg, nullptr, 240, 1800, 7635, 3495},
      {&UpDown1, nullptr, 7995, 2880, 255, 735},
      {&Label1, "Original Yield: ", 240, 5415, 1815, 255},
      {&Label7, nullptr, 2055, 5415, 975, 255},
      {&Label4, "Original Cost : ", 4680, 5415, 1455, 255},
      {&Label5, "0", 6135, 5415, 1215, 255},
  };
  const Place costing[] = {
      {&Label10, "Total Cost ", 360, 1815, 3015, 315},
      {&Label11, "Prep Time:", 360, 2295, 3015, 255},
      {&Label17, "0", 3495, 2295, 1215, 255},
      {&Label12, "Labor Cost Per Hr.", 360, 2775, 3015, 255},
      {&txtLaborCost, nullptr, 3495, 2745, 1215, 315},
      {&Label13, "Recipe Cost :", 360, 3255, 3015, 255},
      {&lblRecipeCost, "0", 3495, 3255, 1215, 255},
      {&Label14, "Waste ( As % of Recipe Cost) :", 360, 3735, 3015, 255},
      {&txtWaste, nullptr, 3495, 3705, 1215, 315},
      {&Command2, "Recalculate Total Cost", 360, 4335, 3015, 375},
      {&Label16, "0", 3495, 4395, 1215, 255},
  };
  for (const Place& p : band) {
    if (p.caption) p.control->set("Caption", Variant(p.caption));
    p.control->move(p.left, p.top, p.width, p.height);
  }
  SSTab1.setTabs(3);
  const char* pages[] = {"Ingredients", "Costing", "Picture"};
  for (int i = 0; i < 3; ++i) SSTab1.setTabCaption(i, pages[i]);
  const Place picture[] = {
      {&Picture1, nullptr, 360, 1800, 5415, 3975},
      {&cmdAddP, "Add Picture", 6015, 1800, 1695, 375},
      {&cmdPrint, "Print Picture", 6015, 2295, 1695, 375},
      {&cmdDeleteP, "Delete Picture", 6015, 2790, 1695, 375},
      {&cmdLoadPic, "Load Picture", 6015, 3285, 1695, 375},
  };
  for (const auto& [places, page] : {std::pair{std::span<const Place>(ingredients), 0},
                                     std::pair{std::span<const Place>(costing), 1},
                                     std::pair{std::span<const Place>(picture), 2}})
    for (const Place& p : places) {
      // Places inside the pages are measured from the tab control.
      p.control->setContainer(&SSTab1, page);
      if (p.caption) p.control->set("Caption", Variant(p.caption));
      p.control->move(p.left - 120, p.top - 1335, p.width, p.height);
    }
  cmdLoadPic.setVisible(false);
  Label10.setFontBold(true);
  Label16.setFontBold(true);
  txtLaborCost.setText("0");
  txtWaste.setText("0");
  Combo3.setStyle(2);
  flxg.setToolTipText("Double click here to change ingredient unit using conversion calculator");
  for (const char* type : {"Quantity", "Percentage", "Main Ingredient", "Insert divider", "Embedded Recipe"})
    Combo3.addItem(type);
  // Working values and routine buttons, never shown.
  const std::pair<Control*, const char*> hidden[] = {
      {&Text1, nullptr},        {&Text2, nullptr},      {&Text3, nullptr},
      {&Text4, nullptr},        {&txtMainUnit, nullptr}, {&lblLaborCost, nullptr},
      {&Label6, nullptr},       {&cmdUpdateCost, "Attach Costs"}, {&cmdPercentages, "Percentages"}, {&cmdQuanties, "Quantites"}, {&cmdUp, "Up"},
      {&cmdDown, "Down"},
  };
  for (const auto& [control, caption] : hidden) {
    control->setContainer(&SSTab1, 1);
    if (caption) control->set("Caption", Variant(caption));
    control->move(5880, 465, 1215, 315);
    control->setVisible(false);
  }
  int tab = 0;
  for (Control* c : {static_cast<Control*>(&Combo3), static_cast<Control*>(&txtInput), static_cast<Control*>(&Combo1),
                     static_cast<Control*>(&Combo2), static_cast<Control*>(&txtPrep), static_cast<Control*>(&cmdAdd)})
    c->setTabIndex(tab++);
  DesignMenus({
      {&mnuTools2, nullptr, "Tools"},
      {&mnuAllIngreds, &mnuTools2, "All Ingredients"},
      {&mnuAttachAll, &mnuAllIngreds, "Update Costs"},
      {&mnuUpdateQt, &mnuAllIngreds, "Update Quantities"},
      {&mnuPct, &mnuAllIngreds, "Update Percentages"},
      {&mnuDeselectMain, &mnuTools2, "Deselect Main Ingredient"},
      {&mnuConvertM, &mnuTools2, "Convert US Vol. to US Weight Measures"},
      {&mnuPFile, nullptr, "File"},
      {&mnuPDelete, &mnuPFile, "Delete"},
      {&mnuPConvert, &mnuPFile, "Convert Unit"},
  });
  mnuPFile.setVisible(false);
}

}  // namespace kelvaro
