// The colour marks of the touch windows' choice squares and page buttons,
// shared by the order pad's option frame, the modifier window and the pizza
// pad: a colour is the state, tested by exact value.
#pragma once

#include <initializer_list>

#include "platform/forms/forms.h"

namespace kelvaro {

// A choice square: white (not chosen) and black (chosen) swap; any other
// colour stays.
inline void ToggleChoice(CommandButton& square) {
  if (square.backColor() == colors::kWhite)
    square.setBackColor(colors::kBlack);
  else if (square.backColor() == colors::kBlack)
    square.setBackColor(colors::kWhite);
}

// A row of page buttons: a white pressed one takes the highlight and the
// others go white; a highlighted one changes nothing.
inline void HighlightPage(std::initializer_list<CommandButton*> buttons, CommandButton& pressed, Color shown) {
  if (pressed.backColor() != colors::kWhite) return;
  for (CommandButton* b : buttons) b->setBackColor(b == &pressed ? shown : colors::kWhite);
}

}  // namespace kelvaro
