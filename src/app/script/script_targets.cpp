// Finding the form, control and property a reference names, and reading or
// writing its value. A name the form lacks fails the line: in a script it is
// a typo, not a control of the other layout.
#include "app/script/script_runner.h"

namespace kelvaro::script {

namespace {

std::string controlName(const Reference& r) {
  return r.form + "." + r.control + (r.index >= 0 ? "(" + std::to_string(r.index) + ")" : "");
}

}  // namespace

Form& ScriptRunner::loadedForm(const Reference& r) const {
  FormRegistry& forms = session_.app().forms();
  if (!forms.has(r.form)) fail("unknown form " + r.form);
  Form* form = forms.find(r.form);
  if (!form) fail("form " + r.form + " is not loaded");
  return *form;
}

Control* ScriptRunner::findControl(const Form& form, const Reference& r) const {
  if (r.index < 0 && form.findArray(r.control))
    fail(r.form + "." + r.control + " is a control array: give the index, " + r.control + "(i)");
  return form.findControl(r.control, r.index);
}

Control& ScriptRunner::control(const Reference& r) const {
  Control* c = findControl(loadedForm(r), r);
  if (!c) fail("form " + r.form + " has no control " + controlName(r).substr(r.form.size() + 1));
  return *c;
}

// The property a reference reads or writes: the named one, else the
// control's default one; "form.X" without a control X is the form's own X.
Variant ScriptRunner::read(const Reference& r) const {
  const Form& form = loadedForm(r);
  if (r.property.empty() && r.index < 0 && !findControl(form, r)) {
    if (!Form::hasProperty(r.control)) fail("form " + r.form + " has no control or property " + r.control);
    return form.get(r.control);
  }
  const Control& c = control(r);
  const std::string_view property = r.property.empty() ? c.defaultProperty() : std::string_view(r.property);
  if (property.empty()) fail(controlName(r) + " has no value of its own: name a property");
  const PropertyDef* def = c.findProperty(property);
  if (!def) fail(controlName(r) + " has no property " + std::string(property));
  if (def->arity != static_cast<int>(r.args.size()))
    fail(std::string(property) + " takes " + std::to_string(def->arity) + " index(es), not " +
         std::to_string(r.args.size()));
  return c.get(property, r.args);
}

void ScriptRunner::write(const Reference& r, const Variant& value) const {
  Form& form = loadedForm(r);
  if (r.property.empty() && r.index < 0 && !findControl(form, r)) {
    if (!Form::hasProperty(r.control)) fail("form " + r.form + " has no control or property " + r.control);
    if (!form.set(r.control, value)) fail("the form's " + r.control + " cannot be set");
    return;
  }
  Control& c = control(r);
  const std::string_view property = r.property.empty() ? c.defaultProperty() : std::string_view(r.property);
  if (property.empty()) fail(controlName(r) + " has no value of its own: name a property");
  if (!c.set(property, value, r.args)) fail(controlName(r) + "." + std::string(property) + " cannot be set");
}

}  // namespace kelvaro::script
