// Choice buttons of the delayed-order windows: a group of buttons holding
// their choice in their back colour, light cyan for the chosen one.
#pragma once

#include <initializer_list>

#include "platform/forms/forms.h"

namespace kelvaro {

inline constexpr Color kChoiceHighlight = Color::fromRgb(192, 255, 255);

// A press: a white button takes the highlight from the others of its group
// (true); a chosen one changes nothing (false).
bool ChoosePressed(CommandButton& pressed, std::initializer_list<CommandButton*> group);

inline bool IsChosen(const CommandButton& button) { return button.backColor() != colors::kWhite; }

// Every button of the group white, styled to show its colour.
void MakeChoiceGroup(std::initializer_list<CommandButton*> group);

}  // namespace kelvaro
