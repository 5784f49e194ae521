// fraFilter: the period filter ("Filter date"). A report window tells it
// which report it serves (its caption drawn from that) and shows it, or
// loads it unseen and fills it; Filter checks the period, hands it to the
// served report's period routine (the dispatch table in filter_dispatch.cpp)
// and closes the dialog. The period lives only in its controls, which the
// routines read while the dialog is open.
#pragma once

#include <optional>
#include <variant>

#include "platform/forms/forms.h"
#include "reports/viewer/view_keys.h"

namespace kelvaro {

class App;

// The reports the filter serves beside the report viewer's views.
enum class FilteredReport { ItemSales, Expenses, SalesSummary };
// Whom the filter serves: a view of the report viewer or another report.
using FilterPurpose = std::variant<ReportView, FilteredReport>;

class fraFilter : public Form {
 public:
  fraFilter();
  App& app() const { return *Form::app(); }

  OptionButton Option1{this, "Option1"};
  Frame Frame1{this, "Frame1"};
  CommandButton Command1{this, "Command1"};
  Label lblDate{this, "lblDate"};
  OptionButton Option2{this, "Option2"};
  Frame Frame2{this, "Frame2"};
  Label Label3{this, "Label3"};
  ComboBox Combo1{this, "Combo1"};
  Label Label2{this, "Label2"};
  TextBox Text2{this, "Text2"};
  OptionButton Option3{this, "Option3"};
  Frame Frame3{this, "Frame3"};
  Label Label1{this, "Label1"};
  TextBox Text1{this, "Text1"};
  Label Label4{this, "Label4"};
  Shape Shape1{this, "Shape1"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton Command2{this, "Command2"};

  void Command1_Click();
  void Command2_Click();

  // Serves the report from now on, its caption drawn from it.
  void serve(FilterPurpose purpose);
  // None until an opener tells it: Filter then runs no routine.
  const std::optional<FilterPurpose>& purpose() const { return purpose_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // The chosen option's frame enabled, the other two disabled.
  void enableFrameOf(const OptionButton& chosen);
  // The input check of Filter: false (with its message, if any) when refused.
  bool periodComplete();
  bool focusPlaced_ = false;
  std::optional<FilterPurpose> purpose_;
};

// The period dispatch of Filter: the routine of the served report and the
// chosen option, with the period labels written into the report window. False when
// the dialog must stay open (the inventory report without By Year).
bool DispatchFilter(fraFilter& filter);

}  // namespace kelvaro
