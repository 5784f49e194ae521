// fraPaycheck: "PayCheck :", one paycheck. The time card's Send to PayCheck
// opens it; its load proposes the next check number and Refresh takes the
// time card's hand-over (employee, period, listed shifts with their hours
// and pay) with the employee's taxes and fixed deductions. GROSS PAY, the
// income-tax calculator and Calculate Total compute in cents from the typed
// figures, never from the labels that show them; Save adds the paycheck
// and stamps the handed-over shifts in one transaction (or, in update mode,
// gives a saved paycheck a new number); Delete undoes a saved paycheck; Go
// and the "Check Number :" caption load a saved one; Print prints the
// summary with the year-to-date block (fraPaycheck_print.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "staff/payroll/paycheck_figures.h"
#include "staff/payroll/paycheck_records.h"
#include "staff/timeclock/clock_records.h"

namespace kelvaro {

class App;
class Database;

// "Please Enter A Number In The Box(es) And Try Again" (title "Invald Data Type!").
void SayNotANumber(App& app);

class fraPaycheck : public Form {
 public:
  fraPaycheck();

  Label lblName{this, "lblName"}, Label2{this, "Label2"}, lblStart{this, "lblStart"}, Label4{this, "Label4"},
      lblEnd{this, "lblEnd"};
  Frame Frame1{this, "Frame1"};
  Label Label19{this, "Label19"}, lblEmpID{this, "lblEmpID"}, Label12{this, "Label12"}, lblDep{this, "lblDep"},
      Label5{this, "Label5"}, lblStatus{this, "lblStatus"}, Label8{this, "Label8"}, lblPType{this, "lblPType"},
      Label7{this, "Label7"}, lblRate{this, "lblRate"};
  Frame Frame2{this, "Frame2"};
  Label Label18{this, "Label18"};
  Label lblFD1{this, "lblFD1"}, lblFD2{this, "lblFD2"}, lblFD3{this, "lblFD3"}, lblFD4{this, "lblFD4"},
      lblFD5{this, "lblFD5"};
  Label lblFA1{this, "lblFA1"}, lblFA2{this, "lblFA2"}, lblFA3{this, "lblFA3"}, lblFA4{this, "lblFA4"},
      lblFA5{this, "lblFA5"};
  Label Label9{this, "Label9"}, lblSubtotalR{this, "lblSubtotalR"}, lblPayR{this, "lblPayR"};
  Label Label14{this, "Label14"}, lblSubtotalOT{this, "lblSubtotalOT"}, lblPayOT{this, "lblPayOT"};
  Label Label6{this, "Label6"}, lblSubTotal{this, "lblSubTotal"}, lblPay{this, "lblPay"};
  Label Label13{this, "Label13"};
  TextBox txtTip{this, "txtTip"};
  CommandButton cmdGross{this, "cmdGross"};
  Label lblGross{this, "lblGross"}, Label11{this, "Label11"};
  CommandButton cmdIncomeTax{this, "cmdIncomeTax"};
  TextBox txt6{this, "txt6"};
  Label lblTax1{this, "lblTax1"}, lblTax2{this, "lblTax2"}, lblTax3{this, "lblTax3"}, lblTax4{this, "lblTax4"},
      lblTax5{this, "lblTax5"};
  Label lblP1{this, "lblP1"}, lblP2{this, "lblP2"}, lblP3{this, "lblP3"}, lblP4{this, "lblP4"}, lblP5{this, "lblP5"};
  Label Label20{this, "Label20"}, lblFTotal{this, "lblFTotal"};
  CommandButton cmdCalc{this, "cmdCalc"};
  Label lblTotal{this, "lblTotal"}, Label3{this, "Label3"}, Label10{this, "Label10"};
  TextBox txtCheck{this, "txtCheck"};
  Frame Frame3{this, "Frame3"};
  CommandButton cmdPrint{this, "cmdPrint"}, cmdDelete{this, "cmdDelete"}, cmdCancel{this, "cmdCancel"},
      cmdOk{this, "cmdOk"}, cmdExit{this, "cmdExit"};
  // Hidden: buttons other windows press, the number an update starts from.
  CommandButton cmdRefresh{this, "cmdRefresh"}, cmdGo{this, "cmdGo"}, cmdTotal{this, "cmdTotal"};
  Label lblCheck{this, "lblCheck"};
  // The handed-over shifts that need the manager's correction, in words.
  Label lblCorrection{this, "lblCorrection"};

