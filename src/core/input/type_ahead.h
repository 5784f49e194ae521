// The type-ahead of the pickers (editable combo boxes): each typed key
// completes the text from the picker's own entries and selects the completed
// part, so that the next key replaces it. A picker's KeyPress handler calls
// autocomplete with the key and then cancels the key (keyAscii = 0).
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

class ComboBox;

// The rest of the last entry whose beginning, in capitals, equals partial
// (already in capitals); empty when none matches or partial is empty.
std::string FindString(std::string_view partial, const ComboBox& picker);

// One key in the picker: the text before the caret with the key applied
// (Backspace removes a character, Enter changes nothing), completed by
// FindString, the completion selected. A character past the picker's
// MaxLength changes nothing.
void autocomplete(ComboBox& picker, int keyAscii);

}  // namespace kelvaro
