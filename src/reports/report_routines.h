// The report routines by name: the viewer's View All and the period
// filter's dispatch call the listings, loaders and period routines of the
// report areas through this one table. A name the system has no routine for
// yet does nothing.
#pragma once

#include <string_view>

namespace kelvaro {

class App;

// Runs the routine of that name; false when the system has none.
bool RunReportRoutine(App& app, std::string_view name);

}  // namespace kelvaro
