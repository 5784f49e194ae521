// Choice buttons of the delayed-order windows.
#include "tickets/delayed/choice_buttons.h"

namespace kelvaro {

void ShowChosen(const CommandButton* chosen, std::initializer_list<CommandButton*> group) {
  for (CommandButton* b : group) b->setBackColor(b == chosen ? kChoiceHighlight : colors::kWhite);
}

void MakeChoiceGroup(std::initializer_list<CommandButton*> group) {
  for (CommandButton* b : group) {
    b->setStyle(1);
    b->setBackColor(colors::kWhite);
  }
}

}  // namespace kelvaro
