// TextEdit: the editable text with its selection shared by TextBox and the
// editable ComboBox — how a typed character, a backspace or a SelText write
// changes it. Positions and lengths count characters (UTF-8 code points)
// from 0, as Len and Mid do.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

struct TextEdit {
  std::string text;
  int selStart = 0;
  int selLength = 0;
  int maxLength = 0;  // 0: no limit; limits what the user types or pastes

  std::string selText() const;
  void setSelStart(int v);   // clamps; clears the selection
  void setSelLength(int v);  // clamps to the text after SelStart
  void replaceSelection(std::string_view s);  // also what SelText = s does
  // A typed character: inserts it over the selection (printable characters,
  // respecting MaxLength), backspace deletes (a multi-line text's CR LF at
  // once); true when the text changed.
  bool typeChar(int keyAscii, bool multiLine);
  void caretToEnd();

  friend bool operator==(const TextEdit&, const TextEdit&) = default;
};

}  // namespace kelvaro
