// KeyStroke: one key press as the key events see it, and the translations
// from characters, key codes and simulated-key text ("{TAB}", "+{TAB}", "~").
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace kelvaro {

struct KeyStroke {
  int keyCode = 0;  // KeyDown/KeyUp code
  int shift = 0;    // keys::kShiftMask | kCtrlMask | kAltMask
  int ascii = -1;   // the character it types (KeyPress), -1 none
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// The stroke that types a character ('a' is key 65, 'A' key 65 with Shift).
KeyStroke strokeForChar(char32_t c);
// The stroke of a key code: letters, digits, Back, Enter, Escape and Space
// type a character; arrows, F-keys and the like do not.
KeyStroke strokeForKey(int keyCode, int shift = 0);
// Simulated keys: "{TAB}", "{ENTER}" or "~", "{ESC}", "{UP}", "{DOWN}",
// "{LEFT}", "{RIGHT}", "{HOME}", "{END}", "{PGUP}", "{PGDN}", "{BS}",
// "{DEL}", "{INS}", "{F1}".."{F12}", "{+}" and the like for a literal
// character, "+" "^" "%" for Shift, Ctrl, Alt on the next key, other
// characters as typed. Nothing for malformed text.
std::optional<std::vector<KeyStroke>> parseSendKeys(std::string_view keys);
// A shortcut text of a menu item ("Ctrl+S", "F5", "Shift+Del"): its key
// code and shift mask; nothing when it is not one.
std::optional<KeyStroke> parseShortcut(std::string_view text);

}  // namespace kelvaro
