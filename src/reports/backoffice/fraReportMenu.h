// fraReportMenu: the back-office menu ("BackOffice Menu"). Twenty buttons
// open the back-office windows, the report views of today or this year
// (through the report viewer and the period filter), and the summaries;
// windows of other areas are reached by name and do nothing until they exist.
#pragma once

#include <string_view>

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraReportMenu : public Form {
 public:
  fraReportMenu();
  App& app() const { return *Form::app(); }

  Shape shpSummaries{this, "shpSummaries"};
  Shape shpReports{this, "shpReports"};
  Shape shpStaff{this, "shpStaff"};
  Shape shpRecipes{this, "shpRecipes"};
  Shape shpContacts{this, "shpContacts"};
  Label lblHeading{this, "lblHeading"};
  Line Line1{this, "Line1"};
  Line Line2{this, "Line2"};
  CommandButton cmdProfit{this, "cmdProfit"};
  CommandButton cmdSummary{this, "cmdSummary"};
  CommandButton cmdInventory{this, "cmdInventory"};
  CommandButton cmdStore{this, "cmdStore"};
  CommandButton cmdSales{this, "cmdSales"};
  CommandButton cmdItemSales{this, "cmdItemSales"};
  CommandButton cmdRefund{this, "cmdRefund"};
  CommandButton cmdPending{this, "cmdPending"};
  CommandButton cmdSchedule{this, "cmdSchedule"};
  CommandButton cmdMonthly{this, "cmdMonthly"};
  CommandButton cmdPaycheck{this, "cmdPaycheck"};
  CommandButton cmdLabor{this, "cmdLabor"};
  CommandButton cmdTimecard{this, "cmdTimecard"};
  CommandButton cmdCloseOut{this, "cmdCloseOut"};
  CommandButton cmdYear2Date{this, "cmdYear2Date"};
  CommandButton cmdRecipe{this, "cmdRecipe"};
  CommandButton Command1{this, "Command1"};
  CommandButton cmdMenuItems{this, "cmdMenuItems"};
  CommandButton cmdCustomer{this, "cmdCustomer"};
  CommandButton cmdSupplier{this, "cmdSupplier"};
  CommandButton cmdExit{this, "cmdExit"};

  void cmdProfit_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void layoutControls();
  // Shows the window of that name, not modal, and disables the menu.
  void openWindow(std::string_view name);
  // False, with the message, unless the business type is "Restaurant".
  bool restaurantOnly();
  // The report sequence of one button: viewer, caption, filter, period, show.
  void runReport(std::string_view button);
};

}  // namespace kelvaro
