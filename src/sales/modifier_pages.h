// The modifier pages of the touch windows, one component for the order
// pad's option frame, the modifier window and the pizza pad: which choice
// rows are chosen and which page button is lit are kept typed and drawn on
// the squares and buttons (a chosen square black, the others white), never
// read back from a colour; and the chosen rows of the 32-row pages are
// written as modifier lines by one writer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <optional>
#include <vector>

#include "platform/forms/forms.h"
#include "sales/ticket_lines.h"

namespace kelvaro {

class Database;

// The choice squares squares(1) to squares(rows): each chosen or not.
class ChoiceMarks {
 public:
  ChoiceMarks(ControlArray<CommandButton>& squares, int rows);
  bool chosen(int row) const;
  void toggle(int row);  // a square's press
  void choose(int row);
  void unchoose(int row);
  void clear();
  int rows() const { return static_cast<int>(chosen_.size()) - 1; }

 private:
  void draw(int row);
  ControlArray<CommandButton>* squares_;
  std::vector<bool> chosen_;  // by row, 0 unused
};

// A row of page buttons: a press on one not lit lights it and puts the
// others out; the lit one pressed again changes nothing. None is lit at first.
class PageButtons {
 public:
  PageButtons(std::vector<CommandButton*> buttons, Color lit);
  void press(int page);
  int lit() const { return lit_; }

 private:
  std::vector<CommandButton*> buttons_;
  Color litColor_;
  int lit_ = -1;
};

// The 32 choice rows of a modifier definition on their pages: the squares
// (chosen), the texts and the extras' prices in their boxes (what the user
// reads and may change), the extras' costs kept typed (their boxes only
// show them).
class ModifierPages {
 public:
  ModifierPages(ControlArray<CommandButton>& squares, ControlArray<TextBox>& texts, ControlArray<TextBox>& prices,
                ControlArray<TextBox>& costs);
  ChoiceMarks marks;
  // Extra k's cost (1 to 8), as the definition holds it; drawn in its box.
  void setCost(int k, const std::string& cost);
  const std::string& cost(int k) const { return costs_[static_cast<std::size_t>(k)]; }
  // The row is chosen and has a text: it is written.
  bool written(int row) const;
  // A preparation's text made on the mix page, "quantity item": no more
  // than its box takes, as typed text is.
  void setMixText(int row, std::string_view quantity, std::string_view item);
  // The written rows in row order: an extra (rows 25 to 32) with its price
  // box's amount and its cost.
  std::vector<ModifierChoice> choices() const;

 private:
  ControlArray<TextBox>* texts_;
  ControlArray<TextBox>* prices_;
  ControlArray<TextBox>* costBoxes_;
  std::array<std::string, 9> costs_{};
};

}  // namespace kelvaro
