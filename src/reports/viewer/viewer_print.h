// The report viewer's printout: the six layouts of the shared report frame,
// one for each view.
#pragma once

#include "reports/report_frame.h"
#include "reports/viewer/view_keys.h"

namespace kelvaro {

class App;
class fraDisplay;

struct ViewerLayout {
  ReportView view;
  ReportLayout report;
};

const ViewerLayout& LayoutOf(ReportView view);

// The viewer's Print: nothing for an empty listing; the printer check; the
// receipt printer; the layout of the view printed from the grid and labels
// (nothing before a view is chosen).
void PrintViewerReport(App& app, fraDisplay& viewer);

}  // namespace kelvaro
