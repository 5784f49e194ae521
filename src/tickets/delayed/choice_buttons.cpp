// Choice buttons of the delayed-order windows.
#include "tickets/delayed/choice_buttons.h"

namespace kelvaro {

bool ChoosePressed(CommandButton& pressed, std::initializer_list<CommandButton*> group) {
  if (IsChosen(pressed)) return false;
  for (CommandButton* b : group) b->setBackColor(b == &pressed ? kChoiceHighlight : colors::kWhite);
  return true;
}

void MakeChoiceGroup(std::initializer_list<CommandButton*> group) {
  for (CommandButton* b : group) {
    b->setStyle(1);
    b->setBackColor(colors::kWhite);
  }
}

}  // namespace kelvaro
