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

void PadCaller::bind(Control& box) { box_ = box.isNull() ? nullptr : &box; }

void PadCaller::formUnloaded(Form& form) {
  if (box_ && box_->form() == &form) box_ = nullptr;
}

void PadCaller::controlRemoved(Control& control) {
  if (box_ == &control) box_ = nullptr;
}

namespace {

KeyboardForm& showKeyboard(FormRegistry& forms, Pad pad) {
  KeyboardForm& keyboard =
      pad == Pad::PasswordKeyboard ? static_cast<KeyboardForm&>(forms.get<fraKeyboard2>()) : forms.get<fraKeyboard>();
  keyboard.show();
  return keyboard;
}

}  // namespace

bool OpenPad(Control& box, Pad pad, PadFill fill, std::string_view caption) {
  Form* window = box.form();
  if (!window || !window->app()) return false;
  App& app = *window->app();
  if (app.state<CoreSettings>().strNumberPad != "Yes") return false;
  app.state<PadCaller>().bind(box);
  const std::string text = fill == PadFill::BoxText ? box.get("Text").toTextOrEmpty() : std::string();
  FormRegistry& forms = app.forms();
  if (pad == Pad::NumberPad) {
    fraNumpad& numpad = forms.get<fraNumpad>();
    numpad.show();
    if (!caption.empty()) numpad.setCaption(std::string(caption));
    if (fill != PadFill::Nothing) numpad.lblView.setCaption(text);
    return true;
  }
  KeyboardForm& keyboard = showKeyboard(forms, pad);
  if (!caption.empty()) keyboard.setCaption(std::string(caption));
  if (fill != PadFill::Nothing) keyboard.showReference(text);
  return true;
}

void ReturnPadText(Form& pad, std::string_view text) {
  PadCaller* caller = pad.app() ? &pad.app()->state<PadCaller>() : nullptr;
  if (caller && caller->box()) caller->box()->set("Text", Variant(Trim(text)));
  pad.unload();
  if (caller && caller->box()) caller->box()->regainFocus();
}

std::string MaskedText(std::string_view text) { return std::string(static_cast<std::size_t>(Len(text)), '*'); }

}  // namespace kelvaro
