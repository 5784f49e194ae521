// fraY2Date: design, load, the employee pick, View, Format and the close.
#include "staff/payroll/fraY2Date.h"

#include <algorithm>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/dialog_close.h"
#include "core/place_controls.h"
#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/value/dates.h"
#include "staff/employees/employee_pickers.h"
#include "staff/timecard/timecard_rows.h"

namespace kelvaro {

YearToDateFigures ReadYearToDate(Database& db, const std::string& name, long long year) {
  return {PayrollEmployeeByName(db, name), SumYearToDate(db, name, year)};
}

std::optional<long long> YearOfText(std::string_view text) {
  if (text.size() != 4 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  const std::int64_t year = WholeNumberEntry(text).value_or(0);
  if (year == 0) return std::nullopt;
  return year;
}

std::string YearToDateText(long long cents, const char* zero) { return cents == 0 ? zero : CentsText(cents); }

std::string YearToDateMoney(long long cents, const char* zero) { return MoneyText(Variant(YearToDateText(cents, zero))); }

fraY2Date::fraY2Date() : Form("fraY2Date") {
  setCaption("Year to Date Earnings");
  layoutControls();
  cboEmployee.onClick = [this] { cboEmployee_Click(); };
  cboEmployee.onDropDown = [this] {
    FillEmployeePicker(*app(), cboEmployee, EmployeeNameList::NamesAndIds, "cboEmployee_DropDown");
  };
  cmdView.onClick = [this] { cmdView_Click(); };
  cmdFormat.onClick = [this] { cmdFormat_Click(); };
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
  cmdOk.onClick = [this] { unload(); };
}

void fraY2Date::layoutControls() {
  move(0, 0, 8925 + 120, 6465 + 510);
  PlaceControls(nullptr, 0,
                {{&Label1, 480, 120, 2295, 255},
                 {&cboEmployee, 480, 360, 4215, 315},
                 {&Label2, 4680, 360, 1215, 255},
                 {&txtYear, 6000, 360, 975, 285},
                 {&cmdView, 7080, 330, 1095, 315},
                 {&cmdFormat, 3840, 120, 855, 255},
                 {&Frame1, 120, 720, 8655, 4575},
                 {&Label7, 240, 5400, 8415, 255},
                 {&Shape1, 120, 5640, 8655, 735},
                 {&cmdPrint, 1200, 5760, 1455, 495},
                 {&cmdOk, 6480, 5760, 1335, 495}});
  PlaceControls(&Frame1, 0,
                {{&Label13, 1080, 240, 1335, 255},  {&lblName, 2520, 240, 5175, 255},
                 {&Label5, 1200, 720, 1215, 255},   {&lblStatus, 2520, 720, 1695, 255},
                 {&Label6, 4560, 720, 1335, 255},   {&lblDep, 6000, 720, 1215, 255},
                 {&Label11, 720, 1200, 1695, 255},  {&lblAmountR, 2520, 1200, 1695, 255},
                 {&Label4, 4680, 1200, 1215, 255},  {&lblTip, 6000, 1200, 1695, 255},
                 {&Label12, 720, 1560, 1695, 255},  {&lblAmountOT, 2520, 1560, 1695, 255},
                 {&Label8, 4320, 1560, 1575, 255},  {&lblAmount, 6000, 1560, 1695, 255},
                 {&Label10, 720, 2040, 1935, 225},  {&Label9, 4800, 2040, 3135, 225},
                 {&Label3, 360, 2400, 2535, 255},   {&lblP6, 3000, 2400, 1215, 255},
                 {&lblFD1, 4560, 2400, 2655, 255},  {&lblFA1, 7320, 2400, 975, 255},
                 {&lblTax1, 240, 2760, 2655, 255},  {&lblP1, 3000, 2760, 1215, 255},
                 {&lblFD2, 4560, 2760, 2655, 255},  {&lblFA2, 7320, 2760, 975, 255},
                 {&lblTax2, 240, 3120, 2655, 255},  {&lblP2, 3000, 3120, 1215, 255},
                 {&lblFD3, 4560, 3120, 2655, 255},  {&lblFA3, 7320, 3120, 975, 255},
                 {&lblTax3, 240, 3480, 2655, 255},  {&lblP3, 3000, 3480, 1215, 255},
                 {&lblFD4, 4560, 3480, 2655, 255},  {&lblFA4, 7320, 3480, 975, 255},
                 {&lblTax4, 240, 3840, 2655, 255},  {&lblP4, 3000, 3840, 1215, 255},
                 {&lblFD5, 4560, 3840, 2655, 255},  {&lblFA5, 7320, 3840, 975, 255},
                 {&lblTax5, 240, 4200, 2655, 255},  {&lblP5, 3000, 4200, 1215, 255}});
  Line3.setContainer(&Frame1);
  Line3.setPoints(120, 1080, 8400, 1080);
  Line1.setContainer(&Frame1);
  Line1.setPoints(120, 2280, 8400, 2280);
  Line2.setContainer(&Frame1);
  Line2.setPoints(4440, 2280, 4440, 4440);
  const struct {
    Label* label;
    const char* caption;
  } captions[] = {{&Label1, "Select Employee"},     {&Label2, "Year (####)"},
                  {&Label13, "Employee :"},         {&Label5, "Status :"},
                  {&Label6, "Allowances :"},        {&Label11, "Regular Earnings :"},
                  {&Label4, "Gross  Tips :"},       {&Label12, "Overtime Earnings :"},
                  {&Label8, " Gross Earnings :"},   {&Label10, "Taxes / Deductions"},
                  {&Label9, "Fixed Deductions"},    {&Label3, "Income Tax Withheld"},
                  {&Label7, "NOTE : Tips are included in ; 'Year to Date Earnings'."}};
  for (const auto& c : captions) c.label->setCaption(c.caption);
  for (Label* right : {&Label2, &Label13, &Label5, &Label6, &Label11, &Label4, &Label12, &Label8, &Label3, &lblTax1,
                       &lblTax2, &lblTax3, &lblTax4, &lblTax5, &lblFD1, &lblFD2, &lblFD3, &lblFD4, &lblFD5})
    right->setAlignment(1);
  Label7.setAlignment(2);
  const Color blue = Color::fromRgb(0, 0, 192);
  for (Label* l : {&lblName, &lblStatus, &Label6, &lblDep, &Label8, &lblAmount, &Label3, &lblP6}) l->setForeColor(blue);
  for (Label* l : {&Label2, &Label13, &Label5, &Label6, &Label3, &lblName, &lblStatus, &lblDep, &lblAmountR,
                   &lblAmountOT, &lblTip, &lblAmount, &lblP6, &lblP1, &lblP2, &lblP3, &lblP4, &lblP5, &lblFA1,
                   &lblFA2, &lblFA3, &lblFA4, &lblFA5}) {
    l->setFontSize(9.75);
    l->setFontBold(l != &Label2);
  }
  for (Label* l : {&Label11, &Label4, &Label12, &Label8}) l->setFontBold(true);
  for (Label* regular : {&lblTax1, &lblTax2, &lblTax3, &lblTax4, &lblTax5, &lblFD1, &lblFD2, &lblFD3, &lblFD4, &lblFD5})
    regular->setFontSize(9.75);
  txtYear.setFontSize(9.75);
  cmdView.setCaption("View");
  cmdView.setFontSize(9.75);
  cmdView.setFontBold(true);
  cmdFormat.setCaption("Format");
  cmdFormat.setVisible(false);
  for (const auto& [button, words] : {std::pair{&cmdPrint, "Print"}, std::pair{&cmdOk, "OK"}}) {
    button->setStyle(1);
    button->setCaption(words);
    button->setBackColor(colors::kWhite);
  }
  int tab = 0;
  for (Control* c : std::initializer_list<Control*>{&cboEmployee, &txtYear, &cmdView, &cmdOk, &cmdPrint})
    c->setTabIndex(tab++);
}

void fraY2Date::Form_Load() {
  CentreOnScreen(*this);
  App& a = *app();
  FillEmployeePicker(a, cboEmployee, EmployeeNameList::NamesAndIds, "Form_Load");
  txtYear.setText(std::to_string(Year(DateValue(Variant(a.clock().now())))));
}

void fraY2Date::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

void fraY2Date::blankFigures() {
  shown_.employee.reset();
  for (Label* l : {&lblName, &lblDep, &lblStatus, &lblTax1, &lblTax2, &lblTax3, &lblTax4, &lblTax5, &lblAmount, &lblP1,
                   &lblP2, &lblP3, &lblP4, &lblP5})
    l->setCaption("");
}

void fraY2Date::cboEmployee_Click() {
  blankFigures();
  cmdView_Click();
}

void fraY2Date::cmdView_Click() {
  const std::optional<long long> year = YearOfText(txtYear.text());
  if (!year) return;
  blankFigures();
  lblP6.setCaption("");
  App& a = *app();
  a.guard("cmdView_Click", [&] { showFigures(ReadYearToDate(MainDatabase(a), cboEmployee.text(), *year)); });
}

void fraY2Date::showFigures(YearToDateFigures figures) {
  shown_ = std::move(figures);
  if (shown_.employee) {
    const PayrollEmployee& e = *shown_.employee;
    lblName.setCaption(e.name + " , " + e.empId);
    lblDep.setCaption(e.dependants);
    lblStatus.setCaption(e.status);
    for (std::size_t n = 0; n < 5; ++n) {
      taxNames()[n]->setCaption(e.taxNames[n]);
      fixedNames()[n]->setCaption(e.fixedNames[n]);
    }
  }
  const YearToDateSums& s = shown_.sums;
  lblAmount.setCaption(YearToDateText(s.gross, "0"));
  lblAmountR.setCaption(YearToDateText(s.regular, "0"));
  lblAmountOT.setCaption(YearToDateText(s.overtime, "0"));
  lblTip.setCaption(YearToDateText(s.tips, "0"));
  for (std::size_t n = 0; n < 6; ++n) taxAmounts()[n]->setCaption(YearToDateText(s.taxes[n], ""));
  for (std::size_t n = 0; n < 5; ++n) fixedAmounts()[n]->setCaption(YearToDateText(s.fixed[n], ""));
  cmdFormat_Click();
}

// The gross and the taxes shown as money, from the sums the last view read.
void fraY2Date::cmdFormat_Click() {
  lblAmount.setCaption(YearToDateMoney(shown_.sums.gross, "0"));
  for (std::size_t n = 0; n < 6; ++n) taxAmounts()[n]->setCaption(YearToDateMoney(shown_.sums.taxes[n], ""));
}

}  // namespace kelvaro