  std::array<Label*, 5> taxNames() { return {&lblTax1, &lblTax2, &lblTax3, &lblTax4, &lblTax5}; }
  std::array<Label*, 5> taxAmounts() { return {&lblP1, &lblP2, &lblP3, &lblP4, &lblP5}; }
  std::array<Label*, 5> fixedNames() { return {&lblFD1, &lblFD2, &lblFD3, &lblFD4, &lblFD5}; }
  std::array<Label*, 5> fixedAmounts() { return {&lblFA1, &lblFA2, &lblFA3, &lblFA4, &lblFA5}; }
  // Save writes a new paycheck; Update (opened from the payroll history)
  // renumbers the one shown. cmdOk's caption shows the mode.
  enum class OkMode { Save, Update };
  void showOkMode(OkMode mode);
  bool updateMode() const { return okMode_ == OkMode::Update; }
  // Opened from the payroll history: the paycheck of that number shown, in
  // Update mode (its OK renumbers it), its tip not to be typed.
  void openToRenumber(const std::string& check);
  // A paycheck loaded or saved here is shown (its figures as stored).
  bool showsSavedPaycheck() const { return savedCheck_.has_value(); }

  // The year whose paychecks the summary's year-to-date block sums: the
  // shown paycheck's own year, today's while it is unsaved.
  long long summaryYear() const;

  // The paycheck's figures: hours in hundredths, money in cents. Every
  // computation reads these; the labels only show them.
  struct Figures {
    long long hours = 0, hoursR = 0, hoursOT = 0;
    double rate = 0;
    long long payR = 0, payOT = 0, pay = 0, gross = 0;
    std::array<long long, 5> taxes{}, fixed{};
    long long fixedTotal = 0, net = 0;
  };
  const Figures& figures() const { return figures_; }

  // The paycheck shown: its employee, period and pay type, the employee's
  // taxes and fixed deductions by name, and the hours and amounts as the
  // labels show them (as handed over, worked out here or stored). The labels
  // are drawn from it; every handler, Save and Print read it, never a label.
  // Before any hand-over it is the design's: no one, every amount "0".
  struct Paycheck {
    std::optional<std::int64_t> empId;  // none: a stored paycheck without one
    std::string name, start, end, payType, rate, dependants, status;
    std::array<std::string, 5> taxNames, fixedNames;
    std::string hoursR = "0", hoursOT = "0", hours = "0", payR = "0", payOT = "0", pay = "0", gross = "0",
                fixedTotal = "0", net = "0";
    std::array<std::string, 5> taxes{"0", "0", "0", "0", "0"}, fixed{"0", "0", "0", "0", "0"};
  };
  const Paycheck& paycheck() const { return paycheck_; }
  // The income-tax calculator's OK: its amount (none: never calculated,
  // "0") into the income-tax box, and the net worked out again.
  void takeIncomeTax(std::optional<long long> cents);

  void cmdRefresh_Click();
  void cmdGross_Click();
  void cmdTotal_Click();
  void cmdIncomeTax_Click();
  void cmdCalc_Click();
  void cmdOk_Click();
  void cmdDelete_Click();
  void cmdGo_Click();
  void Label10_Click();
  void cmdPrint_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // What the time card handed over when Refresh ran.
  struct Handover {
    std::int64_t empId = 0;
    std::string name;
    std::vector<std::int64_t> clockIds;
    std::vector<ShiftAsRead> shifts;  // as the time card read them
  };

  void layoutControls();
  bool grossPay();                  // GROSS PAY's work; false on a box that holds no number
  bool typedAmountsInRange();       // the tips and income tax within the money range, else its message
  void showEmployeeTaxes(Database& db, bool withPercent);
  void showTaxes();                 // the five tax amounts from the figures
  // The paycheck kept and its labels drawn from it; draw() paints them from
  // the one kept.
  void showPaycheck(Paycheck paycheck);
  void draw();
  void totalPay();                  // Calculate Total's work: the net from the figures
  void loadPaycheck();              // Go and the caption click
  void savePaycheck();
  // What Save stores from the figures and the typed tips and income tax,
  // shown in the window; none, after its message, for a net below zero.
  std::optional<PaycheckAmounts> amountsToStore(double tips, double incomeTax);
  // Save's warning of handed-over shifts that still need correction, read
  // afresh: true when there are none or the user pays without them.
  bool paysWithoutCorrections();
  void showCorrection(const std::vector<std::string>& dates);
  void renumberPaycheck();
  // After a refused write: the paycheck of that number read again as it
  // now stands.
  void showAsItStands(const std::string& check);
  // The saved paycheck shown, by its number (none: none shown), and the
  // hidden label drawn from it.
  void setSavedCheck(std::optional<std::string> check);

  std::optional<Handover> handover_;
  Paycheck paycheck_;
  Figures figures_;
  std::array<std::optional<double>, 5> percents_{};  // the employee's, once read
  std::optional<std::string> savedCheck_;             // the saved paycheck shown
  std::optional<PaycheckAsRead> savedRead_;           // it as read or stored here, which its Delete stands on
  long long savedYear_ = 0;
  OkMode okMode_ = OkMode::Save;
};

}  // namespace kelvaro
