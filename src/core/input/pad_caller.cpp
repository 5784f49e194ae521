// The pad-caller protocol: opening a pad from a text box and handing its
// text back to that box.
#include "core/input/pad_caller.h"

#include "core/input/fraKeyboard.h"
#include "core/input/fraKeyboard2.h"
#include "core/input/fraNumpad.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/value/text.h"

namespace kelvaro {

PadCaller::PadCaller(App& app) { app.forms().addObserver(this); }

void PadCaller::bind(std::string_view pad, Control& box) {
  if (box.isNull()) boxes_.erase(std::string(pad));
  else boxes_[std::string(pad)] = &box;
}

Control* PadCaller::box(std::string_view pad) const {
  auto found = boxes_.find(pad);
  return found == boxes_.end() ? nullptr : found->second;
}

void PadCaller::formUnloaded(Form& form) {
  std::erase_if(boxes_, [&](const auto& binding) { return binding.second->form() == &form; });
}

void PadCaller::controlRemoved(Control& control) {
  std::erase_if(boxes_, [&](const auto& binding) { return binding.second == &control; });
}

namespace {

KeyboardForm& keyboardOf(FormRegistry& forms, Pad pad) {
  return pad == Pad::PasswordKeyboard ? static_cast<KeyboardForm&>(forms.get<fraKeyboard2>())
                                      : forms.get<fraKeyboard>();
}

}  // namespace

bool OpenPad(Control& box, Pad pad, PadFill fill, std::string_view caption) {
  Form* window = box.form();
  if (!window || !window->app()) return false;
  App& app = *window->app();
  if (app.state<CoreSettings>().strNumberPad != "Yes") return false;
  const std::string text = fill == PadFill::BoxText ? box.get("Text").toTextOrEmpty() : std::string();
  FormRegistry& forms = app.forms();
  if (pad == Pad::NumberPad) {
    fraNumpad& numpad = forms.get<fraNumpad>();
    app.state<PadCaller>().bind(numpad.name(), box);
    numpad.show();
    // The pad holds the window that opened it till it closes (its close
    // gives it back): a press beneath meanwhile would act on what the pad
    // has not yet written.
    window->disableUnder(numpad);
    if (!caption.empty()) numpad.setCaption(std::string(caption));
    if (fill != PadFill::Nothing) numpad.setEntry(text);
    return true;
  }
  KeyboardForm& keyboard = keyboardOf(forms, pad);
  app.state<PadCaller>().bind(keyboard.name(), box);
  keyboard.show();
  // The keyboard takes no more characters than the box it types for.
  keyboard.txtView.setMaxLength(static_cast<int>(box.get("MaxLength").toInt64()));
  // A keyboard still open for another box takes this opener's title, or its own.
  keyboard.setCaption(caption.empty() ? std::string(KeyboardForm::kDesignCaption) : std::string(caption));
  if (fill != PadFill::Nothing) keyboard.showReference(text);
  return true;
}

void ReturnPadText(Form& pad, std::string_view text) {
  PadCaller* caller = pad.app() ? &pad.app()->state<PadCaller>() : nullptr;
  const std::string name = pad.name();
  if (caller && caller->box(name)) {
    Control& box = *caller->box(name);
    // A pad's text is the user's: no more than the box takes.
    const std::int64_t limit = box.get("MaxLength").toInt64();
    const std::string typed = Trim(text);
    box.set("Text", Variant(limit > 0 ? Left(typed, limit) : typed));
  }
  pad.unload();
  if (caller && caller->box(name)) caller->box(name)->regainFocus();
}

std::string MaskedText(std::string_view text) { return std::string(static_cast<std::size_t>(Len(text)), '*'); }

}  // namespace kelvaro
