// TextEdit: character-based selection and editing of a text.
#include "platform/forms/text_edit.h"

#include <algorithm>

#include "platform/forms/keys.h"
#include "platform/value/text.h"
#include "platform/value/utf8.h"

namespace kelvaro {

namespace {
// Edits a UTF-8 text by decoding it to code points, changing those and encoding it again, so that
// no edit splits a character. typeChar turns a key into a selection and a replacement, and
// replaceSelection makes the change and leaves the caret behind the new text. The code relies on
// selStart and selStart + selLength staying within the text; whoever assigns text directly must
// put them right, as caretToEnd does.
int length(const std::string& s) { return static_cast<int>(utf8::decode(s).size()); }
}  // namespace

std::string TextEdit::selText() const {
  std::u32string t = utf8::decode(text);
  return utf8::encode(t.substr(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selLength)));
}

// Set the start before the length, because this drops any selection.
void TextEdit::setSelStart(int v) {
  selStart = std::clamp(v, 0, length(text));
  selLength = 0;
}

// With 5 characters and selStart 3, a length of 10 becomes 2.
void TextEdit::setSelLength(int v) { selLength = std::clamp(v, 0, length(text) - selStart); }

void TextEdit::replaceSelection(std::string_view s) {
  std::u32string t = utf8::decode(text);
  std::u32string with = utf8::decode(s);
  t.replace(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selLength), with);
  text = utf8::encode(t);
  selStart += static_cast<int>(with.size());
  selLength = 0;
}

bool TextEdit::typeChar(int keyAscii, bool multiLine) {
  const std::string before = text;
  if (keyAscii == keys::kBack) {
    if (selLength == 0 && selStart > 0) {
      // A multi-line text's CR LF is one line break to the user.
      const bool lineBreak =
          multiLine && selStart >= 2 && utf8::decode(text).compare(static_cast<std::size_t>(selStart - 2), 2, U"\r\n") == 0;
      // Backspace without a selection first selects what lies before the caret, so the replacement
      // below deletes both cases alike.
      selLength = lineBreak ? 2 : 1;
      selStart -= selLength;
    }
    replaceSelection("");
  } else if (keyAscii == keys::kReturn) {
    if (!multiLine) return false;
    // The selected characters will go, so they do not count: 5 characters with 2 selected become 5
    // again, which a maxLength of 5 allows.
    if (maxLength > 0 && length(text) - selLength + 2 > maxLength) return false;  // CR LF
    replaceSelection("\r\n");
  } else if (keyAscii >= 32) {
    // What pasting takes out (DEL, C1) is not typed in either.
    const std::string typed = WithoutNonTextCharacters(utf8::encode(static_cast<char32_t>(keyAscii)));
    if (typed.empty()) return false;
    if (maxLength > 0 && length(text) - selLength >= maxLength) return false;
    replaceSelection(typed);
  }
  // Typing "a" over a selected "a" gives false, although the caret has moved. Control keys without
  // a branch above also end here with false.
  return text != before;
}

void TextEdit::caretToEnd() {
  selStart = length(text);
  selLength = 0;
}

}  // namespace kelvaro
