// CommandButton, CheckBox and OptionButton.
#include "platform/forms/buttons.h"

#include "platform/forms/form.h"

namespace kelvaro {

// ---- CommandButton ----

CommandButton::CommandButton(Form* form, std::string name) : Control(form, std::move(name), ControlKind::CommandButton) {}

void CommandButton::setCaption(std::string v) { change(p_.caption, std::move(v), "Caption"); }
void CommandButton::setDefault(bool v) { change(p_.isDefault, v, "Default"); }
void CommandButton::setCancel(bool v) { change(p_.isCancel, v, "Cancel"); }
void CommandButton::setStyle(int v) { change(p_.style, v, "Style"); }
void CommandButton::setPicture(std::string v) { change(p_.picture, std::move(v), "Picture"); }

void CommandButton::press() {
  if (isNull() || !enabled()) return;
  raiseClick();
}

char CommandButton::accessKey() const {
  if (!accessKeys()) return 0;  // a caption that shows data has none
  const std::string& c = p_.caption;
  for (std::size_t i = 0; i + 1 < c.size(); ++i) {
    if (c[i] != '&') continue;
    if (c[i + 1] == '&') {
      ++i;  // "&&" is a literal ampersand
      continue;
    }
    char k = c[i + 1];
    return (k >= 'a' && k <= 'z') ? static_cast<char>(k - 'a' + 'A') : k;
  }
  return 0;
}

void CommandButton::defaultKeyPress(int keyAscii) {
  if (keyAscii == ' ') press();
}

void CommandButton::copyDesign(const Control& from) {
  Control::copyDesign(from);
  p_ = static_cast<const CommandButton&>(from).p_;
  p_.isDefault = false;
  p_.isCancel = false;
}

const PropertyDef* CommandButton::findOwnProperty(std::string_view property) const {
  using B = CommandButton;
  static const std::vector<PropertyDef> table = {
      prop<B>("Caption", [](const B& c) { return Variant(c.caption()); },
              [](B& c, const Variant& v) { c.setCaption(v.toText()); }),
      prop<B>("Value", [](const B& c) { return Variant(c.value()); },
              [](B& c, const Variant& v) { c.setValue(v.toBool()); }),
      prop<B>("Default", [](const B& c) { return Variant(c.isDefault()); },
              [](B& c, const Variant& v) { c.setDefault(v.toBool()); }),
      prop<B>("Cancel", [](const B& c) { return Variant(c.isCancel()); },
              [](B& c, const Variant& v) { c.setCancel(v.toBool()); }),
      prop<B>("Style", [](const B& c) { return Variant(c.style()); },
              [](B& c, const Variant& v) { c.setStyle(intFromVariant(v)); }),
      prop<B>("Picture", [](const B& c) { return Variant(c.picture()); },
              [](B& c, const Variant& v) { c.setPicture(v.toText()); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return Control::findOwnProperty(property);
}

// ---- CheckBox ----

CheckBox::CheckBox(Form* form, std::string name) : Control(form, std::move(name), ControlKind::CheckBox) {}

void CheckBox::setCaption(std::string v) { change(p_.caption, std::move(v), "Caption"); }

void CheckBox::setValue(int v) {
  if (v < 0 || v > 2) return;
  if (change(p_.value, v, "Value")) raiseClick();
}

void CheckBox::defaultKeyPress(int keyAscii) {
  if (keyAscii == ' ') setValue(p_.value == 0 ? 1 : 0);
}

void CheckBox::copyDesign(const Control& from) {
  Control::copyDesign(from);
  p_ = static_cast<const CheckBox&>(from).p_;
}

const PropertyDef* CheckBox::findOwnProperty(std::string_view property) const {
  using B = CheckBox;
  static const std::vector<PropertyDef> table = {
      prop<B>("Caption", [](const B& c) { return Variant(c.caption()); },
              [](B& c, const Variant& v) { c.setCaption(v.toText()); }),
      prop<B>("Value", [](const B& c) { return Variant(c.value()); },
              [](B& c, const Variant& v) { c.setValue(v.kind() == Variant::Kind::Boolean ? (v.asBoolean() ? 1 : 0) : intFromVariant(v)); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return Control::findOwnProperty(property);
}

// ---- OptionButton ----

OptionButton::OptionButton(Form* form, std::string name) : Control(form, std::move(name), ControlKind::OptionButton) {}

void OptionButton::setCaption(std::string v) { change(p_.caption, std::move(v), "Caption"); }

std::vector<OptionButton*> OptionButton::group() const {
  std::vector<OptionButton*> out;
  if (isNull()) return out;
  for (Control* c : form()->controls()) {
    if (c->kind() == ControlKind::OptionButton && c->container() == container()) {
      out.push_back(static_cast<OptionButton*>(c));
    }
  }
  return out;
}

void OptionButton::setValue(bool v) {
  if (!v) {
    change(p_.value, false, "Value");
    return;
  }
  if (isNull() || p_.value) return;
  for (OptionButton* o : group()) {
    if (o != this) o->change(o->p_.value, false, "Value");
  }
  change(p_.value, true, "Value");
  raiseClick();
}

void OptionButton::copyDesign(const Control& from) {
  Control::copyDesign(from);
  p_.caption = static_cast<const OptionButton&>(from).p_.caption;
}

const PropertyDef* OptionButton::findOwnProperty(std::string_view property) const {
  using B = OptionButton;
  static const std::vector<PropertyDef> table = {
      prop<B>("Caption", [](const B& c) { return Variant(c.caption()); },
              [](B& c, const Variant& v) { c.setCaption(v.toText()); }),
      prop<B>("Value", [](const B& c) { return Variant(c.value()); },
              [](B& c, const Variant& v) { c.setValue(v.toBool()); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return Control::findOwnProperty(property);
}

}  // namespace kelvaro
