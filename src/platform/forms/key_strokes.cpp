// Translations between characters, key codes and simulated-key text.
#include "platform/forms/key_strokes.h"

#include <array>
#include <utility>

#include "platform/forms/control.h"
#include "platform/forms/keys.h"
#include "platform/value/utf8.h"

namespace kelvaro {

namespace {

// Turns characters, key codes, send-keys text and menu shortcut text into KeyStroke values.
// parseSendKeys walks its text once, hands each key to strokeForChar or strokeForKey, then folds
// in the modifiers read before it; parseShortcut strips leading modifiers until one key is left.
// Both look up longer key names through namedKey, and both answer with nothing instead of a
// partial result when a name is unknown. No state is kept between calls.
struct NamedKey {
  std::string_view name;
  int keyCode;
};
constexpr std::array<NamedKey, 26> kNamedKeys = {{
    {"TAB", keys::kTab}, {"ENTER", keys::kReturn}, {"RETURN", keys::kReturn}, {"ESC", keys::kEscape},
    {"ESCAPE", keys::kEscape}, {"UP", keys::kUp}, {"DOWN", keys::kDown}, {"LEFT", keys::kLeft},
    {"RIGHT", keys::kRight}, {"HOME", keys::kHome}, {"END", keys::kEnd}, {"PGUP", keys::kPageUp},
    {"PGDN", keys::kPageDown}, {"BS", keys::kBack}, {"BKSP", keys::kBack}, {"BACKSPACE", keys::kBack},
    {"DEL", keys::kDelete}, {"DELETE", keys::kDelete}, {"INS", keys::kInsert}, {"INSERT", keys::kInsert},
    {"SPACE", keys::kSpace}, {"CTRL", -1}, {"SHIFT", -1}, {"ALT", -1}, {"PAGEUP", keys::kPageUp},
    {"PAGEDOWN", keys::kPageDown},
}};

std::optional<int> namedKey(std::string_view name) {
  for (const auto& k : kNamedKeys) {
    // The negative codes of CTRL, SHIFT and ALT are passed over, so "{CTRL}" finds no key and
    // parseSendKeys fails on it.
    if (k.keyCode >= 0 && sameName(k.name, name)) return k.keyCode;
  }
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    // F5 gives n = 5 and 112 + 5 - 1 = 116; F0 and F17 fall through to nothing.
    if (n >= 1 && n <= 16) return keys::kF1 + n - 1;
  }
  return std::nullopt;
}

}  // namespace

KeyStroke strokeForChar(char32_t c) {
  int ascii = static_cast<int>(c);
  if (c >= 'a' && c <= 'z') return {static_cast<int>(c - 'a' + 'A'), 0, ascii};
  if (c >= 'A' && c <= 'Z') return {ascii, keys::kShiftMask, ascii};
  if ((c >= '0' && c <= '9') || c == ' ') return {ascii, 0, ascii};
  if (c == '\r' || c == '\n') return {keys::kReturn, 0, keys::kReturn};
  if (c == '\t') return {keys::kTab, 0, -1};
  if (c == '\b') return {keys::kBack, 0, keys::kBack};
  static constexpr std::array<std::pair<char32_t, int>, 8> kPunctuation = {
      {{'.', 190}, {',', 188}, {'-', 189}, {'/', 191}, {';', 186}, {'=', 187}, {'\'', 222}, {'`', 192}}};
  for (auto [ch, code] : kPunctuation) {
    if (ch == c) return {code, 0, ascii};
  }
  // Other characters keep their code in ascii but get key code 0, so '!' becomes {0, 0, 33}.
  return {0, 0, ascii};
}

KeyStroke strokeForKey(int keyCode, int shift) {
  int ascii = -1;
  bool shifted = (shift & keys::kShiftMask) != 0;
  if (keyCode >= 'A' && keyCode <= 'Z') ascii = shifted ? keyCode : keyCode - 'A' + 'a';
  else if (keyCode >= '0' && keyCode <= '9') ascii = keyCode;
  else if (keyCode >= 96 && keyCode <= 105) ascii = keyCode - 96 + '0';  // number pad
  else if (keyCode == keys::kBack || keyCode == keys::kReturn || keyCode == keys::kEscape ||
           keyCode == keys::kSpace) ascii = keyCode;
  // With Ctrl or Alt held no character is typed: Ctrl+A keeps key code 65 but gets ascii -1.
  if ((shift & (keys::kCtrlMask | keys::kAltMask)) != 0) ascii = -1;
  return {keyCode, shift, ascii};
}

std::optional<std::vector<KeyStroke>> parseSendKeys(std::string_view keys) {
  std::vector<KeyStroke> out;
  int shift = 0;
  std::u32string text = utf8::decode(keys);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c == '+' || c == '^' || c == '%') {
      // Prefixes add up until a key arrives, so "+^a" carries Shift and Ctrl; prefixes with no key
      // after them leave no stroke.
      shift |= c == '+' ? keys::kShiftMask : c == '^' ? keys::kCtrlMask : keys::kAltMask;
      continue;
    }
    KeyStroke k;
    if (c == '{') {
      // "{}}" names the brace itself; otherwise up to the next '}'.
      std::size_t close = text.find('}', i + 2);
      // The search starts past the first name character, so "{}" with no later brace counts as
      // malformed.
      if (close == std::u32string::npos) return std::nullopt;
      std::string name = utf8::encode(text.substr(i + 1, close - i - 1));
      i = close;
      // A one-character name is a literal, which is how "{+}" escapes a prefix; counting decoded
      // characters instead of UTF-8 bytes keeps a multi-byte one literal too.
      if (utf8::decode(name).size() == 1) {
        k = strokeForChar(utf8::decode(name)[0]);
      } else if (auto code = namedKey(name)) {
        k = strokeForKey(*code, 0);
      } else {
        return std::nullopt;
      }
    } else if (c == '~') {
      k = strokeForKey(keys::kReturn, 0);
    } else {
      k = strokeForChar(c);
    }
    if (shift != 0) {
      k.shift |= shift;
      if (shift & (keys::kCtrlMask | keys::kAltMask)) k.ascii = -1;
      // "+a" starts with ascii 97 and ends with 65, the same stroke as a plain "A".
      if ((shift & keys::kShiftMask) && k.ascii >= 'a' && k.ascii <= 'z') k.ascii -= 'a' - 'A';
    }
    // Modifiers hold for one key only.
    shift = 0;
    out.push_back(k);
  }
  return out;
}

std::optional<KeyStroke> parseShortcut(std::string_view text) {
  int shift = 0;
  while (true) {
    auto plus = text.find('+');
    // A plus at the very end separates nothing, so "Ctrl+" leaves the loop whole and then fails as
    // an unknown key name.
    if (plus == std::string_view::npos || plus + 1 >= text.size()) break;
    std::string_view mod = text.substr(0, plus);
    if (sameName(mod, "Ctrl")) shift |= keys::kCtrlMask;
    else if (sameName(mod, "Shift")) shift |= keys::kShiftMask;
    else if (sameName(mod, "Alt")) shift |= keys::kAltMask;
    else return std::nullopt;
    text.remove_prefix(plus + 1);
  }
  if (text.size() == 1) {
    char c = text[0];
    // Letter key codes are those of the capitals, so "Ctrl+s" and "Ctrl+S" give the same stroke.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return KeyStroke{c, shift, -1};
    return std::nullopt;
  }
  if (auto code = namedKey(text)) return KeyStroke{*code, shift, -1};
  return std::nullopt;
}

}  // namespace kelvaro
