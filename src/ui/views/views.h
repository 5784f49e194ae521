// The views of the control kinds, one maker per kind; used by the factory.
#pragma once

#include "ui/control_view.h"

namespace kelvaro::ui::views {

// Declares the functions that build a view for a control, so the factory can list them in its
// table without knowing the view classes. They share one signature because the table stores them
// as plain function pointers of a single type. Pass a control of the matching kind: the label and
// text box views, for instance, cast it unchecked.
ControlView* commandButton(Control& control, FormWindow& window);
ControlView* checkBox(Control& control, FormWindow& window);
ControlView* optionButton(Control& control, FormWindow& window);
ControlView* label(Control& control, FormWindow& window);
ControlView* textBox(Control& control, FormWindow& window);
ControlView* comboBox(Control& control, FormWindow& window);
ControlView* listBox(Control& control, FormWindow& window);
ControlView* frame(Control& control, FormWindow& window);
ControlView* pictureBox(Control& control, FormWindow& window);
ControlView* image(Control& control, FormWindow& window);
ControlView* shape(Control& control, FormWindow& window);
ControlView* line(Control& control, FormWindow& window);
ControlView* grid(Control& control, FormWindow& window);
ControlView* tabControl(Control& control, FormWindow& window);
ControlView* upDown(Control& control, FormWindow& window);
ControlView* calendar(Control& control, FormWindow& window);
ControlView* progressBar(Control& control, FormWindow& window);

}  // namespace kelvaro::ui::views
