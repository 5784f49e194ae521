// The pizza order pad: its design, the size strip, the marks and counts of
// the choices, and the writer of the pizza's lines (pizza_pad.h).
#include "sales/pizza_pad.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

#include "catalog/menu_item_records.h"
#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "core/input/pad_caller.h"
#include "core/money_entry.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/data/first_row.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/fraQuick.h"
#include "sales/refresh_sale.h"
#include "sales/sale_calls.h"
#include "sales/sales_screen.h"
#include "sales/sale_in_progress.h"
#include "sales/size_tags.h"
#include "sales/ticket_lines.h"

namespace kelvaro {

namespace {

// Turns button presses into a small typed state, repaints the buttons from it, and at the end
// writes that state as one sized pizza line with child lines. load() brings the names and open()
// the line and its priced sizes; a size press then uncovers the tabs, and later presses change
// marks and counts. Rows run from 1, so element 0 of the control arrays stays hidden, while sizes
// run 0 to 4 and index several parallel tables. writePizza() works from the state, but takes the
// quantity and the preparation texts from their boxes. reset() clears the choices and keeps the
// names and the line.
constexpr int kPreps = 10;
// A chosen preparation's line: its item is the text after this.
constexpr std::string_view kPrepPrefix = "  >> prep: ";
// Rows 1 to 20. The state arrays and the control arrays hold 21 elements so that a row number is
// its own index; a larger number here needs larger arrays in the header.
constexpr int kToppings = 20;
constexpr int kRowsPerPage = 10;
// Indexed by size, 0 small to 4 extra large, in the same order as sizeButton(), sizeOption(),
// kSizeTags and kSizePriceFields.
const char* const kSizeCaptions[] = {"SML.", "MED.", "REG.", "LRG.", "XLG."};
const char* const kOptionCaptions[] = {"Small", "Medium", "Regular", "Large", "X - Large"};

void Graphical(CommandButton& b, Color back = kPadUnmarked) {
  b.setStyle(1);
  b.setBackColor(back);
  b.setFontBold(true);
}

// The whole, half A and half B rates of one size: price and cost.
struct SizeRates {
  // RatesOf() fills these by position, so the order of the fields must match its return line.
  double whole, half, wholeCost, halfCost;
};

// size must be 0 to 4, as it indexes all four tables; writePizza() turns away -1 before it calls
// this.
SizeRates RatesOf(const CoreSettings& s, int size) {
  const std::string* prices[] = {&s.strToppingPriceSml, &s.strToppingPriceMed, &s.strToppingPriceReg,
                                 &s.strToppingPriceLrg, &s.strToppingPriceXlg};
  const std::string* halves[] = {&s.strHalfToppingPriceSml, &s.strHalfToppingPriceMed, &s.strHalfToppingPriceReg,
                                 &s.strHalfToppingPriceLrg, &s.strHalfToppingPriceXlg};
  const std::string* costs[] = {&s.strToppingCostSml, &s.strToppingCostMed, &s.strToppingCostReg,
                                &s.strToppingCostLrg, &s.strToppingCostXlg};
  const std::string* halfCosts[] = {&s.strHalfToppingCostSml, &s.strHalfToppingCostMed, &s.strHalfToppingCostReg,
                                    &s.strHalfToppingCostLrg, &s.strHalfToppingCostXlg};
  return {Val(*prices[size]), Val(*halves[size]), Val(*costs[size]), Val(*halfCosts[size])};
}

// The three placements of a row (whole, half A, half B): the Item prefix and
// the ID2 digit of a topping put on, and of one taken off.
struct Placement {
  const char* onPrefix;
  const char* onDigit;
  const char* offPrefix;
  const char* offDigit;
};
// The index is the placement number kept in state_.added and state_.removed: 0 whole, 1 half A, 2
// half B. The digits 4 to 9 keep these lines apart from the preparations, whose part after the
// point runs from 11 to 20 and so begins with 1 or 2.
constexpr Placement kPlacements[] = {{"  >> ", ".4", "  >> no ", ".7"},
                                     {"  >> 1/2A; ", ".5", "  >> 1/2A; no ", ".8"},
                                     {"  >> 1/2B; ", ".6", "  >> 1/2B; no ", ".9"}};

// The menu item sells the size: its price for it is a number above 0.
bool SizePriced(const QueryRow& plate, int size) {
  return Val(Trim(plate.field(kSizePriceFields[size]).toTextOrEmpty())) > 0;
}

}  // namespace

PizzaPad::PizzaPad(Form& host, Control* container, PizzaLineLabels labels, bool window)
    : host_(&host), labels_(labels), window_(window) {
  // The state arrays start out as zeros, and 0 means "on the whole pizza"; without these fills
  // every row would count as marked.
  state_.added.fill(-1);
  state_.removed.fill(-1);
  layoutControls(container);
  bindEvents();
  // A preparation is stored as its line's item after the prefix.
  for (int i = 1; i <= kPreps; ++i)
    LimitBoxToLength(txtPreppz(i), FieldLimit("tblsales", "Item") - Len(kPrepPrefix));
}

App& PizzaPad::app() const { return *host_->app(); }

// size must be 0 to 4; the "none" value -1 has no button, so callers test for it or loop over the
// five sizes.
CommandButton& PizzaPad::sizeButton(int size) {
  CommandButton* buttons[] = {&cmdSmallpz, &cmdMediumpz, &cmdRegularpz, &cmdLargepz, &cmdXlargepz};
  return *buttons[size];
}

OptionButton& PizzaPad::sizeOption(int size) {
  OptionButton* options[] = {&optSmallpz, &optMediumpz, &optRegularpz, &optLargepz, &optXlargepz};
  return *options[size];
}

void PizzaPad::layoutControls(Control* container) {
  struct Place {
    Control* control;
    Control* box;
    int left, top, width, height;
    const char* caption;
  };
  // Several entries share one rectangle on purpose. The tabs cover the prompt Label1pz once a size
  // is chosen, and the two pages of a tab lie on each other, so visibility alone decides which one
  // is seen.
  const Place places[] = {
      {&txtQnty, container, 120, 120, 900, 540, "1"},
      {&lblItempz, container, 1140, 150, 8760, 480, ""},
      {&Frame, container, 120, 780, 9780, 900, ""},
      {&Label1pz, container, 120, 1800, 9780, 6480, "PLEASE SELECT PIZZA SIZE TO CONTINUE . . "},
      {&SSTab1pz, container, 120, 1800, 9780, 6480, ""},
      {&Frame1, &SSTab1pz, 120, 480, 9540, 5880, ""},
      {&Frame3(0), &SSTab1pz, 120, 840, 8280, 5520, ""},
      {&Frame4pz, &SSTab1pz, 120, 840, 8280, 5520, ""},
      {&cmdUp2, &SSTab1pz, 8520, 840, 1140, 1200, "UP"},
      {&cmdDown2, &SSTab1pz, 8520, 2160, 1140, 1200, "DWN"},
      {&Frame5, &SSTab1pz, 120, 840, 8280, 5520, ""},
      {&Frame6pz, &SSTab1pz, 120, 840, 8280, 5520, ""},
      {&cmdUp3, &SSTab1pz, 8520, 840, 1140, 1200, "UP"},
      {&cmdDown3, &SSTab1pz, 8520, 2160, 1140, 1200, "DWN"},
      {&cmdCancel, container, 120, 8400, 2400, 780, "Cancel"},
      {&cmdOkpz, container, 7500, 8400, 2400, 780, window_ ? "FINISH" : "NEXT >>"},
      {&cmdLoad, container, 0, 0, 600, 255, "load"},
      {&lblSIDpz, container, 0, 0, 600, 255, ""},
      {&lblPlateIDpz, container, 0, 0, 600, 255, ""},
  };
  for (const Place& p : places) {
    p.control->setContainer(p.box);
    p.control->move(p.left, p.top, p.width, p.height);
    // The text box holds its content in "Text", the other controls in "Caption"; the quantity
    // therefore starts as "1".
    p.control->set(p.control == &txtQnty ? "Text" : "Caption", std::string(p.caption));
  }
  SSTab1pz.setTabs(3);
  for (int tab = 0; tab < 3; ++tab) SSTab1pz.setTabCaption(tab, tab == 0 ? "Preparation" : tab == 1 ? "Add" : "Remove");
  // The window starts on Add, the order pad's frame on Preparation. This is the starting tab
  // alone: reset() puts either host on Preparation.
  SSTab1pz.setTab(window_ ? 1 : 0);
  Frame1.setContainer(&SSTab1pz, 0);
  for (Control* c : std::initializer_list<Control*>{&Frame3(0), &Frame4pz, &cmdUp2, &cmdDown2})
    c->setContainer(&SSTab1pz, 1);
  for (Control* c : std::initializer_list<Control*>{&Frame5, &Frame6pz, &cmdUp3, &cmdDown3})
    c->setContainer(&SSTab1pz, 2);
  // Heads 0 to 2 belong to the Add tab, 3 to 5 to Remove. Their left edge, 180 + 960 per column,
  // is the page frame's 120 plus the buttons' 60 + 960 per column, so a change to the button
  // columns below has to be made here too.
  for (int head = 0; head < 6; ++head) {
    Label& h = lblHead(head);
    h.setContainer(&SSTab1pz, head < 3 ? 1 : 2);
    h.move(180 + (head % 3) * 960, 540, 900, 270);
    h.setCaption(head % 3 == 0 ? "ALL" : head % 3 == 1 ? "1/2 A" : "1/2 B");
    h.setAlignment(2);
    h.setFontBold(true);
  }
  for (int size = 0; size < 5; ++size) {
    CommandButton& b = sizeButton(size);
    b.setContainer(&Frame);
    b.move(120 + size * 1920, 150, 1800, 630);
    b.setCaption(kSizeCaptions[size]);
    Graphical(b);
    // A size stays hidden until open() finds a price for it or its tag in the item text.
    b.setVisible(false);
    OptionButton& o = sizeOption(size);
    o.setContainer(&Frame);
    o.move(120 + size * 1920, 150, 1800, 300);
    o.setCaption(kOptionCaptions[size]);
    o.setVisible(false);
  }
  // Preparation rows 1-10 down the page; element 0 of each array is hidden.
  for (int i = 0; i <= kPreps; ++i) {
    // Row 10 starts at 120 + 9 * 570 = 5250 and ends at 5760, just inside Frame1's height of 5880;
    // an eleventh row would not fit.
    const int top = 120 + (i - 1) * 570;
    cmdPreppz(i).setContainer(&Frame1);
    cmdPreppz(i).move(120, i == 0 ? 0 : top, 900, 510);
    cmdPreppz(i).setCaption("");
    Graphical(cmdPreppz(i));
    txtPreppz(i).setContainer(&Frame1);
    txtPreppz(i).move(1140, i == 0 ? 0 : top, 8160, 510);
    txtPreppz(i).setText("");
  }
  // Topping and removal rows: 1-10 on page 1, 11-20 on page 2.
  for (int i = 0; i <= kToppings; ++i) {
    const bool second = i > kRowsPerPage;
    // The remainder starts page 2 at the top again: row 11 gives (11 - 1) % 10 = 0 and top 60,
    // like row 1. Row 10 or 20 ends at 60 + 4860 + 480 = 5400 of the page's 5520.
    const int top = i == 0 ? 0 : 60 + ((i - 1) % kRowsPerPage) * 540;
    ::kelvaro::Frame& addPage = second ? Frame4pz : Frame3(0);
    ::kelvaro::Frame& removePage = second ? Frame6pz : Frame5;
    // The order whole, half A, half B makes k the placement number as well as the column.
    CommandButton* addRow[] = {&cmdAdd(i), &cmdAddA(i), &cmdAddB(i)};
    CommandButton* removeRow[] = {&cmdRemove(i), &cmdRemoveA(i), &cmdRemoveB(i)};
    for (int k = 0; k < 3; ++k) {
      addRow[k]->setContainer(&addPage);
      removeRow[k]->setContainer(&removePage);
      addRow[k]->move(60 + k * 960, top, 900, 480);
      removeRow[k]->move(60 + k * 960, top, 900, 480);
    }
    cmdAddItem(i).setContainer(&addPage);
    cmdAddItem(i).move(2940, top, 4200, 480);
    cmdQnt(i).setContainer(&addPage);
    cmdQnt(i).move(7200, top, 960, 480);
    cmdRemoveItem(i).setContainer(&removePage);
    cmdRemoveItem(i).move(2940, top, 5220, 480);
    for (auto* row : {&cmdAdd, &cmdAddA, &cmdAddB, &cmdAddItem, &cmdQnt, &cmdRemove, &cmdRemoveA, &cmdRemoveB,
                      &cmdRemoveItem}) {
      CommandButton& b = (*row)(i);
      b.setCaption("");
      Graphical(b);
      if (i == 0) b.setVisible(false);
    }
  }
  cmdPreppz(0).setVisible(false);
  txtPreppz(0).setVisible(false);
  // The second pages lie under the first ones until DWN shows them.
  Frame4pz.setVisible(false);
  Frame6pz.setVisible(false);
  // chooseSize() shows the tabs; until then the prompt under them is what the cashier sees, and no
  // topping can be pressed before a size is chosen.
  SSTab1pz.setVisible(false);
  for (Control* hidden : std::initializer_list<Control*>{&cmdLoad, &lblSIDpz, &lblPlateIDpz}) hidden->setVisible(false);
  txtQnty.setAlignment(2);
  txtQnty.setFontSize(14);
  lblItempz.setFontSize(14);
  lblItempz.setFontBold(true);
  Label1pz.setForeColor(Color(0xFF0000));
  Label1pz.setFontSize(18);
  Label1pz.setFontBold(true);
  Label1pz.setAlignment(2);
  for (CommandButton* b : {&cmdUp2, &cmdDown2, &cmdUp3, &cmdDown3}) Graphical(*b, Color(0xE0E0E0));
  Graphical(cmdCancel, Color(0xFFFFC0));
  Graphical(cmdOkpz, Color(0xC0FFC0));
}

// The handlers keep a pointer to this pad, which is one reason it must stay where it was built;
// the header forbids copying it.
void PizzaPad::bindEvents() {
  for (int size = 0; size < 5; ++size) sizeButton(size).onClick = [this, size] { chooseSize(size); };
  cmdLoad.onClick = [this] { load(); };
  cmdUp2.onClick = [this] { showPage(Frame3(0), Frame4pz); };
  cmdDown2.onClick = [this] { showPage(Frame4pz, Frame3(0)); };
  cmdUp3.onClick = [this] { showPage(Frame5, Frame6pz); };
  cmdDown3.onClick = [this] { showPage(Frame6pz, Frame5); };
  // The position in these tables becomes the placement number passed to placementPress(), so both
  // must stay in the order whole, half A, half B used by kPlacements and the draws.
  static ControlArray<CommandButton> PizzaPad::*const kAdds[] = {&PizzaPad::cmdAdd, &PizzaPad::cmdAddA,
                                                                 &PizzaPad::cmdAddB};
  static ControlArray<CommandButton> PizzaPad::*const kRemoves[] = {&PizzaPad::cmdRemove, &PizzaPad::cmdRemoveA,
                                                                    &PizzaPad::cmdRemoveB};
  for (int which = 0; which < 3; ++which) {
    (this->*kAdds[which]).onClick = [this, which](int row) { placementPress(state_.added, which, row, true); };
    (this->*kRemoves[which]).onClick = [this, which](int row) { placementPress(state_.removed, which, row, false); };
  }
  cmdAddItem.onClick = [this](int row) { cmdAddItem_Click(row); };
  cmdQnt.onClick = [this](int row) { cmdQnt_Click(row); };
  cmdRemoveItem.onClick = [this](int row) { cmdRemoveItem_Click(row); };
  cmdPreppz.onClick = [this](int row) { cmdPreppz_Click(row); };
  txtPreppz.onClick = [this](int row) { OpenPad(txtPreppz(row), Pad::TextKeyboard); };
  // In the window, entering a preparation's text also chooses it; in the order pad's frame its
  // button alone does.
  if (window_) txtPreppz.onGotFocus = [this](int row) { txtPreppz_GotFocus(row); };
  txtQnty.onClick = [this] { OpenPad(txtQnty, Pad::NumberPad); };
  cmdOkpz.onClick = [this] { cmdOkpz_Click(); };
  // The pad clears nothing itself on Cancel; what follows is up to the host's handler, and with
  // none set the press has no effect.
  cmdCancel.onClick = [this] {
    if (onCancel) onCancel();
  };
}

void PizzaPad::showPage(::kelvaro::Frame& shown, ::kelvaro::Frame& hidden) {
  hidden.setVisible(false);
  shown.setVisible(true);
}

// The preparation texts and topping names of the pizza definition, in
// capitals, and the line labels as the order pad last recorded them.
void PizzaPad::load() {
  app().guard("cmdLoad_Click", [&] {
    const auto row = FirstRow(MainDatabase(app()), "SELECT * FROM tblPizza ORDER BY ID LIMIT 1");
    if (!row) return;
    for (int i = 1; i <= kPreps; ++i)
      txtPreppz(i).setText(UCase(row->field("Prep" + std::to_string(i)).toTextOrEmpty()));
    for (int i = 1; i <= kToppings; ++i) {
      // The name is kept in the state because writePizza() takes it from there; a row whose name
      // is blank is skipped when the pizza is written.
      const std::string& name = state_.toppings[static_cast<std::size_t>(i)] = UCase(row->field("Item" + std::to_string(i)).toTextOrEmpty());
      cmdAddItem(i).setCaption(name);
      cmdRemoveItem(i).setCaption(name);
    }
  });
  // The return above leaves just the guarded block, so the labels are brought up to date even when
  // there is no pizza definition.
  const PadLine& line = app().state<SaleInProgress>().pad;
  labels_.lineId.setCaption(LineIdText(line.optionLineId));
  labels_.plate.setCaption(line.submenu);
  labels_.tax.setCaption(line.taxText());
}

// Replaces the line but leaves the chosen size, marks and counts as they are; clearing those is
// reset()'s work. The price is kept twice: the number goes to the stored line, the text to the
// label exactly as given.
void PizzaPad::takeLine(std::int64_t lineId, std::int64_t plateId, const std::string& itemText,
                        const std::string& price) {
  state_.lineId = lineId;
  state_.plateId = plateId;
  state_.itemText = itemText;
  state_.price = Val(price);
  state_.priceText = price;
  drawLine();
}

void PizzaPad::drawLine() {
  lblSIDpz.setCaption(std::to_string(state_.lineId));
  lblPlateIDpz.setCaption(std::to_string(state_.plateId));
  lblItempz.setCaption(state_.itemText);
  labels_.price.setCaption(state_.priceText);
}

// Shows the priced sizes first and then, if asked, presses the size named in the item text. The
// marks of an earlier pizza are not cleared here.
bool PizzaPad::open(std::int64_t lineId, const std::string& itemText, const std::string& price, std::int64_t plateId,
                    bool pressTagged) {
  takeLine(lineId, plateId, itemText, price);
  labels_.plate.setCaption(std::to_string(plateId));
  // Stays empty when the menu item is not found or the lookup fails; then no size counts as priced
  // and all five buttons are hidden.
  std::optional<QueryRow> plate;
  app().guard("openPizza", [&] {
    plate = MenuItemRow(MainDatabase(app()), plateId);
  });
  bool offered = false;
  for (int size = 0; size < 5; ++size) {
    const bool priced = plate && SizePriced(*plate, size);
    sizeButton(size).setVisible(priced);
    offered = offered || priced;
  }
  if (pressTagged) {
    const std::string lower = LCase(itemText);
    for (int size = 0; size < 5; ++size)
      if (lower.find(Trim(kSizeTags[size])) != std::string::npos) {
        // The line already carries this size, so its button is shown even when the menu item has
        // no price for it; sizeLookup() then keeps the line's own price. The first tag found, from
        // small upwards, wins.
        sizeButton(size).setVisible(true);
        chooseSize(size);
        return true;
      }
  }
  return offered;
}

void PizzaPad::reset() {
  for (int size = 4; size >= 0; --size) {
    sizeButton(size).setVisible(false);
    sizeButton(size).setBackColor(kPadUnmarked);
    sizeOption(size).setVisible(false);
  }
  // With the size back at none, writePizza() refuses until a size is pressed, and the next press
  // counts as a change and draws its mark.
  state_.size = -1;
  SSTab1pz.setTab(0);
  SSTab1pz.setVisible(false);
  showPage(Frame3(0), Frame4pz);
  showPage(Frame5, Frame6pz);
  txtQnty.setText("1");
  preps_.clear();
  for (int i = 1; i <= kPreps; ++i) txtPreppz(i).setBackColor(kPadUnmarked);
  for (int i = 1; i <= kToppings; ++i) {
    const auto row = static_cast<std::size_t>(i);
    // -1 is "no placement"; 0 would mark the whole pizza. Row 0 is left out, since no button leads
    // to it.
    state_.added[row] = state_.removed[row] = -1;
    state_.counts[row] = 0;
    drawTopping(i);
    drawRemoval(i);
  }
}

// A size of -1 matches no button, so the same loop also draws the strip with nothing chosen.
void PizzaPad::drawSize() {
  for (int size = 0; size < 5; ++size)
    sizeButton(size).setBackColor(size == state_.size ? kPadSizeMark : kPadUnmarked);
}

// Marks and count are repainted together from the state, so a caller changes the state first and
// draws afterwards. A placement of -1 leaves all three marks white.
void PizzaPad::drawTopping(int row) {
  const int placement = state_.added[static_cast<std::size_t>(row)];
  CommandButton* marks[] = {&cmdAdd(row), &cmdAddA(row), &cmdAddB(row)};
  for (int k = 0; k < 3; ++k) marks[k]->setBackColor(k == placement ? kPadMarked : kPadUnmarked);
  cmdQnt(row).setCaption(std::to_string(state_.counts[static_cast<std::size_t>(row)]));
}

void PizzaPad::drawRemoval(int row) {
  const int placement = state_.removed[static_cast<std::size_t>(row)];
  CommandButton* marks[] = {&cmdRemove(row), &cmdRemoveA(row), &cmdRemoveB(row)};
  for (int k = 0; k < 3; ++k) marks[k]->setBackColor(k == placement ? kPadMarked : kPadUnmarked);
}

int PizzaPad::chosenSize() const { return state_.size; }

// The size marked, the tabs shown; the lookup runs on every press.
void PizzaPad::chooseSize(int size) {
  SSTab1pz.setVisible(true);
  SSTab1pz.setEnabled(true);
  // The redraw can be skipped for the same size, but the lookup below cannot: takeLine() may have
  // brought a new item text and price while the size stayed as it was.
  if (size != state_.size) {
    state_.size = size;
    drawSize();
  }
  sizeOption(size).setValue(true);
  sizeLookup(size);
}

// The item text takes the size's tag; the price label the menu item's
// price of that size, as stored.
void PizzaPad::sizeLookup(int size) {
  // Done before the lookup, so the item text names the chosen size even when the menu item cannot
  // be read or has no price for it.
  state_.itemText = RetagSize(state_.itemText, kSizeTags[size]);
  app().guard("optSizepz_Click", [&] {
    const auto plate = MenuItemRow(MainDatabase(app()), state_.plateId);
    // A size without a price above 0 keeps the price the line has.
    if (!plate || !SizePriced(*plate, size)) return;
    state_.priceText = plate->field(kSizePriceFields[size]).toTextOrEmpty();
    state_.price = Val(state_.priceText);
  });
  // Outside the guarded block, so the new tag is drawn whether or not a price was found.
  drawLine();
}

// One mark of three per row; marking a topping counts one when it has none.
// One mark of three per row, pressed again it goes; marking a topping
// counts one when it has none.
void PizzaPad::placementPress(std::array<int, 21>& placements, int which, int row, bool counted) {
  const auto r = static_cast<std::size_t>(row);
  // With row 3 on half A (1), pressing half B gives 2, and pressing half B again gives -1. The
  // count survives the unmarking: a topping counted 2 comes back with 2, not 1, when it is marked
  // again.
  const bool marking = placements[r] != which;
  placements[r] = marking ? which : -1;
  if (marking && counted && state_.counts[r] == 0) state_.counts[r] = 1;
  if (counted)
    drawTopping(row);
  else
    drawRemoval(row);
}

void PizzaPad::cmdAddItem_Click(int row) {
  const auto r = static_cast<std::size_t>(row);
  ++state_.counts[r];
  // The first press puts the topping on the whole pizza; a placement already chosen is kept. A
  // topping on half B with count 1 becomes half B with count 2.
  if (state_.added[r] < 0) state_.added[r] = 0;
  drawTopping(row);
}

void PizzaPad::cmdQnt_Click(int row) {
  const auto r = static_cast<std::size_t>(row);
  // Keeps the count from going below 0.
  if (state_.counts[r] == 0) return;
  --state_.counts[r];
  drawTopping(row);
}

void PizzaPad::cmdRemoveItem_Click(int row) {
  const auto r = static_cast<std::size_t>(row);
  // A removal has no count, so further presses on the name change nothing; the marked placement
  // button is what takes it back.
  if (state_.removed[r] < 0) state_.removed[r] = 0;
  drawRemoval(row);
}

void PizzaPad::cmdPreppz_Click(int row) { preps_.toggle(row); }

void PizzaPad::txtPreppz_GotFocus(int row) {
  // A blank preparation is not chosen by merely entering its box, and choose() is used rather than
  // toggle() so that coming back to the box does not undo the choice.
  if (!Trim(txtPreppz(row).text()).empty()) preps_.choose(row);
}

void PizzaPad::cmdOkpz_Click() {
  if (writePizza() && onWritten) onWritten();
}

// Checks the quantity and the size, then the ticket, builds all child lines in memory and hands
// them over in one call. True is returned after a completed write alone, and cmdOkpz_Click()
// relies on that before it tells the host.
bool PizzaPad::writePizza() {
  // A pizza is counted in whole pieces.
  const std::optional<double> typed = LineQuantity(txtQnty.text());
  // An unreadable quantity comes back empty and is tested before it is used. 2.5 is refused
  // because its floor is 2; 2 passes.
  if (!typed || *typed != std::floor(*typed)) {
    app().dialogs().msgBox(kInvalidQuantity);
    return false;
  }
  const double quantity = *typed;
  const int size = chosenSize();
  if (size < 0) {
    app().dialogs().msgBox("Please Select Pizza Size i.e. Small or Large, to add toppings.");
    return false;
  }
  SalesScreen* sales = LoadedSales(app());
  // Without a loaded sales screen the invoice is 0, and the ticket checks below are made with that
  // number.
  const std::int64_t invoice = sales ? sales->sale().invoice : 0;
  const std::int64_t pizzaLine = state_.lineId;
  const std::string plateId = NumberToText(static_cast<double>(state_.plateId));
  // Every line written only while the ticket stands as the sales screen
  // read it; one refused (paid or voided at another terminal) leaves the
  // whole pizza unwritten and the cashier is told.
  std::optional<TicketState> readAs = SaleReadAs(app(), invoice);
  // The pizza's windows close over the box.
  const auto closePizza = [this] {
    // The order pad may itself be the host; once it is unloaded here, the isLoaded() test below
    // keeps it from being unloaded a second time.
    if (fraQuick* quick = app().forms().find<fraQuick>(); quick && quick->isLoaded()) quick->unload();
    if (host_->isLoaded()) host_->unload();
  };
  if (RefuseUnreadTicket(app(), invoice, readAs, closePizza)) return false;
  // Two outcomes are kept apart: written is false when the guarded block failed, refused is true
  // when it ran through but the ticket did not accept the pizza.
  bool refused = false;
  const bool written = app().guard("cmdOkpz_Click", [&] {
    Database& db = MainDatabase(app());
    const double rate = SalesTaxRate(app());
    const SizeRates rates = RatesOf(app().state<CoreSettings>(), size);
    // The template for every child line. Preparations and removals are stored from it without a
    // price being set; a topping works on its own copy, so its price, cost and count do not leak
    // into the removals built later.
    TicketLine child;
    child.unit = Variant("1");
    child.parentId = plateId;
    child.submenu = plateId;
    const std::string stem = std::to_string(pizzaLine);
    std::vector<SizedLineChild> children;
    auto add = [&](const std::string& item, const std::string& id2, int row) {
      child.item = item;
      child.menu = row;
      children.push_back({id2, child});
    };
    for (int i = 1; i <= kPreps; ++i)
      if (preps_.chosen(i) && !Trim(txtPreppz(i).text()).empty())
        add(std::string(kPrepPrefix) + LCase(txtPreppz(i).text()), stem + "." + std::to_string(i + 10), i);
    for (int i = 1; i <= kToppings; ++i) {
      const auto row = static_cast<std::size_t>(i);
      const int placement = state_.added[row];
      if (placement < 0 || Trim(state_.toppings[row]).empty()) continue;
      const int count = state_.counts[row];
      TicketLine topping = child;
      topping.item = kPlacements[placement].onPrefix + LCase(state_.toppings[row]);
      topping.menu = i;
      // The amount covers the whole count: 3 portions at a half rate of 0.75 give 2.25. Half A and
      // half B share the half rates.
      topping.unitPrice = Round(count * (placement == 0 ? rates.whole : rates.half), 2);
      topping.unitCost = Round(count * (placement == 0 ? rates.wholeCost : rates.halfCost), 2);
      topping.quantity = count;
      children.push_back({stem + kPlacements[placement].onDigit + std::to_string(i + 20), topping});
    }
    for (int i = 1; i <= kToppings; ++i) {
      const auto row = static_cast<std::size_t>(i);
      const int placement = state_.removed[row];
      // Either test drops the row: one without a placement, or one whose name in the pizza
      // definition is blank.
      if (placement < 0 || Trim(state_.toppings[row]).empty()) continue;
      add(kPlacements[placement].offPrefix + LCase(state_.toppings[row]),
          stem + kPlacements[placement].offDigit + std::to_string(i + 20), i);
    }
    // The whole pizza in one write; a refusal (the ticket paid or changed
    // at another terminal) stores none of it.
    refused = !readAs || !CompleteSizedLineWithChildren(
                             db, invoice, pizzaLine, state_.plateId, size, Trim(state_.itemText), state_.price,
                             quantity > 1 ? std::optional<double>(quantity) : std::nullopt, children, rate, *readAs);
    // readAs is known to be set here, because an empty one has already made refused true without a
    // write being tried.
    if (!refused) KeepTicketStored(app(), invoice, *readAs);
  });
  // Must come before the test of refused: a failure inside the block can leave refused false,
  // which would otherwise pass for a stored pizza.
  if (!written) return false;
  if (refused) {
    TellIfTicketChanged(app(), invoice, readAs, closePizza);
    return false;
  }
  // May be null when the pad runs in its own window. If the form exists, its quantity goes back to
  // 1 so that this pizza's number does not carry over to the next item.
  fraQuick* quick = app().forms().find<fraQuick>();
  if (quick) {
    quick->clearPendingQuantity();
    quick->txtQnt.setText("1");
  }
  // A separate guard, since the pizza is already stored: a failed refresh must not turn the result
  // into false, or the host would not be told and a second press could write the pizza again.
  app().guard("cmdOkpz_Click", [&] {
    RefreshSale(app());
    if (quick) quick->RefreshQuickSale();
  });
  return true;
}

}  // namespace kelvaro
