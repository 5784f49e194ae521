// The type-ahead of the pickers.
#include "core/input/type_ahead.h"

#include "platform/forms/keys.h"
#include "platform/forms/list_controls.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// The entry's first n characters, in capitals, equal partial. Plain ASCII is
// compared in place, as pickers hold thousands of entries.
bool BeginsWith(const std::string& entry, std::string_view partial, std::int64_t n) {
  std::size_t i = 0;
  for (; i < partial.size() && i < entry.size(); ++i) {
    const auto e = static_cast<unsigned char>(entry[i]);
    const auto p = static_cast<unsigned char>(partial[i]);
    if (e >= 0x80 || p >= 0x80) return UCase(Left(entry, n)) == partial;
    if ((e >= 'a' && e <= 'z' ? e - 32 : e) != p) return false;
  }
  return i == partial.size();
}

}  // namespace

std::string FindString(std::string_view partial, const ComboBox& picker) {
  if (partial.empty()) return {};
  const std::int64_t n = Len(partial);
  // The last match wins: the search goes on after a match.
  const std::string* found = nullptr;
  for (const auto& entry : picker.items())
    if (BeginsWith(entry.text, partial, n)) found = &entry.text;
  return found ? Mid(*found, n + 1) : std::string();
}

void autocomplete(ComboBox& picker, int keyAscii) {
  std::string typed = picker.text().empty() ? std::string() : Left(picker.text(), picker.selStart());
  // A box at its MaxLength takes no further character, as without a picker.
  const bool character = keyAscii != keys::kReturn && keyAscii != keys::kBack;
  if (character && picker.maxLength() > 0 && Len(typed) >= picker.maxLength()) return;
  if (picker.selLength() == Len(picker.text())) picker.setText("");
  if (keyAscii == keys::kReturn) return;
  if (keyAscii == keys::kBack) {
    if (typed.empty()) return;
    typed = Left(typed, Len(typed) - 1);
  } else {
    typed += Chr(keyAscii);
  }
  const std::string completion = FindString(UCase(typed), picker);
  const int caret = static_cast<int>(Len(typed));
  picker.setText(typed);
  picker.setSelStart(caret);
  picker.setSelText(completion);
  picker.setSelStart(caret);
  picker.setSelLength(static_cast<int>(Len(picker.text())) - caret);
}

}  // namespace kelvaro
