// fraSchedule: the time card ("View / Adjust Time Card"). One employee's
// clock records of a weekly or bi-weekly period with hours, pay and totals;
// the pending lists of the File menu; hand entry and correction of shifts;
// the printed time card and the summary of all employees; the hand-off to
// the paycheck window, which takes the typed listing (employee, period, the
// listed ids and their totals in hundredths and cents). The window's mode
// is Add, Update (a row picked) or View (the records of one issued
// paycheck, read-only until the window closes); cmdAdd shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/input/calendar_tags.h"
#include "platform/forms/forms.h"
#include "staff/timecard/timecard_edits.h"
#include "staff/timecard/timecard_rows.h"

namespace kelvaro {

class fraSchedule : public Form {
 public:
  fraSchedule();

  Label Label1{this, "Label1"};
  ComboBox cboEmployee{this, "cboEmployee"};
  Line Line1{this, "Line1"}, Line2{this, "Line2"}, Line3{this, "Line3"};
  Label Label2{this, "Label2"}, Label3{this, "Label3"}, Label4{this, "Label4"}, Label5{this, "Label5"};
  Label lblEmployee{this, "lblEmployee"}, lblPType{this, "lblPType"}, lblEmpID{this, "lblEmpID"},
      lblRate{this, "lblRate"};
  OptionButton Option1{this, "Option1"}, Option2{this, "Option2"};
  CommandButton cmdStartD{this, "cmdStartD"}, cmdEndD{this, "cmdEndD"}, Command2{this, "Command2"};
  Label lblStart{this, "lblStart"}, lblEnd{this, "lblEnd"};
  CommandButton cmdDate{this, "cmdDate"};
  Label lblDate{this, "lblDate"};
  Label Label6{this, "Label6"}, Label7{this, "Label7"}, Label8{this, "Label8"}, Label9{this, "Label9"};
  TextBox txtINhr{this, "txtINhr"}, txtINMin{this, "txtINMin"}, txtOutHr{this, "txtOutHr"},
      txtOutMin{this, "txtOutMin"};
  ComboBox cboDayIN{this, "cboDayIN"}, cboDayOut{this, "cboDayOut"}, cboJobcode{this, "cboJobcode"};
  Label Label16{this, "Label16"};
  // The listed shifts that need the manager's correction, in words.
  Label lblCorrection{this, "lblCorrection"};
  Shape Shape1{this, "Shape1"}, Shape2{this, "Shape2"};
  CommandButton cmdDelete{this, "cmdDelete"}, cmdCancel{this, "cmdCancel"}, cmdAdd{this, "cmdAdd"};
  Grid flxg{this, "flxg"};
  Label Label10{this, "Label10"}, Label11{this, "Label11"}, Label12{this, "Label12"}, Label13{this, "Label13"};
  Label lblTHoursOT{this, "lblTHoursOT"}, lblTHours{this, "lblTHours"}, lblTPayOT{this, "lblTPayOT"},
      lblTPay{this, "lblTPay"};
  CommandButton cmdPrint2{this, "cmdPrint2"}, cmdPrint{this, "cmdPrint"}, cmdOk{this, "cmdOk"};
  // Hidden: buttons that other windows press, labels that show state.
  CommandButton cmdView{this, "cmdView"}, Command1{this, "Command1"}, cmdClockin{this, "cmdClockin"};
  Label lblID{this, "lblID"}, lblCheck{this, "lblCheck"}, lblRefresh{this, "lblRefresh"};
  Menu mnuFile{this, "mnuFile"}, mnuUnpaid{this, "mnuUnpaid"}, mnuClockin{this, "mnuClockin"},
      mnuPrintSummary{this, "mnuPrintSummary"}, mnuExit{this, "mnuExit"};

  // What the last view listed: the employee (number, name, pay type and
  // rate as shown), its period, the ids and their totals. The paycheck pays
  // exactly these, whatever the labels show later.
  struct Listing {
    std::int64_t empId = 0;
    std::string name, payType, rate;
    std::string start, end;
    std::vector<std::int64_t> ids;
    TimeCardTotals totals;
    std::vector<ShiftAsRead> shifts;  // the listed shifts as read, which the paycheck stands on
  };
  const Listing& listing() const { return listing_; }

