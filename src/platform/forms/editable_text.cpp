// EditableText: selection, typing and edits of the text of text boxes and
// combo boxes.
#include "platform/forms/editable_text.h"

#include <algorithm>
#include <cstdint>

#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/value/text.h"

namespace kelvaro {

template <class Base>
void EditableText<Base>::setLocked(bool v) {
  this->change(locked_, v, "Locked");
}

template <class Base>
void EditableText<Base>::setMaxLength(int v) {
  this->change(e_.maxLength, v, "MaxLength");
}

template <class Base>
void EditableText<Base>::replaceText(std::string v) {
  // Keep a copy of the old text for editChanged to compare with. The selection goes back to 0
  // before that call, so a Change handler never sees positions that belong to the old text.
  const std::string before = e_.text;
  e_.text = std::move(v);
  e_.selStart = 0;
  e_.selLength = 0;
  editChanged(before);
}

template <class Base>
void EditableText<Base>::setSelStart(int v) {
  if (this->isNull()) return;
  e_.setSelStart(v);
  this->notifyChanged("SelStart");
}

template <class Base>
void EditableText<Base>::setSelLength(int v) {
  if (this->isNull()) return;
  e_.setSelLength(v);
  this->notifyChanged("SelLength");
}

// Neither Locked nor MaxLength is tested here: both limit the user, not code. A null control, or a
// kind that shows no text to edit, ignores the call.
template <class Base>
void EditableText<Base>::setSelText(std::string_view v) {
  if (this->isNull() || !hasEditText()) return;
  const std::string before = e_.text;
  e_.replaceSelection(v);
  editChanged(before);
}

template <class Base>
bool EditableText<Base>::userEdit(std::string text) {
  if (!hasEditText() || locked_ || !this->canFocus()) return false;
  // Focus, edit and Change run as one event, so actions posted by their handlers wait until the
  // whole edit is done.
  this->form()->loop().run([&] {
    this->userFocus();
    const std::string before = e_.text;
    // Typed or pasted: nothing the readers of the program's files refuse,
    // a one-line box no line break, and no more than MaxLength characters
    // (a text stored before that limit may shrink, never grow).
    e_.text = typesLineBreaks() ? WithoutNonTextCharacters(text) : TypedLineText(text);
    if (e_.maxLength > 0) {
      // With MaxLength 5 and 8 characters stored, allowed is 8: a new text of 10 is cut to 8. Once
      // the user shortens it to 6, the next edit may hold 6 at most.
      const auto allowed = std::max<std::int64_t>(e_.maxLength, Len(before));
      if (Len(e_.text) > allowed) e_.text = Left(e_.text, allowed);
    }
    e_.caretToEnd();
    editChanged(before);
  });
  return true;
}

template <class Base>
void EditableText<Base>::defaultKeyPress(int keyAscii) {
  if (!hasEditText() || locked_) return;
  const std::string before = e_.text;
  // editChanged runs only when typeChar reports an edit, so a refused key raises no Change.
  if (e_.typeChar(keyAscii, typesLineBreaks())) editChanged(before);
}

template <class Base>
void EditableText<Base>::placeCaretForUser() {
  e_.caretToEnd();
}

// Used when an array element is loaded at run time. Text and selection are not taken over here.
// The casts are unchecked: from must be a control of the same EditableText kind.
template <class Base>
void EditableText<Base>::copyDesign(const Control& from) {
  Base::copyDesign(from);
  locked_ = static_cast<const EditableText&>(from).locked_;
  e_.maxLength = static_cast<const EditableText&>(from).e_.maxLength;
}

template <class Base>
const PropertyDef* EditableText<Base>::findOwnProperty(std::string_view property) const {
  using E = EditableText;
  static const std::vector<PropertyDef> table = {
      prop<E>("Locked", [](const E& c) { return Variant(c.locked()); },
              [](E& c, const Variant& v) { c.setLocked(v.toBool()); }),
      prop<E>("MaxLength", [](const E& c) { return Variant(c.maxLength()); },
              [](E& c, const Variant& v) { c.setMaxLength(intFromVariant(v)); }),
      prop<E>("SelStart", [](const E& c) { return Variant(c.selStart()); },
              [](E& c, const Variant& v) { c.setSelStart(intFromVariant(v)); }),
      prop<E>("SelLength", [](const E& c) { return Variant(c.selLength()); },
              [](E& c, const Variant& v) { c.setSelLength(intFromVariant(v)); }),
      prop<E>("SelText", [](const E& c) { return Variant(c.selText()); },
              [](E& c, const Variant& v) { c.setSelText(v.toText()); }),
  };
  // Own names are looked up first, then those of the base kind.
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return Base::findOwnProperty(property);
}

// The member bodies live in this source file, so each base in use needs its instantiation here;
// another base would fail to link without one.
template class EditableText<Control>;
template class EditableText<ListControl>;

}  // namespace kelvaro
