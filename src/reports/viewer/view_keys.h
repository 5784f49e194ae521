// The report viewer's six view keys (its caption, compared exactly) and what
// each one means to View All, Filter Date and Invoice Search.
#pragma once

#include <string_view>

namespace kelvaro {

class App;
class Form;

// The period kinds the filter dialog keeps for a view.
enum class FilterOffer { None, DateMonthYear, MonthYear, YearOnly };

struct ViewKey {
  std::string_view caption;
  std::string_view allPeriods;  // the report routine of View All
  FilterOffer filter;
};

// The key equal to the caption; null for any other caption ("View :" included).
const ViewKey* FindViewKey(std::string_view caption);

// The viewer window `viewer` (when it exists) under the view key, its list
// filled through the filter dialog for today or for this year; the viewer is
// loaded, not shown. Null when the viewer does not exist.
Form* PrepareFilteredView(App& app, const char* viewer, const char* viewKey, bool thisYear);

}  // namespace kelvaro
