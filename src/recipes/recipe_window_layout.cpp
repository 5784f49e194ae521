// The recipe window's design: the two layout rows, the controls' captions
// and places (the 1024 x 768 positions, scaled for the 800 x 600 frame),
// the tab order and the menus.
#include "recipes/recipe_window.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace kelvaro {

// Sets up a RecipeWindow from one of two layout rows: sizes, captions, places, styles, focus order
// and menus. The places are written once, in twips of the larger design, and Apply multiplies them
// by the row's scaleX and scaleY, so a row with both at 1.0 uses them unchanged. layoutControls
// places what stands in frmAll, then measures the scaled SSTab1 to fill its pages, and shrinks the
// fonts near the end. layoutMenus builds the menu tree from a table and takes two captions from
// the same row. PlaceRecipeFrame is plain arithmetic and touches no window.
const RecipeLayout kRecipeLayoutSmall = {
    "frmMain", 11880, 8190, 11655, 8040, true, "Recipe ", "View Full Recipe", false, false, 3650, 5700,
    "All Recipes", true, 11655.0 / 14895.0, 8175.0 / 10695.0};
// Both rows are filled by position, so a new value in RecipeLayout needs its place in each. The
// smaller row's scales divide its measures by the larger one's: 11655 / 14895 is about 0.782 and
// 8175 / 10695 about 0.764. This row is the design itself, hence 1.0.
const RecipeLayout kRecipeLayoutLarge = {
    "frmMain2", 15240, 10710, 14895, 10560, false, "Recipe Edit", "Full Recipe View", true, true, 7000, 8000,
    "All recipes", false, 1.0, 1.0};

namespace {

constexpr Color kHighlight{0x0078D7};
constexpr Color kDarkRed{0x800000};

// One unscaled design place in twips, relative to the control's container. The pointer is
// borrowed; the window owns the control.
struct Place {
  Control* control;
  int left, top, width, height;
};

// The 1024 x 768 design place, scaled to the layout's frame.
void Apply(const RecipeLayout& layout, const Place& p) {
  // Each number is scaled and rounded on its own, to the nearest twip instead of being cut off by
  // the cast. In the smaller layout Label5's 360, 360, 1695, 255 becomes 282, 275, 1326, 195.
  // Edges that meet exactly in the design may therefore end up a twip apart.
  p.control->move(static_cast<int>(std::lround(p.left * layout.scaleX)),
                  static_cast<int>(std::lround(p.top * layout.scaleY)),
                  static_cast<int>(std::lround(p.width * layout.scaleX)),
                  static_cast<int>(std::lround(p.height * layout.scaleY)));
}

}  // namespace

