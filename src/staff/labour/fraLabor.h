// fraLabor: "Labor Cost View". One date's shifts and every open shift with
// hours and labour, the four totals, the day type and a running clock,
// refreshed every 65535 ms. Loaded unseen it is the day's labour calculator
// the listings and the shut-down read (lblTLabor, Print).
#pragma once

#include "core/clock_face.h"
#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraLabor : public Form {
 public:
  fraLabor();
  App& app() const { return *Form::app(); }

  CommandButton cmdDate{this, "cmdDate"};
  Label lblDate{this, "lblDate"};
  Label Label2{this, "Label2"};
  Label lblPaytype{this, "lblPaytype"};
  Label Label3{this, "Label3"};
  Label lblClock{this, "lblClock"};
  Grid flxg{this, "flxg"};
  Label Label1{this, "Label1"};
  Label Label4{this, "Label4"};
  Label lblTHoursOT{this, "lblTHoursOT"};
  Label Label5{this, "Label5"};
  Label lblTHours{this, "lblTHours"};
  Label Label6{this, "Label6"};
  Label lblTLaborOT{this, "lblTLaborOT"};
  Label Label7{this, "Label7"};
  Label lblTLabor{this, "lblTLabor"};
  Shape Shape1{this, "Shape1"};
  CommandButton cmdPrint{this, "cmdPrint"};
  CommandButton cmdRefresh{this, "cmdRefresh"};
  CommandButton cmdOk{this, "cmdOk"};
  CommandButton cmdType{this, "cmdType"};
  Timer tmrClock{this, "tmrClock"};
  Timer tmrClock2{this, "tmrClock2"};

  void cmdType_Click();
  void cmdRefresh_Click();
  void cmdDate_Click();
  void cmdPrint_Click();
  void tmrClock_Timer();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  TimeOfDayLabel clockShown_{lblClock};
};

// The day type of a date text: "Holiday ; " and the name of the last paid
// holiday of tblholiday whose month/day is the date's, else "Regular".
std::string DayTypeOf(class Database& db, const std::string& dateText);

}  // namespace kelvaro
