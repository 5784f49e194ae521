// The type-ahead of the pickers.
#include "core/input/type_ahead.h"

#include "platform/forms/keys.h"
#include "platform/forms/list_controls.h"
#include "platform/value/text.h"

namespace kelvaro {

std::string FindString(std::string_view partial, const ComboBox& picker) {
  std::string found;
  if (partial.empty()) return found;
  const std::int64_t n = Len(partial);
  // The last match wins: the search goes on after a match.
  for (const auto& entry : picker.items())
    if (UCase(Left(entry.text, n)) == partial) found = Mid(entry.text, n + 1);
  return found;
}

void autocomplete(ComboBox& picker, int keyAscii) {
  std::string typed = picker.text().empty() ? std::string() : Left(picker.text(), picker.selStart());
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
