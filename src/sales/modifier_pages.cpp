// The modifier pages' typed marks, their drawing and the modifier writer.
#include "sales/modifier_pages.h"

#include <algorithm>
#include <stdexcept>

#include "core/field_limits.h"
#include "platform/data/database.h"
#include "sales/submenu_definition.h"
#include "sales/ticket_records.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

// One slot more than the rows, so a row number indexes directly: 32 rows make 33 slots, and rows()
// takes the one off again. No square is drawn until a mark is set or cleared.
ChoiceMarks::ChoiceMarks(ControlArray<CommandButton>& squares, int rows)
    : squares_(&squares), chosen_(static_cast<std::size_t>(rows) + 1, false) {}

bool ChoiceMarks::chosen(int row) const {
  return row >= 1 && row <= rows() && chosen_[static_cast<std::size_t>(row)];
}

void ChoiceMarks::toggle(int row) {
  if (row < 1 || row > rows()) return;
  chosen_[static_cast<std::size_t>(row)] = !chosen_[static_cast<std::size_t>(row)];
  draw(row);
}

void ChoiceMarks::choose(int row) {
  if (row < 1 || row > rows()) return;
  chosen_[static_cast<std::size_t>(row)] = true;
  draw(row);
}

void ChoiceMarks::unchoose(int row) {
  if (row < 1 || row > rows()) return;
  chosen_[static_cast<std::size_t>(row)] = false;
  draw(row);
}

// Goes through unchoose() so that each square is redrawn white along with its mark.
void ChoiceMarks::clear() {
  for (int row = 1; row <= rows(); ++row) unchoose(row);
}

void ChoiceMarks::draw(int row) {
  (*squares_)(row).setBackColor(chosen(row) ? colors::kBlack : colors::kWhite);
}

PageButtons::PageButtons(std::vector<CommandButton*> buttons, Color lit)
    : buttons_(std::move(buttons)), litColor_(lit) {}

void PageButtons::press(int page) {
  // As lit_ starts at -1, the first press of page 0 passes this test; a page without a button
  // leaves the lit one as it is.
  if (page == lit_ || page < 0 || page >= static_cast<int>(buttons_.size())) return;
  lit_ = page;
  for (std::size_t b = 0; b < buttons_.size(); ++b)
    buttons_[b]->setBackColor(static_cast<int>(b) == lit_ ? litColor_ : colors::kWhite);
}

ModifierPages::ModifierPages(ControlArray<CommandButton>& squares, ControlArray<TextBox>& texts,
                             ControlArray<TextBox>& prices, ControlArray<TextBox>& costs)
    : marks(squares, 32), texts_(&texts), prices_(&prices), costBoxes_(&costs) {
  // A row's text is stored as its definition's field and, chosen, as its
  // modifier line's item after the group's prefix: no more than both hold.
  for (int row = 1; row <= 32; ++row)
    LimitBoxToLength(texts(row), std::min(FieldLimit("tblSubmenu", SubmenuOptionField(row)), ModifierTextLimit(row)));
}

// Kept by extra number, 1 to 8, with slot 0 unused; choices() reads the cost from here, so text
// changed in the box does not reach it.
void ModifierPages::setCost(int k, const std::string& cost) {
  if (k < 1 || k > 8) return;
  costs_[static_cast<std::size_t>(k)] = cost;
  (*costBoxes_)(k).setText(cost);
}

// Fills the text only: the row must also be marked before choices() takes it.
void ModifierPages::setMixText(int row, std::string_view quantity, std::string_view item) {
  TextBox& box = (*texts_)(row);
  box.setText(WithSuffixWithin(std::string(quantity) + " " + std::string(item), "", box.maxLength()));
}

// The mark is tested first, so a row outside 1 to 32 gives false before its text box is looked up.
bool ModifierPages::written(int row) const { return marks.chosen(row) && !Trim((*texts_)(row).text()).empty(); }

std::vector<ModifierChoice> ModifierPages::choices() const {
  std::vector<ModifierChoice> chosen;
  for (int row = 1; row <= 32; ++row) {
    if (!written(row)) continue;
    ModifierChoice choice{row, (*texts_)(row).text()};
    // Row 25 is extra 1 and row 32 extra 8, hence the 24 taken off; the price comes from the box,
    // so a changed price counts.
    if (row > 24) {  // a priced extra, costed from its definition
      choice.price = Val((*prices_)(row - 24).text());
      choice.cost = Val(cost(row - 24));
    }
    chosen.push_back(std::move(choice));
  }
  return chosen;
}

}  // namespace kelvaro
