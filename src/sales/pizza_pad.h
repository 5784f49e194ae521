// The pizza order pad: one pizza of the open ticket put together on touch
// buttons (its size, ten preparations, twenty toppings on the whole pizza or
// a half with a count, twenty toppings taken off) and written as child lines
// under the pizza's own line. The pad is built once and hosted twice: the
// pizza frame Frame2(3) of the order pad fraQuick ("NEXT >>") and the window
// fraPizza ("FINISH"). The chosen size, the marks, the topping counts, the
// line and its price are kept typed here and drawn on the buttons' colours,
// cmdQnt and the hidden labels; no colour or caption is read back.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/forms/forms.h"
#include "sales/modifier_pages.h"

namespace kelvaro {

class App;

inline constexpr Color kPadUnmarked = colors::kWhite;
inline constexpr Color kPadMarked{0x000000};
inline constexpr Color kPadSizeMark{0x80FFFF};  // light cyan
// Shown when the pad opens on a pizza whose menu item has no size priced above 0.
inline constexpr std::string_view kPizzaWithoutPricedSize =
    "This pizza has no size with a price. Please give its sizes their prices on the menu item.";

// Element i of a control array, made when the array lacks it.
template <class T>
T& ArrayElement(ControlArray<T>& array, int index) {
  return array.exists(index) ? array(index) : array.add(index);
}

// The line labels a host gives the pad: the menu item whose size prices
// apply, the tax flag and the line id as the order pad last recorded them,
// and the price of the pizza at its size.
struct PizzaLineLabels {
  Label& price;
  Label& plate;
  Label& tax;
  Label& lineId;
};

class PizzaPad {
 public:
  // container: the frame the pad lies in (null: the host's client area).
  PizzaPad(Form& host, Control* container, PizzaLineLabels labels, bool window);
  PizzaPad(const PizzaPad&) = delete;
  PizzaPad& operator=(const PizzaPad&) = delete;

 private:
  Form* host_;  // first: the controls below are made on it

 public:
  // Header and size strip
  TextBox txtQnty{host_, "txtQnty"};
  Label lblItempz{host_, "lblItempz"};
  ::kelvaro::Frame Frame{host_, "Frame"};
  CommandButton cmdSmallpz{host_, "cmdSmallpz"};
  CommandButton cmdMediumpz{host_, "cmdMediumpz"};
  CommandButton cmdRegularpz{host_, "cmdRegularpz"};
  CommandButton cmdLargepz{host_, "cmdLargepz"};
  CommandButton cmdXlargepz{host_, "cmdXlargepz"};
  OptionButton optSmallpz{host_, "optSmallpz"};
  OptionButton optMediumpz{host_, "optMediumpz"};
  OptionButton optRegularpz{host_, "optRegularpz"};
  OptionButton optLargepz{host_, "optLargepz"};
  OptionButton optXlargepz{host_, "optXlargepz"};
  // The choice tabs (0 Preparation, 1 Add, 2 Remove) and the prompt beneath
  Label Label1pz{host_, "Label1pz"};
  TabControl SSTab1pz{host_, "SSTab1pz"};
  ::kelvaro::Frame Frame1{host_, "Frame1"};
  ControlArray<CommandButton> cmdPreppz{host_, "cmdPreppz", 11};
  ControlArray<TextBox> txtPreppz{host_, "txtPreppz", 11};
  ControlArray<::kelvaro::Frame> Frame3{host_, "Frame3", 1};
  ::kelvaro::Frame Frame4pz{host_, "Frame4pz"};
  ControlArray<CommandButton> cmdAdd{host_, "cmdAdd", 21};
  ControlArray<CommandButton> cmdAddA{host_, "cmdAddA", 21};
  ControlArray<CommandButton> cmdAddB{host_, "cmdAddB", 21};
  ControlArray<CommandButton> cmdAddItem{host_, "cmdAddItem", 21};
  ControlArray<CommandButton> cmdQnt{host_, "cmdQnt", 21};
  CommandButton cmdUp2{host_, "cmdUp2"};
  CommandButton cmdDown2{host_, "cmdDown2"};
  ::kelvaro::Frame Frame5{host_, "Frame5"};
  ::kelvaro::Frame Frame6pz{host_, "Frame6pz"};
  ControlArray<CommandButton> cmdRemove{host_, "cmdRemove", 21};
  ControlArray<CommandButton> cmdRemoveA{host_, "cmdRemoveA", 21};
  ControlArray<CommandButton> cmdRemoveB{host_, "cmdRemoveB", 21};
  ControlArray<CommandButton> cmdRemoveItem{host_, "cmdRemoveItem", 21};
  CommandButton cmdUp3{host_, "cmdUp3"};
  CommandButton cmdDown3{host_, "cmdDown3"};
  ControlArray<Label> lblHead{host_, "lblHead", 6};
  // Footer and hidden holders
  CommandButton cmdCancel{host_, "cmdCancel"};
  CommandButton cmdOkpz{host_, "cmdOkpz"};
  CommandButton cmdLoad{host_, "cmdLoad"};
  Label lblSIDpz{host_, "lblSIDpz"};
  Label lblPlateIDpz{host_, "lblPlateIDpz"};

