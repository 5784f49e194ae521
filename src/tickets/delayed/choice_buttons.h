// Choice buttons of the delayed-order windows: a group of buttons showing the
// window's typed choice in their back colour, light cyan for the chosen one.
#pragma once

#include <initializer_list>

#include "platform/forms/forms.h"

namespace kelvaro {

inline constexpr Color kChoiceHighlight = Color::fromRgb(192, 255, 255);

// Draws the choice: the chosen button highlighted (null: none), the others white.
void ShowChosen(const CommandButton* chosen, std::initializer_list<CommandButton*> group);

// Every button of the group white, styled to show its colour.
void MakeChoiceGroup(std::initializer_list<CommandButton*> group);

}  // namespace kelvaro
