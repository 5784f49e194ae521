// fraHoliday: "Payed Holidays", the paid holidays of tblholiday (month and
// day without a year, and a description): listed in a grid, added, moved to
// another date, described anew and deleted. The time clock, the time card
// and the labour view read the rows by their text forms.
#pragma once

#include <string>
#include <string_view>
#include <optional>
#include <vector>

#include "platform/forms/forms.h"
#include "staff/employees/employee_records.h"

namespace kelvaro {

class App;

// "1" to "12" as the month's name ("January" ...); any other text unchanged.
std::string HolidayMonthName(std::string_view month);
// A month's name as its number text; any other text unchanged.
std::string HolidayMonthNumber(std::string_view name);

class fraHoliday : public Form {
 public:
  fraHoliday();
  App& app() const { return *Form::app(); }

  CommandButton cmdDate{this, "cmdDate"};
  Label Label1{this, "Label1"};
  Label lblMonth{this, "lblMonth"};
  Label Label3{this, "Label3"};
  Label lblDay{this, "lblDay"};
  Label Label5{this, "Label5"};
  TextBox txtHoliday{this, "txtHoliday"};
  Shape Shape1{this, "Shape1"};
  CommandButton cmdDelete{this, "cmdDelete"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdAdd{this, "cmdAdd"};
  Grid flxg{this, "flxg"};
  Label Label2{this, "Label2"};
  CommandButton Command5{this, "Command5"};
  Label lblID{this, "lblID"};  // hidden: the id of the row loaded from the grid

  void flxg_Click();
  void cmdDate_Click();
  void cmdAdd_Click();
  void cmdDelete_Click();
  void cmdCancel_Click();
  // Rebuilds the grid from tblholiday and empties the entry fields.
  void FillHolidayGrid();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // The month, day and description emptied.
  void clearFields();
  // No row loaded, "Add", the focus in the description.
  void reset();
  // Add enters a new holiday; Update (after a row is picked) corrects the loaded one.
  enum class EntryMode { Add, Update };
  // The mode kept and cmdAdd's caption drawn from it.
  void showEntryMode(EntryMode mode);
  // The holidays the grid shows, by data row, and the one loaded into the
  // fields as read (none: none loaded): what Update and Delete rest on.
  std::vector<LoadedHoliday> rows_;
  std::optional<LoadedHoliday> loaded_;
  EntryMode mode_ = EntryMode::Add;
  // Told that the loaded holiday changed elsewhere; the grid shown as it
  // stands, the holiday loaded again while it is there.
  void showChangedElsewhere();
};

}  // namespace kelvaro