// layout_ must hold the chosen row before this runs. The order of steps counts: SSTab1 is placed
// before its pages are measured, and the fonts shrink only after Label11 has its own font and the
// optional controls exist.
void RecipeWindow::layoutControls() {
  const RecipeLayout& l = layout_;
  setCaption("Recipe Manager");
  // l.clientWidth is the inside of the window, and the form's own frameWidth() and frameHeight()
  // add what surrounds it. They are not l.frameWidth and l.frameHeight, which size frmAll on the
  // next line. In the smaller layout frmAll ends at 120 + 11655 = 11775, inside the 11880 of the
  // client area.
  move(0, 0, l.clientWidth + frameWidth(), l.clientHeight + frameHeight());
  frmAll.move(120, 0, l.frameWidth, l.frameHeight);

  // The check box shows only its box; "Picture Available" beside it is the
  // label Label19, which the user clicks.
  const std::pair<Control*, const char*> captions[] = {
      {&Label5, "Recipe Categories"},      {&Label20, "Find Recipes (By Name)"},
      {&Label21, "Find Recipes (By Ingredient)"}, {&Label6, "Recipes"},
      {&Label1, "Recipe Name"},            {&Label2, "Recipe By"},
      {&Label18, "Prep Time (Hrs.Mins)"},  {&Label3, "Serves:"},
      {&cmdScale, "Scale"},                {&Label14, "Serving Type:"},
      {&Check1, ""},                       {&Label19, "Picture Available"},
      {&Option1, "U.S. Units"},            {&Option2, "Metric Units"},
      {&cmdEditIngredients, "Edit Ingredients"}, {&Label11, "New Recipe"},
      {&Label7, "Original Serving:"},      {&cmdCosting, "Cost Analysis"},
      {&cmdEditCategories, "Edit Categories"}, {&cmdDirections, "Edit Directions"},
      {&Frame2, "Yield Measure"},          {&optUSWt, "Pounds"},
      {&optUSOunce, "Ounces"},             {&optUSVol, "Quarts"},
      {&optMetrickg, "Kilos"},             {&optMetricWt, "Grams"},
      {&optMetricL, "Litres"},             {&optMetricVol, "ml"},
      {&cmdSaveYield, "Save"},             {&Frame1, "Portioning"},
      {&Label4, "Weight Per Serving"},     {&Label16, "Unit Measure"},
      {&Label17, "Servings"},              {&chkDozen, "Per Dozen"},
      {&cmdCalculate, "Calculate "},       {&cmdNewServings, "Paste Servings"},
      {&cmdClearPortions, "Clear"},        {&cmdNewRecipe, "New Recipe"},
      {&cmdViewAll, "View All"},           {&cmdMPrint, "Print"},
      {&cmdDelete, "Delete"},              {&cmdCancel, "Cancel"},
      {&cmdCopy, "Copy"},                  {&cmdSave, "Save"},
      {&Label8, "Label8"},                 {&Label9, "Label9"},
      {&Label10, "Label10"},               {&cmdCost, "View Cost "},
  };
  // The table mixes labels, buttons, check boxes and frames, so the caption is set by property
  // name through the common Control pointer.
  for (const auto& [control, caption] : captions) control->set("Caption", Variant(caption));
  Combo1.setText("Combo1");
  Text6.setText("All Recipes");
  for (TextBox* t : {&Text7, &Text8, &Text9, &Text10}) t->setText(t->name());

  // The 1024 x 768 design, in twips inside frmAll.
  const Place framed[] = {
      {&Label5, 360, 360, 1695, 255},        {&Combo1, 360, 600, 5175, 360},
      {&Label20, 2280, 360, 3255, 255},      {&Label21, 2160, 960, 3375, 255},
      {&Label6, 360, 1200, 3735, 255},       {&lstRecipeList, 360, 1440, 5175, 7980},
      {&Label1, 5880, 240, 1455, 255},       {&txtRecipeName, 7440, 240, 7215, 330},
      {&Label2, 5880, 600, 1455, 255},       {&Text4, 7440, 600, 3495, 300},
      {&Label3, 11040, 600, 975, 255},       {&txtScale, 12120, 600, 1095, 330},
      {&cmdScale, 13320, 600, 1335, 495},    {&Label18, 5880, 960, 1560, 480},
      {&Text5, 7440, 960, 975, 285},         {&Label14, 11040, 1200, 1155, 255},
      {&Text1, 12240, 1200, 2415, 285},      {&Option1, 11280, 1560, 1455, 255},
      {&Option2, 12840, 1560, 1695, 255},    {&cmdEditIngredients, 5880, 1860, 2175, 300},
      {&Check1, 8160, 1920, 255, 255},       {&Label19, 8400, 1920, 1575, 255},
      {&flxg, 5880, 2160, 8775, 3375},       {&flxg3, 8400, 2280, 2775, 2655},
      {&Label13, 5880, 5520, 975, 255},      {&Label15, 6960, 5520, 2175, 255},
      {&Label7, 12000, 5520, 1455, 255},     {&Label12, 13560, 5520, 1095, 255},
      {&cmdCosting, 10320, 5790, 1935, 330}, {&cmdEditCategories, 12480, 5790, 1935, 330},
      {&Label11, 1920, 4920, 1935, 375},     {&SSTab1, 5880, 6120, 8775, 3255},
      {&cmdNewRecipe, 840, 9600, 1815, 495}, {&cmdViewAll, 3480, 9600, 1575, 495},
      {&cmdMPrint, 6120, 9600, 1455, 495},   {&cmdDelete, 7920, 9600, 1455, 495},
      {&cmdCancel, 9720, 9600, 1335, 495},   {&cmdCopy, 11400, 9600, 1335, 495},
      {&cmdSave, 13080, 9600, 1335, 495},
  };
  // The design places count from frmAll's corner, so each control goes into frmAll as well as
  // getting its numbers.
  for (const Place& p : framed) {
    p.control->setContainer(&frmAll);
    Apply(l, p);
  }
  // On the tab control's pages and in its frames: scaled like the rest,
  // except that the pages' own grids and frames fill the page.
  SSTab1.setTabs(3);
  const char* tabs[] = {"Directions", "Notes ", "Portioning"};
  for (int i = 0; i < 3; ++i) SSTab1.setTabCaption(i, tabs[i]);
  // SSTab1 already has its scaled size here, while Apply will scale the page contents once more,
  // so the measures are divided back into design units first. In the smaller layout the width 8775
  // is now 6866; less 360 that is 6506, and divided by 0.782 it gives 8315, which Apply turns into
  // 6506 again. The margin of 360 thus stays 360 real twips in both layouts.
  const int pageWidth = static_cast<int>(std::lround((SSTab1.width() - 360) / l.scaleX));
  const int pageHeight = static_cast<int>(std::lround(SSTab1.height() / l.scaleY));
  // A place on a tab page or in a frame. The page counts from 0, so 2 is Portioning. Rows inside
  // Frame1 and Frame2 carry 0, because the frame itself already stands on page 2.
  struct OnPage {
    Control* control;
    Control* container;
    int page;
    int left, top, width, height;
  };
  // Frame1 and Frame2 come before the controls they hold, and those controls count their places
  // from the frame's corner. The last options in Frame2 leave no gap: Grams ends at 4320 + 1020 =
  // 5340, where Litres begins, and Litres ends at 6270, where ml begins. Widening one means moving
  // those after it.
  const OnPage paged[] = {
      {&cmdDirections, &SSTab1, 0, 120, 360, 1935, 300},
      {&PBar1, &SSTab1, 0, 2280, 360, 3000, 255},
      {&flxg2, &SSTab1, 0, 120, 660, pageWidth, pageHeight - 780},
      {&TextBox1, &SSTab1, 1, 120, 480, pageWidth, pageHeight - 600},
      {&Frame1, &SSTab1, 2, 240, 360, pageWidth - 120, 1815},
      {&Frame2, &SSTab1, 2, 240, 2280, pageWidth - 120, 735},
      {&Label4, &Frame1, 0, 120, 300, 1695, 255},
      {&txtAmount, &Frame1, 0, 1920, 300, 975, 285},
      {&Label16, &Frame1, 0, 120, 720, 1695, 255},
      {&cboUnits, &Frame1, 0, 1920, 720, 1695, 315},
      {&Label17, &Frame1, 0, 120, 1200, 1695, 255},
      {&txtPortions, &Frame1, 0, 1920, 1200, 975, 285},
      {&chkDozen, &Frame1, 0, 3840, 300, 1455, 255},
      {&cmdCalculate, &Frame1, 0, 3840, 720, 1335, 375},
      {&cmdNewServings, &Frame1, 0, 3840, 1200, 1575, 375},
      {&cmdClearPortions, &Frame1, 0, 5520, 1200, 1095, 375},
      {&optUSWt, &Frame2, 0, 120, 300, 1095, 255},
      {&optUSOunce, &Frame2, 0, 1200, 300, 1095, 255},
      {&optUSVol, &Frame2, 0, 2280, 300, 1095, 255},
      {&optMetrickg, &Frame2, 0, 3360, 300, 975, 255},
      {&optMetricWt, &Frame2, 0, 4320, 300, 1020, 255},  // "Grams" needs more than "Kilos"
      {&optMetricL, &Frame2, 0, 5340, 300, 930, 255},
      {&optMetricVol, &Frame2, 0, 6270, 300, 735, 255},
      {&cmdSaveYield, &Frame2, 0, 7080, 240, 735, 375},
  };
  for (const OnPage& p : paged) {
    p.control->setContainer(p.container, p.page);
    Apply(l, {p.control, p.left, p.top, p.width, p.height});
  }
  TextBox1.setMultiLine(true);
  // The grids show every column with its heading; none is a fixed column.
  for (Grid* g : {&flxg, &flxg2, &flxg3}) g->setFixedCols(0);
  // The find labels stand at the category box's right end.
  Label20.setAlignment(1);
  Label21.setAlignment(1);
  // These names are not all the captions of the Yield Measure options: Kilograms here is Kilos
  // there, and Millilitres is ml. Text from one can't be compared directly with text from the
  // other.
  for (const char* unit : {"Pounds", "Ounces", "Kilograms", "Grams", "Fluid Ounces", "Cups", "Pints", "Quarts",
                           "Gallons", "Millilitres", "Litres"})
    cboUnits.addItem(unit);
  cboUnits.setStyle(2);
  lstRecipeList.setSorted(true);
  lstRecipeList.setMultiSelect(2);
  Label20.setForeColor(kHighlight);
  Label21.setForeColor(kHighlight);
  // Label11 lies over the middle of lstRecipeList, so it starts hidden and would cover entries
  // whenever it is shown. Its 14 points are the design size, which the smaller layout still
  // reduces below.
  Label11.setForeColor(kHighlight);
  Label11.setFont(Font{"Book Antiqua", 14, true});
  Label11.setVisible(false);
  // The list type is spelled out because a braced list of Label and OptionButton pointers has no
  // single type the loop could deduce.
  for (Control* c : std::initializer_list<Control*>{&Label19, &Option1, &Option2}) c->setForeColor(kDarkRed);
  PBar1.setVisible(false);
  cmdSaveYield.setVisible(false);
  cmdCancel.setCancel(true);
  const std::pair<Control*, const char*> toolTips[] = {
      {&Label20, "Type name of recipe in the recipe categories field then click here !"},
      {&Label21, "Type name of ingredient in the recipe categories field then click here !"},
      {&Label2, "Click To Choose Multiple Categories."},
      {&Label18, "I.e. 1.45 = 1 Hr & 45 Mins,  .30 = 30 Mins. etc."},
      {&Label19, "Click here to view picture (if present)"},
      {&flxg, "Double Click Here For  Full Recipe View."},
  };
  for (const auto& [control, tip] : toolTips) control->setToolTipText(tip);

  // Style 1 makes these picture buttons, as in ReferenceListWindow. cmdCosting joins them only
  // when the layout row asks for it through pictureCosting.
  for (CommandButton* b : {&cmdScale, &cmdNewRecipe, &cmdViewAll, &cmdMPrint, &cmdDelete, &cmdCancel, &cmdCopy,
                           &cmdSave})
    b->setStyle(1);
  if (l.pictureCosting) cmdCosting.setStyle(1);

  // Working controls: hidden, placed behind the ingredient grid.
  for (Control* c : std::initializer_list<Control*>{&Text2, &Text3, &Text6, &Text7, &Text8, &Text9, &Text10,
                                                    &Label8, &Label9, &Label10, &cmdCost}) {
    // These controls all share one place on top of each other, which works only while they stay
    // hidden. Showing one of them means giving it a place of its own first.
    c->setContainer(&frmAll);
    c->setVisible(false);
    Apply(l, {c, 8400, 2280, 1215, 285});
  }
  // flxg3 has a place of its own in the table above, inside the area of flxg, and would cover part
  // of the ingredient grid if it started visible.
  flxg3.setVisible(false);

  // These five controls exist only under this flag. Without it this function leaves their pointers
  // unset, so code that uses them must test the pointer or the flag first.
  if (l.displayOptions) {
    Option3 = std::make_unique<OptionButton>(this, "Option3");
    Option4 = std::make_unique<OptionButton>(this, "Option4");
    Option5 = std::make_unique<OptionButton>(this, "Option5");
    cmdNewrecipe2 = std::make_unique<CommandButton>(this, "cmdNewrecipe2");
    cmdStart = std::make_unique<CommandButton>(this, "cmdStart");
    const std::tuple<Control*, const char*, int> options[] = {
        {Option3.get(), "Decimals", 10560}, {Option5.get(), "Smart Fractions", 11760}, {Option4.get(), "Fractions", 13440}};
    // The table holds plain pointers; the window's unique_ptr members keep the ownership. Option5
    // stands between Option3 and Option4 on screen, so the order here follows the places and not
    // the names.
    for (const auto& [option, caption, left] : options) {
      option->set("Caption", Variant(caption));
      option->setContainer(&frmAll);
      // The numbers go in without Apply, so they fit only a layout whose scale is 1.0. The wider
      // 1575 for Smart Fractions is picked by its left value: moving it from 11760 in the table
      // without changing this test would leave it 1095 wide. As it stands it ends at 13335, before
      // Fractions at 13440.
      option->move(left, 1920, left == 11760 ? 1575 : 1095, 255);
    }
    cmdNewrecipe2->setCaption("Command1");
    cmdStart->setCaption("Start");
    for (CommandButton* b : {cmdNewrecipe2.get(), cmdStart.get()}) {
      b->setContainer(&frmAll);
      b->setVisible(false);
      b->move(8400, 2280, 1215, 375);
    }
  }

  // The smaller layout writes its texts smaller, in step with its places.
  if (l.scaleX < 1) {
    // The factor is a fixed 0.85, gentler than the 0.782 of the places, and 7 points is the floor.
    // Label11's 14 becomes 11.9, while 8 would give 6.8 and is held at 7. Each run starts from the
    // current size, so a second run would shrink the texts again. Menus are left alone.
    for (Control* c : controls())
      if (c->kind() != ControlKind::Menu) c->setFontSize(std::max(7.0, c->font().size * 0.85));
  }

  // The focus order of the header, then the list and the rest.
  std::vector<Control*> order = {&txtRecipeName, &Text4, &txtScale, &cmdScale, &Text5, &Text1, &cmdEditIngredients,
                                 &cmdEditCategories, &cmdDirections, &cmdSave, &lstRecipeList, &Check1, &flxg,
                                 &Combo1, &cmdCosting, &Option1, &Option2, &cmdCopy, &cmdViewAll, &cmdCancel,
                                 &cmdNewRecipe, &cmdDelete, &SSTab1, &txtAmount, &cboUnits, &txtPortions,
                                 &chkDozen, &cmdCalculate, &cmdNewServings, &cmdClearPortions};
  // The index is the place in the list above, from 0, so lstRecipeList gets 10. A control inserted
  // there shifts all later ones without further edits.
  int tab = 0;
  for (Control* c : order) c->setTabIndex(tab++);
}

