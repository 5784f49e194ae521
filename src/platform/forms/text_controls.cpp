// Label and TextBox.
#include "platform/forms/text_controls.h"

#include "platform/forms/form.h"

namespace kelvaro {

// ---- Label ----

Label::Label(Form* form, std::string name) : Control(form, std::move(name), ControlKind::Label) {}

// Label's setters differ only in the field and property name they hand to change(). Alignment and
// BorderStyle numbers are stored as given.
void Label::setCaption(std::string v) { change(p_.caption, std::move(v), "Caption"); }
void Label::setAlignment(int v) { change(p_.alignment, v, "Alignment"); }
void Label::setBorderStyle(int v) { change(p_.borderStyle, v, "BorderStyle"); }
void Label::setWordWrap(bool v) { change(p_.wordWrap, v, "WordWrap"); }

void Label::copyDesign(const Control& from) {
  Control::copyDesign(from);
  // Assigned as a whole, so a field added to the label's p_ is copied too. The cast requires from
  // to be a Label.
  p_ = static_cast<const Label&>(from).p_;
}

const PropertyDef* Label::findOwnProperty(std::string_view property) const {
  // One table serves all labels and is built on first use. Numbers go through intFromVariant(),
  // while text and flags use the Variant's own conversions.
  static const std::vector<PropertyDef> table = {
      prop<Label>("Caption", [](const Label& c) { return Variant(c.caption()); },
                  [](Label& c, const Variant& v) { c.setCaption(v.toText()); }),
      prop<Label>("Alignment", [](const Label& c) { return Variant(c.alignment()); },
                  [](Label& c, const Variant& v) { c.setAlignment(intFromVariant(v)); }),
      prop<Label>("BorderStyle", [](const Label& c) { return Variant(c.borderStyle()); },
                  [](Label& c, const Variant& v) { c.setBorderStyle(intFromVariant(v)); }),
      prop<Label>("WordWrap", [](const Label& c) { return Variant(c.wordWrap()); },
                  [](Label& c, const Variant& v) { c.setWordWrap(v.toBool()); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return Control::findOwnProperty(property);
}

// ---- TextBox ----

TextBox::TextBox(Form* form, std::string name) : EditableText(form, std::move(name), ControlKind::TextBox) {
  // Set in the constructor, so it is only a starting value that a later BackColor replaces.
  setBackColor(colors::kWindow);
}

// Change runs when the text differs; the selection alone is no change.
void TextBox::editChanged(const std::string& before) {
  // By this time e_ already holds the edited text and before is what it held earlier. Typing a
  // character and having it removed within the same edit therefore counts as no change.
  if (e_.text == before) return;
  // The notice goes out before the event, so whoever listens for "Text" hears of it before the
  // Change handler runs, which may itself set the text again.
  notifyChanged("Text");
  raiseChange();
}

// Unlike the setters below, this goes through replaceText() and not change(), because the text is
// part of the edit state e_ and not of p_.
void TextBox::setText(std::string v) {
  if (isNull()) return;
  replaceText(std::move(v));
}

void TextBox::setMultiLine(bool v) { change(p_.multiLine, v, "MultiLine"); }
void TextBox::setPasswordChar(std::string v) { change(p_.passwordChar, std::move(v), "PasswordChar"); }
void TextBox::setAlignment(int v) { change(p_.alignment, v, "Alignment"); }

void TextBox::copyDesign(const Control& from) {
  // The direct base is called, not Control, so that what EditableText copies is not skipped.
  EditableText::copyDesign(from);
  const auto& t = static_cast<const TextBox&>(from);
  p_ = t.p_;
  // Takes over the whole edit state, text included. As a plain assignment it does not call
  // editChanged(), so filling a copy raises no Change here.
  e_ = t.e_;
}

const PropertyDef* TextBox::findOwnProperty(std::string_view property) const {
  using T = TextBox;
  static const std::vector<PropertyDef> table = {
      prop<T>("Text", [](const T& c) { return Variant(c.text()); },
              [](T& c, const Variant& v) { c.setText(v.toText()); }),
      prop<T>("MultiLine", [](const T& c) { return Variant(c.multiLine()); },
              [](T& c, const Variant& v) { c.setMultiLine(v.toBool()); }),
      prop<T>("PasswordChar", [](const T& c) { return Variant(c.passwordChar()); },
              [](T& c, const Variant& v) { c.setPasswordChar(v.toText()); }),
      prop<T>("Alignment", [](const T& c) { return Variant(c.alignment()); },
              [](T& c, const Variant& v) { c.setAlignment(intFromVariant(v)); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  // Falls back to EditableText and not straight to Control; otherwise properties defined at that
  // level could not be found by name.
  return EditableText::findOwnProperty(property);
}

}  // namespace kelvaro