  // The employee the labels show, as the last view read it; no number
  // until a view names one.
  struct CardEmployee {
    std::optional<std::int64_t> empId;
    std::string name, payType, rate;
  };
  const CardEmployee& employee() const { return employee_; }

  // The period chosen, which lblStart and lblEnd show and the next period
  // view lists; the listing keeps the period it listed.
  struct Period {
    std::string start, end;
  };
  const Period& period() const { return period_; }
  void showPeriod(Period period);
  // The day a hand-entered or corrected shift is worked, which lblDate shows.
  void showEntryDay(std::string day);

  bool viewMode() const { return mode_ == CardMode::View; }

  // Lists the period for the employee with this number (the summary's walk).
  void showPeriodOf(std::int64_t empId);
  // Lists the shifts one issued paycheck paid (the payroll history's View
  // Time Card): the employee by name, the check's period and its number.
  void showPaycheck(const std::string& name, const std::string& start, const std::string& end,
                    const std::string& check);

  // Handlers.
  void cmdView_Click();
  void Command1_Click();
  void mnuClockin_Click();
  void mnuUnpaid_Click();
  void mnuPrintSummary_Click();
  void Command2_Click();
  void cboEmployee_Click();
  void cmdStartD_Click();
  void cmdEndD_Click();
  void cmdDate_Click();
  void flxg_Click();
  void cmdAdd_Click();
  void cmdClockin_Click();
  void cmdDelete_Click();
  void cmdCancel_Click();
  void cmdPrint_Click();
  void cmdPrint2_Click();
  // After an edit that stored nothing (the shift paid, deleted or changed at
  // another terminal, or the rows it rests on changed there: `written`'s
  // box): the box, the panel emptied and the list read again; false then.
  // True when the edit was made.
  bool editStood(EditOutcome outcome, const ToldOutcome& written, const char* paidMessage);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void layoutControls();
  void openPicker(DateBox box);
  std::int64_t chosenEmpId() const;
  void showEmployee(CardEmployee employee);
  void showTotals();
  void resetPanel(bool totalsToo);
  void pendingView(bool openShifts);
  void periodView(std::int64_t empId);
  void recordListing();
  void refreshAfterEdit();
  enum class CardMode { Add, Update, View };
  // The mode kept and cmdAdd's caption drawn from it.
  void showMode(CardMode mode);
  // What the grid lists, which an edit lists again: the period, or a File
  // menu list of pending shifts (closed and unpaid, or still open).
  enum class Pending { None, Unpaid, ClockIn };
  // The list kept and lblRefresh's caption drawn from it.
  void showPending(Pending pending);
  int chosenJob() const;

  Listing listing_;
  // The paycheck whose shifts Command1 lists (showPaycheck).
  struct Paycheck {
    std::string name, check;
  };
  Paycheck paycheck_;
  CardEmployee employee_;
  Period period_;
  std::string entryDay_;
  // The grid emptied, or the records added to it; the clock-record id and
  // paid mark of each listed row are kept by data row beside the grid.
  void resetGrid(int cols = 14);
  void addRows(const std::vector<TimeCardRecord>& rows, bool monthPlusDay);
  struct ListedRow {
    std::int64_t id = 0;
    std::string paid;
    ShiftAsRead asRead;  // the shift as the card read it, which its edits stand on
    bool open = false;   // read without a clock-out: its edit corrects the clock-in alone
  };
  std::vector<ListedRow> rows_;
  TimeCardTotals totals_;  // of the listed rows
  std::vector<std::string> needCorrection_;  // the dates of the listed rows that need correction
  void showCorrection();
  // The listed row picked into the edit panel, until the panel is emptied.
  std::optional<ListedRow> picked_;
  bool pickedIsPaid() const;
  CardMode mode_ = CardMode::Add;
  Pending pending_ = Pending::None;
};

}  // namespace kelvaro
