// The text fields of text boxes and editable combo boxes: the keys the field
// keeps, and the caret and selection of a one-line field, kept equal to the
// model's SelStart and SelLength.
#pragma once

#include <QLineEdit>
#include <algorithm>
#include <string>

#include "platform/forms/keys.h"
#include "ui/key_translation.h"

namespace kelvaro::ui::views {

// Keys the model types (characters, backspace) or acts on (Tab, Enter,
// Escape) stay with the model; caret moves, Delete and the clipboard keys
// are the text field's own.
inline bool textFieldKey(const TranslatedKey& key, bool typesText) {
  if (typesText) return false;
  switch (key.keyCode) {
    case keys::kBack:
    case keys::kTab:
    case keys::kReturn:
    case keys::kEscape:
      return false;
    default:
      return true;
  }
}

// The widget's own limit for a field whose model takes `modelLimit`
// characters (0: any): never under the text it shows, which the widget would
// cut. (A QString counts UTF-16 units, never fewer than the characters.)
inline int WidgetMaxLength(int modelLimit, const QString& shown) {
  constexpr int kAny = 32767;
  if (modelLimit <= 0) return kAny;
  return std::min(kAny, std::max(modelLimit, static_cast<int>(shown.size())));
}

template <class Model>
void showCaret(QLineEdit& edit, const Model& model) {
  if (model.selLength() > 0) {
    if (edit.selectionStart() != model.selStart() || edit.selectedText().size() != model.selLength()) {
      edit.setSelection(model.selStart(), model.selLength());
    }
  } else if (edit.cursorPosition() != model.selStart() || edit.hasSelectedText()) {
    edit.setCursorPosition(model.selStart());
  }
}

struct Caret {
  int start = 0;
  int length = 0;
};

inline Caret caretOf(const QLineEdit& edit) {
  if (!edit.hasSelectedText()) return {edit.cursorPosition(), 0};
  return {edit.selectionStart(), static_cast<int>(edit.selectedText().size())};
}

template <class Model>
void setCaret(Model& model, Caret caret) {
  model.setSelStart(caret.start);
  model.setSelLength(caret.length);
}

// An edit the text field made itself (Delete, paste, input methods): the
// model gets the whole new text and, unless its Change rewrote it, the
// field's caret.
template <class Model>
void editedByWidget(Model& model, const std::string& text, Caret caret) {
  model.userEdit(text);
  if (model.text() == text) setCaret(model, caret);
}

}  // namespace kelvaro::ui::views
