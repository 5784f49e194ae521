// The paycheck summary (fraPaycheck's Print, with the year-to-date block of
// the paycheck's year) and the year-to-date page (fraY2Date's Print).
#include <array>

#include "core/database/open_database.h"
#include "core/printer_check.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/text.h"
#include "staff/payroll/fraPaycheck.h"
#include "staff/payroll/fraY2Date.h"
#include "staff/payroll/paycheck_figures.h"
#include "staff/timecard/timecard_rows.h"

namespace kelvaro {

namespace {

const std::string kRule = "  " + std::string(70, '-');

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A tax or deduction line: only for an amount above zero.
void PrintPositive(Printer& p, int indent, const std::string& name, const std::string& amount,
                   const std::string& symbol) {
  if (LeadingNumber(amount) > 0) p.print({Blanks(indent) + name + AmountText(symbol, amount)});
}

// "Year to Date Earnings And Taxes": the paycheck's year, read as the year
// window's View reads it.
void PrintYearToDateBlock(Printer& p, const YearToDateFigures& f, const std::string& symbol) {
  p.print();
  p.setFontSize(12);
  p.setFontBold(true);
  p.print({Blanks(18) + "Year to Date Earnings And Taxes"});
  p.setFontBold(false);
  p.print({Blanks(18) + "Earnings - " + AmountText(symbol, CentsText(f.sums.gross))});
  PrintPositive(p, 18, "Income Tax Withheld - ", YearToDateText(f.sums.taxes[5], ""), symbol);
  for (std::size_t n = 0; n < 5; ++n)
    PrintPositive(p, 18, Trim(f.employee ? f.employee->taxNames[n] : "") + " - ", YearToDateText(f.sums.taxes[n], ""),
                  symbol);
  for (std::size_t n = 0; n < 5; ++n)
    PrintPositive(p, 18, Trim(f.employee ? f.employee->fixedNames[n] : "") + " - ",
                  YearToDateText(f.sums.fixed[n], ""), symbol);
}

}  // namespace

void fraPaycheck::cmdPrint_Click() {
  App& a = *app();
  if (!PrinterInstalled(a)) return;
  ChooseReceiptPrinter(a);
  const Paycheck& shown = paycheck_;
  if (shown.name.empty()) return;
  // The tips and the income tax print as the paycheck stores them: each a
  // money amount, else refused naming its box.
  const std::optional<double> tips = TypedNumber(txtTip.text());
  const std::optional<double> incomeTax = TypedNumber(txt6.text());
  if (!typedAmountsInRange() || !tips || !incomeTax) return;
  // An unsaved paycheck prints what its Save would store, or nothing when
  // Save would refuse it; a saved one shown prints as it is stored.
  std::optional<PaycheckAmounts> toStore;
  if (!showsSavedPaycheck()) {
    toStore = amountsToStore(*tips, *incomeTax);
    if (!toStore) return;
  }
  const auto shownOr = [&](long long PaycheckAmounts::*field, const std::string& text) {
    return toStore ? CentsText((*toStore).*field) : text;
  };
  const std::string net = shownOr(&PaycheckAmounts::net, shown.net);
  const std::string gross = shownOr(&PaycheckAmounts::gross, shown.gross);
  std::array<std::string, 5> taxes;
  for (std::size_t n = 0; n < 5; ++n) taxes[n] = toStore ? CentsText(toStore->taxes[n]) : shown.taxes[n];
  a.guard("cmdPrint_Click", [&] {
    const YearToDateFigures ytd = ReadYearToDate(MainDatabase(a), shown.name, summaryYear());
    const CoreSettings& s = a.state<CoreSettings>();
    const std::string& symbol = s.strCurrencySymbol;
    auto money = [](const std::string& text) { return MoneyText(Variant(LeadingNumber(text))); };
    Printer& p = a.printers().printer();
    p.setOrientation(Orientation::Portrait);
    p.setFontBold(false);
    p.setFontName("Courier New");
    p.setFontSize(16);
    p.print();
    p.print();
    for (const std::string& title : {Trim(s.strBusinessName), std::string("Paycheck Summary")}) {
      p.setFontBold(true);
      p.setFontUnderline(true);
      p.print({Blanks(12) + title});
      p.setFontBold(false);
      p.setFontUnderline(false);
      p.print();
    }
    p.setFontSize(12);
    p.setFontBold(true);
    p.print({Blanks(7) + "    Date: " + Format(Variant(DateValue(Variant(a.clock().now()))), "Short Date")});
    p.print({Blanks(7) + "    Name: " + shown.name});
    p.print({Blanks(7) + "  Amount: " + AmountText(symbol, net)});
    p.print({Blanks(7) + "Check No. " + txtCheck.text()});
    p.setFontBold(false);
    const struct {
      const char* text;
      std::string value;
    } lines[] = {{"", ""},
                 {"      Employee: ", shown.name},
                 {"   Employee ID: ", shown.empId ? std::to_string(*shown.empId) : ""},
                 {"    Pay Period: ", shown.start + "  To  " + shown.end},
                 {"      Pay Type: ", shown.payType},
                 {"      Pay Rate: ", AmountText(symbol, money(shown.rate))},
                 {nullptr, ""},
                 {" Regular Hours: ", shown.hoursR},
                 {"Overtime Hours: ", shown.hoursOT},
                 {"   Regular Pay: ", AmountText(symbol, money(shown.payR))},
                 {"  Overtime Pay: ", AmountText(symbol, money(shown.payOT))},
                 {"    Total Tips: ", AmountText(symbol, MoneyText(Variant(*tips)))},
                 {"     Gross Pay: ", AmountText(symbol, money(gross))},
                 {nullptr, ""},
                 {"        Status: ", shown.status},
                 {"    Allowances: ", shown.dependants},
                 {nullptr, ""}};
    for (const auto& line : lines) {
      if (!line.text) {
        p.print();
      } else if (!*line.text) {
        p.print({kRule});
      } else {
        p.print({Blanks(2) + line.text + line.value});
      }
    }
    p.setFontBold(true);
    p.print({Blanks(18) + "Taxes / Deductions"});
    p.setFontBold(false);
    if (*incomeTax > 0) p.print({Blanks(18) + "Income Tax - " + AmountText(symbol, Trim(txt6.text()))});
    for (std::size_t n = 0; n < 5; ++n)
      PrintPositive(p, 18, Trim(shown.taxNames[n]) + " - ", taxes[n], symbol);
    for (std::size_t n = 0; n < 5; ++n)
      PrintPositive(p, 18, Trim(shown.fixedNames[n]) + " - ", shown.fixed[n], symbol);
    PrintYearToDateBlock(p, ytd, symbol);
    p.print();
    p.setFontSize(12);
    p.print({kRule});
    p.endDoc();
  });
}

void fraY2Date::cmdPrint_Click() {
  App& a = *app();
  if (!PrinterInstalled(a)) return;
  ChooseReceiptPrinter(a);
  if (!shown_.employee) return;
  const PayrollEmployee& e = *shown_.employee;
  const YearToDateSums& sums = shown_.sums;
  a.guard("cmdPrint_Click", [&] {
    if (!AnyEmployee(MainDatabase(a))) return;
    const std::string& symbol = a.state<CoreSettings>().strCurrencySymbol;
    Printer& p = a.printers().printer();
    p.setOrientation(Orientation::Portrait);
    p.setFontBold(false);
    p.setFontName("Courier New");
    p.setFontSize(16);
    for (int i = 0; i < 4; ++i) p.print();
    p.setFontBold(true);
    p.setFontUnderline(true);
    p.print({Blanks(15) + "Year to Date Earninigs"});
    p.setFontBold(false);
    p.setFontUnderline(false);
    p.print();
    p.setFontSize(12);
    p.print({"           Employee : " + e.name + " , " + e.empId});
    p.print({"             Status : " + e.status});
    p.print({"         Allowances : " + e.dependants});
    p.print();
    p.print({"   Regular Earnings : " + AmountText(symbol, YearToDateText(sums.regular, "0"))});
    p.print({"  Overtime Earnings : " + AmountText(symbol, YearToDateText(sums.overtime, "0"))});
    p.print({"         Gross Tips : " + AmountText(symbol, YearToDateText(sums.tips, "0"))});
    p.print({"     Gross Earnings : " + AmountText(symbol, YearToDateMoney(sums.gross, "0"))});
    p.print();
    p.setFontBold(true);
    p.print({Blanks(20) + "Taxes / Deductions"});
    p.setFontBold(false);
    PrintPositive(p, 20, "Income Tax - ", YearToDateMoney(sums.taxes[5], ""), symbol);
    for (std::size_t n = 0; n < 5; ++n)
      PrintPositive(p, 20, e.taxNames[n] + " - ", YearToDateMoney(sums.taxes[n], ""), symbol);
    for (std::size_t n = 0; n < 5; ++n)
      PrintPositive(p, 20, e.fixedNames[n] + " - ", YearToDateText(sums.fixed[n], ""), symbol);
    p.setFontSize(10);
    p.print();
    p.print({"  " + std::string(80, '-')});
    p.endDoc();
  });
}

}  // namespace kelvaro
