// Which view each control kind gets.
#include <array>
#include <utility>

#include "ui/views/views.h"

namespace kelvaro::ui {

namespace {

using Maker = ControlView* (*)(Control&, FormWindow&);

// Timers run on the TimerDriver and menu items on the menu bar: no widget.
constexpr std::array<std::pair<ControlKind, Maker>, 17> kMakers = {{
    {ControlKind::CommandButton, views::commandButton},
    {ControlKind::CheckBox, views::checkBox},
    {ControlKind::OptionButton, views::optionButton},
    {ControlKind::Label, views::label},
    {ControlKind::TextBox, views::textBox},
    {ControlKind::ComboBox, views::comboBox},
    {ControlKind::ListBox, views::listBox},
    {ControlKind::Frame, views::frame},
    {ControlKind::PictureBox, views::pictureBox},
    {ControlKind::Image, views::image},
    {ControlKind::Shape, views::shape},
    {ControlKind::Line, views::line},
    {ControlKind::Grid, views::grid},
    {ControlKind::TabControl, views::tabControl},
    {ControlKind::UpDown, views::upDown},
    {ControlKind::Calendar, views::calendar},
    {ControlKind::ProgressBar, views::progressBar},
}};

}  // namespace

// Takes the first row whose kind matches. A kind without a row, such as a timer, gives nullptr, so
// callers must be ready for no view. When changing the table, keep its size of 17 in step: an
// extra row won't compile, but a missing one leaves an empty entry with a null maker.
ControlView* makeControlView(Control& control, FormWindow& window) {
  for (const auto& [kind, make] : kMakers) {
    // Matching the kind first matters because views cast the control to its own class without a
    // check.
    if (kind == control.kind()) return make(control, window);
  }
  return nullptr;
}

}  // namespace kelvaro::ui
