// The report routines by name: the viewer's View All, the period filter's
// dispatch and the item-sales viewer call routines of several report issues
// through this one table. A name without a routine yet does nothing.
#pragma once

#include <string_view>

namespace kelvaro {

class App;

// Runs the routine of that name; false when the system has none.
bool RunReportRoutine(App& app, std::string_view name);

}  // namespace kelvaro
