// The caret and selection of a one-line text field, kept equal to the
// model's SelStart and SelLength (text boxes and editable combo boxes).
#pragma once

#include <QLineEdit>

namespace kelvaro::ui::views {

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

template <class Model>
void takeCaret(const QLineEdit& edit, Model& model) {
  const bool selection = edit.hasSelectedText();
  model.setSelStart(selection ? edit.selectionStart() : edit.cursorPosition());
  model.setSelLength(selection ? static_cast<int>(edit.selectedText().size()) : 0);
}

}  // namespace kelvaro::ui::views
