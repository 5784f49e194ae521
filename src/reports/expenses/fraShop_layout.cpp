// fraShop: the design: entry fields above, the command row, the list, the
// type buttons and OK below; the hidden period labels.
#include <initializer_list>

#include "reports/expenses/fraShop.h"

#include "core/field_limits.h"

namespace kelvaro {

namespace {

// The layout is written in pixels and multiplied by this at each move(), so a left of 152 reaches
// the control as 2280.
constexpr int kPx = 15;  // twips per pixel

// The caption is read only for command buttons, labels and option buttons, so just the text boxes,
// the combo box and the grid may leave it null. The face is applied to command buttons alone.
struct Placed {
  Control* control;
  int left, top, width, height;  // pixels
  const char* caption;
  double size;
  bool bold;
  Color face;
};

constexpr Color kGrey{0xE0E0E0};
// Fills the face column of rows whose face is never applied.
constexpr Color kNone{0xF0F0F0};

}  // namespace

void fraShop::layoutControls() {
  setCaption("Store and Other Misc. Purchases");
  move(0, 0, 678 * kPx + 120, 645 * kPx + 510);
  // The order of the rows is the tab order: txtItem gets 0, cboPaytype 1, and labels take a number
  // too. Moving a row moves its control in that order.
  const Placed placed[] = {
      {&txtItem, 152, 40, 321, 28, nullptr, 12, false, kNone},
      {&cboPaytype, 488, 40, 169, 28, nullptr, 12, false, kNone},
      {&txtVendor, 152, 80, 193, 28, nullptr, 12, false, kNone},
      {&txtCost, 400, 80, 97, 28, nullptr, 12, true, kNone},
      {&cmdAdd, 520, 144, 105, 41, "Add", 13.5, false, colors::kLightYellow},
      {&flxgshop, 8, 208, 657, 297, nullptr, 12, false, kNone},
      {&cmdDelete, 208, 144, 105, 41, "Delete", 9.75, true, colors::kWhite},
      {&Command3, 528, 584, 105, 41, "OK", 9.75, true, colors::kLightYellow},
      {&cmdCancel, 32, 144, 97, 41, "Cancel", 9.75, true, kGrey},
      {&cmdPrint, 368, 144, 113, 41, "Print", 9.75, true, colors::kLightOrange},
      {&cmdFilter, 16, 504, 137, 33, "Filter Period", 12, true, colors::kLightOrange},
      {&Option1, 152, 24, 129, 17, "Fixed Expense", 9.75, true, kNone},
      {&Option2, 288, 24, 153, 17, "Variable Expense", 9.75, true, kNone},
      {&cmdVariable, 312, 584, 153, 41, "Variable Expenses", 9.75, true, colors::kWhite},
      {&cmdFixed, 168, 584, 129, 41, "Fixed Expenses", 9.75, true, colors::kWhite},
      {&cmdAll, 32, 584, 121, 41, "All Expenses", 9.75, true, colors::kWhite},
      {&cmdDate, 8, 8, 137, 31, "Date", 12, true, kGrey},
      {&cmdRefreshAll, 168, 504, 121, 33, "View All", 9.75, true, kGrey},
      {&lblDate, 8, 40, 137, 28, "", 12, true, colors::kWhite},
      {&Label3, 488, 16, 153, 25, "Payment Type", 12, true, kNone},
      {&Label2, 80, 80, 65, 20, "Vendor", 12, true, kNone},
      {&Label4, 328, 80, 65, 20, "Cost", 12, true, kNone},
      {&Label5, 440, 504, 129, 17, "Total Expenses :", 9.75, true, kNone},
      {&lblTotal, 576, 504, 89, 17, "0", 9.75, true, kNone},
      {&Label6, 8, 544, 425, 25, "* Fixed Expenses are recurring monthly expenses i.e. Rent, power bill etc.", 8.25,
       true, kNone},
      {&lblFilter, 8, 112, 65, 17, "Date", 8.25, false, kNone},
      {&lblMonth, 88, 112, 57, 17, "", 8.25, false, kNone},
      {&lblYear, 152, 112, 49, 17, "", 8.25, false, kNone},
      {&lblShopID, 208, 112, 65, 17, "ID", 8.25, false, kNone},
  };
  int tabIndex = 0;
  for (const Placed& p : placed) {
    p.control->move(p.left * kPx, p.top * kPx, p.width * kPx, p.height * kPx);
    p.control->setTabIndex(tabIndex++);
    p.control->setFont(Font{"MS Sans Serif", p.size, p.bold});
    if (auto* button = dynamic_cast<CommandButton*>(p.control)) {
      button->setCaption(p.caption);
      button->setStyle(1);
      button->setBackColor(p.face);
    } else if (auto* label = dynamic_cast<Label*>(p.control)) {
      label->setCaption(p.caption);
    } else if (auto* option = dynamic_cast<OptionButton*>(p.control)) {
      option->setCaption(p.caption);
    }
  }
  lblDate.setBorderStyle(1);
  lblDate.setAlignment(2);
  // Set here because the loop ignores a label's face.
  lblDate.setBackColor(colors::kWhite);
  Label2.setAlignment(1);
  Label4.setAlignment(1);
  Label5.setAlignment(1);
  lblTotal.setForeColor(colors::kTextBlue);
  // A cost of zero is refused by cmdAdd_Click, so an untouched entry stores nothing.
  txtCost.setText("0");
  // Matches entryOf, which gives "Variable Exp." unless Option1 is set. clearEntry leaves the
  // choice alone, so it carries over to the next entry.
  Option2.setValue(true);
  cmdAdd.setDefault(true);
  Command3.setCancel(true);
  LimitBoxesToFields({{txtItem, "tblshop", "Item"}, {txtVendor, "tblshop", "Vendor"}});  // the cost is a number
  cboPaytype.setStyle(2);
  // Same texts in the same order as kPayTypes in fraShop.cpp: pickRow finds the stored text there
  // and selects that index here, so "Check" must stay at 2.
  for (const char* pay : {"Cash", "Credit C.", "Check", "Money Order"}) cboPaytype.addItem(pay);
  Shape1.move(8 * kPx, 136 * kPx, 657 * kPx, 57 * kPx);
  Shape2.move(8 * kPx, 576 * kPx, 649 * kPx, 57 * kPx);
  flxgshop.setFixedCols(0);
  flxgshop.setBackColorSel(colors::kCyan);
  flxgshop.setForeColorSel(colors::kBlack);  // dark text on the light selection
  flxgshop.setCols(7);
  // Row 0 is the heading, so grid row r shows listed[r - 1].
  flxgshop.setRows(1);
  // Hidden but in use: lblFilter's text picks the loader in RefreshExpenseGrid, and lblMonth and
  // lblYear hold the period it reads. The period filter finds these three by name, so renaming one
  // would silently lose its write.
  for (Label* hidden : {&lblFilter, &lblMonth, &lblYear, &lblShopID}) hidden->setVisible(false);
}

}  // namespace kelvaro
