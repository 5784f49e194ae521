// The report viewer's printout: the six layouts of the shared report frame,
// chosen by the view caption.
#pragma once

#include <string_view>

#include "reports/report_frame.h"

namespace kelvaro {

class App;
class Form;

struct ViewerLayout {
  std::string_view caption;
  ReportLayout report;
};

// The layout of the view caption (exact); null for any other caption.
const ViewerLayout* FindViewerLayout(std::string_view caption);

// The viewer's Print: nothing for an empty listing; the printer check; the
// receipt printer; the layout of the caption printed from the grid and labels.
void PrintViewerReport(App& app, Form& viewer);

}  // namespace kelvaro
