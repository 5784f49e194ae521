// The ingredient editor's design: captions, places (twips), pages, tab
// order and menus.
#include "recipes/fraEditIngredient.h"

#include <span>

#include "core/design_table.h"

namespace kelvaro {

// Fills three groups of controls: the band on the form itself, the contents of the three tab
// pages, and the working controls that stay hidden. The handlers rely on some of what is set here,
// such as the order of Combo3's entries and the zeros the costing boxes start with, so a change of
// design can change what a button does.
void fraEditIngredient::layoutControls() {
  setCaption("Edit Ingredients");
  // The tab control ends at 120 + 9225 = 9345, in line with cmdExit at 8010 + 1335, which leaves
  // 135 twips to the right edge.
  move(0, 0, 9480 + frameWidth(), 7380 + frameHeight());  // the menu bar included
  const PlaceRow band[] = {
      {&Label8, 120, 120, 1815, 255, "Select Mesure Type:"},
      {&Combo3, 120, 390, 1815, 315},
      {&txtInput, 2055, 390, 855, 315},
      {&Label9, 2955, 420, 300, 255, "=>"},
      {&Label3, 3300, 120, 1335, 255, "Unit"},
      {&Combo1, 3300, 390, 1335, 315},
      {&Label2, 4755, 120, 2535, 255, "Ingredient :"},
      {&Combo2, 4755, 390, 2535, 315},
      {&Label15, 7410, 120, 1935, 255, "Preparation :"},
      {&txtPrep, 7410, 390, 1935, 315},
      {&cmdAdd, 120, 840, 1215, 375, "Add"},
      {&chkAddIngred, 1455, 870, 3615, 315, "Auto Add Ingredient to Ingredientlist"},
      {&Command1, 5190, 840, 1335, 375, "New Line"},
      {&cmdDeleteIngredient, 6645, 840, 1335, 375, "Delete"},
      {&SSTab1, 120, 1335, 9225, 4815},
      {&cmdExit, 8010, 6300, 1335, 495, "Exit"},
  };
  // Given in the form's coordinates like the band, although these controls live inside the tab
  // control; the loop over the pages shifts them.
  const PlaceRow ingredients[] = {
      {&flxg, 240, 1800, 7635, 3495},
      {&UpDown1, 7995, 2880, 255, 735},
      {&Label1, 240, 5415, 1815, 255, "Original Yield: "},
      {&Label7, 2055, 5415, 975, 255},
      {&Label4, 4680, 5415, 1455, 255, "Original Cost : "},
      {&Label5, 6135, 5415, 1215, 255, "0"},
  };
  const PlaceRow costing[] = {
      {&Label10, 360, 1815, 3015, 315, "Total Cost "},
      {&Label11, 360, 2295, 3015, 255, "Prep Time:"},
      {&Label17, 3495, 2295, 1215, 255, "0"},
      {&Label12, 360, 2775, 3015, 255, "Labor Cost Per Hr."},
      {&txtLaborCost, 3495, 2745, 1215, 315},
      {&Label13, 360, 3255, 3015, 255, "Recipe Cost :"},
      {&lblRecipeCost, 3495, 3255, 1215, 255, "0"},
      {&Label14, 360, 3735, 3015, 255, "Waste ( As % of Recipe Cost) :"},
      {&txtWaste, 3495, 3705, 1215, 315},
      {&Command2, 360, 4335, 3015, 375, "Recalculate Total Cost"},
      {&Label16, 3495, 4395, 1215, 255, "0"},
  };
  ApplyPlaces(band);
  // Pages count from 0, and the numbers paired with the tables below follow this order.
  // cmdAdd_Click goes by them too when it leaves page 1 for page 0.
  SSTab1.setTabs(3);
  const char* pages[] = {"Ingredients", "Costing", "Picture"};
  for (int i = 0; i < 3; ++i) SSTab1.setTabCaption(i, pages[i]);
  const PlaceRow picture[] = {
      {&Picture1, 360, 1800, 5415, 3975},
      {&cmdAddP, 6015, 1800, 1695, 375, "Add Picture"},
      {&cmdPrint, 6015, 2295, 1695, 375, "Print Picture"},
      {&cmdDeleteP, 6015, 2790, 1695, 375, "Delete Picture"},
      {&cmdLoadPic, 6015, 3285, 1695, 375, "Load Picture"},
  };
  for (const auto& [places, page] : {std::pair{std::span<const PlaceRow>(ingredients), 0},
                                     std::pair{std::span<const PlaceRow>(costing), 1},
                                     std::pair{std::span<const PlaceRow>(picture), 2}})
    for (const PlaceRow& p : places) {
      // Places inside the pages are measured from the tab control.
      p.control->setContainer(&SSTab1, page);
      // A row without a caption, such as the one of txtWaste, leaves the control's own caption
      // alone.
      if (p.caption) p.control->set("Caption", Variant(p.caption));
      // 120 and 1335 are the left and top of SSTab1 in the band, so moving the tab control means
      // changing them here as well. The grid at 240, 1800 lands at 120, 465 inside its page.
      p.control->move(p.left - 120, p.top - 1335, p.width, p.height);
    }
  cmdLoadPic.setVisible(false);
  Label10.setFontBold(true);
  Label16.setFontBold(true);
  txtLaborCost.setText("0");
  txtWaste.setText("0");
  Combo3.setStyle(2);
  flxg.setToolTipText("Double click here to change ingredient unit using conversion calculator");
  // The position in this list is the MeasureType value in ingredient_lines.cpp: "Quantity" is 0,
  // "Insert divider" 3. An entry added or moved here needs the same change there.
  for (const char* type : {"Quantity", "Percentage", "Main Ingredient", "Insert divider", "Embedded Recipe"})
    Combo3.addItem(type);
  // Working values and routine buttons, never shown.
  const std::pair<Control*, const char*> hidden[] = {
      {&Text1, nullptr},        {&Text2, nullptr},      {&Text3, nullptr},
      {&Text4, nullptr},        {&txtMainUnit, nullptr}, {&lblLaborCost, nullptr},
      {&Label6, nullptr},       {&cmdUpdateCost, "Attach Costs"}, {&cmdPercentages, "Percentages"}, {&cmdQuanties, "Quantites"}, {&cmdUp, "Up"},
      {&cmdDown, "Down"},
  };
  // Though hidden, the text boxes carry state for the line handlers: Text1 the order number, Text2
  // the loaded line's id, Text3 the main ingredient's amount, Text4 the loaded item.
  for (const auto& [control, caption] : hidden) {
    control->setContainer(&SSTab1, 1);
    if (caption) control->set("Caption", Variant(caption));
    // One shared spot, already measured from the tab control, so nothing is taken off.
    control->move(5880, 465, 1215, 315);
    control->setVisible(false);
  }
  int tab = 0;
  for (Control* c : {static_cast<Control*>(&Combo3), static_cast<Control*>(&txtInput), static_cast<Control*>(&Combo1),
                     static_cast<Control*>(&Combo2), static_cast<Control*>(&txtPrep), static_cast<Control*>(&cmdAdd)})
    c->setTabIndex(tab++);
  // The second column is the parent, null for a top entry; a parent's row stands before those of
  // its children.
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