// Each row gives the item, its parent, its caption and its shortcut. A null parent makes a
// top-level menu, and every parent stands above its children. No shortcut occurs twice, which a
// new row should keep. The captions of Recipe and mnuPView come from layout_, so the row must be
// chosen before this runs.
void RecipeWindow::layoutMenus() {
  DesignMenus({
      {&mnuFile, nullptr, "File", ""},
      {&Calculator, &mnuFile, "Calculator", ""},
      {&Calc, &mnuFile, "&Conversion Calc.", ""},
      {&mnuQuantityDisp, &mnuFile, "Quantity Display Options", ""},
      {&mnuDecimals, &mnuQuantityDisp, "Decimals", ""},
      {&mnuSmartFractions, &mnuQuantityDisp, "Smart Fractions", ""},
      {&mnuCurrency, &mnuFile, "Set Currency Symbol", ""},
      {&mnuSep1, &mnuFile, "-", ""},
      {&Import, &mnuFile, "&Import ", "Ctrl+I"},
      {&mnuExport, &mnuFile, "&Export", "Ctrl+E"},
      {&mnuExportAll, &mnuFile, "Export All Recipes", ""},
      {&mnuSep2, &mnuFile, "-", ""},
      {&BackupOptions, &mnuFile, "Backup Options", ""},
      {&Backup, &BackupOptions, "&Backup ", "Ctrl+B"},
      {&mnuTransfer, &BackupOptions, "Transfer Backup", ""},
      {&RestoreAutobackup, &BackupOptions, "&Restore Backup", "Ctrl+R"},
      {&mnuRestoreDefault, &BackupOptions, "Restore Default Cookbook", ""},
      {&mnuSep3, &mnuFile, "-", ""},
      {&mnuPrint, &mnuFile, "&Print ", "Ctrl+P"},
      {&Exit, &mnuFile, "E&xit", "Ctrl+X"},
      {&Edit, nullptr, "Tools", ""},
      {&Units, &Edit, "Units", ""},
      {&Categories, &Edit, "Category List", ""},
      {&Ingredients, &Edit, "Ingredient List", ""},
      {&mnuSep4, &Edit, "-", ""},
      {&mnuPlate, &Edit, "Plate Creator", ""},
      {&mnumeal, &Edit, "Meal Planner", ""},
      {&mnuSep5, &Edit, "-", ""},
      {&mnuGlossary, &Edit, "Glossary", ""},
      {&Substitutions, &Edit, "Substitutions And Equivalents", ""},
      {&Recipe, nullptr, layout_.recipeMenuCaption, ""},
      {&Copy, &Recipe, "Copy Recipe", ""},
      {&New, &Recipe, "&New Recipe", "Ctrl+N"},
      {&DeleteR, &Recipe, "&Delete Recipe", ""},
      {&mnuInventory, &Recipe, "Send to Inventory List", ""},
      {&mnuSep6, &Recipe, "-", ""},
      {&mnuSearch, &Recipe, "&Filter Recipes", "Ctrl+F"},
      {&mnuFind, &Recipe, "&Find And Replace", ""},
      {&mnuRefresh, &Recipe, "Filter Enabled", ""},
      {&AllRecipes, &Recipe, "&View All Recipes", ""},
      {&AttachIngreds, &Recipe, "&Attach All Ingredients", "Ctrl+A"},
      {&mnuAttachEmbed, &Recipe, "Attach Embedded Recipes", ""},
      {&mnuAdvanced, &Recipe, "Advanced Categorizing", ""},
      {&mnuRemove, &Recipe, "Remove", ""},
      {&mnuDeleteAll, &mnuRemove, "Delete All Recipes", ""},
      {&mnuDuplicates, &mnuRemove, "Remove Duplicate Recipes", ""},
      {&mnuRemoveCategory, &mnuRemove, "Remove All Categories from Selected Recipes", ""},
      {&mnuRemoveMethods, &mnuRemove, "Remove Ingredient Methods i.e. -- cream butter.", ""},
      {&mnuPRecipe, nullptr, "Recipe Edit", ""},
      {&mnuPCopy, &mnuPRecipe, "Copy", ""},
      {&mnuPDelete, &mnuPRecipe, "Delete", ""},
      {&mnuPPrint, &mnuPRecipe, "Print", ""},
      {&mnuPExport, &mnuPRecipe, "Export", ""},
      {&mnuPView, &mnuPRecipe, layout_.viewCaption, ""},
      {&mnuPSpace, &mnuPRecipe, "-", ""},
      {&mnuPCostA, &mnuPRecipe, "Cost Analysis", ""},
      {&mnuPCategories, &mnuPRecipe, "Edit Categories", ""},
      {&mnuPInventory, &mnuPRecipe, "Send to Inventory List", ""},
  });
  // The item keeps its place under Backup Options but starts out hidden.
  mnuRestoreDefault.setVisible(false);
  mnuPRecipe.setVisible(false);  // a pop-up only
}

// Centres the frame across the window but leaves only a thirtieth of the spare height above it.
// With a window of 15240 x 10710 and a frame of 14895 x 10560 the result is 172.5 and 5. A frame
// larger than the window gives negative places; nothing is clamped.
FramePlacement PlaceRecipeFrame(double windowWidth, double windowHeight, double frameWidth, double frameHeight) {
  return {(windowWidth - frameWidth) / 2, (windowHeight - frameHeight) / 30};
}

}  // namespace kelvaro
