// The pad-caller protocol of the on-screen pads (number pad, text keyboard,
// password keyboard). A text box that opens a pad binds itself, with its
// window, as that pad's caller; the pad's OK writes its trimmed text into
// that very box, closes the pad, and the box takes the focus back (its
// GotFocus runs). Each pad keeps its own binding (`frmPadCaller`, per pad):
// the last opener of a pad wins, opening another pad leaves it alone, and a
// caller window that closes ends the binding.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

enum class Pad { NumberPad, TextKeyboard, PasswordKeyboard };

// What the opening puts into the pad: the box's current text, an empty text,
// or nothing (the pad keeps what it holds).
enum class PadFill { BoxText, EmptyText, Nothing };

// frmPadCaller: for each pad (by its window's name), the window and text box
// that receive its text.
class PadCaller : public FormObserver {
 public:
  explicit PadCaller(App& app);

  void bind(std::string_view pad, Control& box);
  // The box bound to the pad while its window is loaded; null otherwise.
  Control* box(std::string_view pad) const;

  void formUnloaded(Form& form) override;
  void controlRemoved(Control& control) override;

 private:
  std::map<std::string, Control*, std::less<>> boxes_;
};

// Opens a pad from the Click of a text box while the setting strNumberPad is
// exactly "Yes": binds the box as that pad's caller, shows the pad modeless, sets
// the caption when one is given (the password prompts do), then fills the
// number pad's entry (its display shows it) or a keyboard's reference label. False, and nothing
// happens, while the pads are off.
bool OpenPad(Control& box, Pad pad, PadFill fill = PadFill::BoxText, std::string_view caption = {});

// The OK of every pad: writes the text, trimmed, into the box bound to it (also an
// empty text; nothing when no box is bound or it has no text), unloads the
// pad, and gives the box the focus back.
void ReturnPadText(Form& pad, std::string_view text);

// One "*" per character of the text: how the password keyboard shows it.
std::string MaskedText(std::string_view text);

}  // namespace kelvaro