  // What the host does once the pizza is written (NEXT >> / FINISH) and on
  // Cancel.
  std::function<void()> onWritten;
  std::function<void()> onCancel;

  // cmdLoad's press: the pizza definition's preparations and toppings, and
  // the line labels as the order pad last recorded them.
  void load();

  // Opening: the pizza line, its item text and price, the menu item; the
  // sizes the menu item has a price above 0 for are shown, and the size of
  // the line's tag is chosen when pressTagged. False when no size is shown.
  bool open(std::int64_t lineId, const std::string& itemText, const std::string& price, std::int64_t plateId,
            bool pressTagged);
  // The line the pad works on: the pizza line, the menu item whose size
  // prices apply, the item text and the price shown (its text, read as a
  // number).
  void takeLine(std::int64_t lineId, std::int64_t plateId, const std::string& itemText, const std::string& price);
  std::int64_t lineId() const { return state_.lineId; }
  // The pad back in its empty state: sizes hidden and white, tabs hidden on
  // Preparation, page 1 in front, quantity 1, no mark, counts "0".
  void reset();
  // The size chosen (0 small ... 4 extra large), -1 for none.
  int chosenSize() const;
  CommandButton& sizeButton(int size);
  // A size button's press: the size marked, the tabs shown, the item text
  // and price taken for it.
  void chooseSize(int size);
  OptionButton& sizeOption(int size);
  // Writes the pizza: false (nothing written) without a size or with a
  // refused quantity, or when the write failed.
  bool writePizza();

 private:
  App& app() const;
  void layoutControls(Control* container);
  void bindEvents();
  void sizeLookup(int size);
  void placementPress(std::array<int, 21>& placements, int which, int row, bool counted);
  void cmdAddItem_Click(int row);
  void cmdQnt_Click(int row);
  void cmdRemoveItem_Click(int row);
  void cmdPreppz_Click(int row);
  void txtPreppz_GotFocus(int row);
  void cmdOkpz_Click();
  void showPage(::kelvaro::Frame& shown, ::kelvaro::Frame& hidden);

  // The pad's state, typed; the draws below paint the controls from it and
  // nothing is read back from them.
  struct State {
    std::int64_t lineId = 0;   // lblSIDpz
    std::int64_t plateId = 0;  // lblPlateIDpz
    double price = 0;          // the price of the pizza at its size
    std::string priceText;     // the host's price label
    std::string itemText;      // lblItempz: the pizza's item text, with its size's tag
    int size = -1;             // the size chosen (0 small ... 4 extra large), -1 none
    // By row 1 to 20: a topping's count (cmdQnt), and the placement of a
    // topping put on (cmdAdd, cmdAddA, cmdAddB) and of one taken off
    // (cmdRemove, cmdRemoveA, cmdRemoveB): -1 none, 0 whole, 1 half A, 2 half B.
    std::array<int, 21> counts{};
    std::array<int, 21> added{};
    std::array<int, 21> removed{};
    std::array<std::string, 21> toppings;  // cmdAddItem and cmdRemoveItem: the topping names
  };
  void drawLine();           // the ids, the item text and the price
  void drawSize();           // the size buttons
  void drawTopping(int row);  // its marks and its count
  void drawRemoval(int row);  // its marks

  PizzaLineLabels labels_;
  bool window_;
  State state_;
  ChoiceMarks preps_{cmdPreppz, 10};  // the preparations chosen: the modifier pages' marks
};

}  // namespace kelvaro
