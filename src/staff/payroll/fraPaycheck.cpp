// fraPaycheck: the load and the close, Refresh, the totals, Save, Delete and
// the loaders.
#include "staff/payroll/fraPaycheck.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/value/decimal.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "staff/payroll/paycheck_figures.h"
#include "staff/payroll/paycheck_records.h"
#include "staff/labour/payroll_grid.h"
#include "staff/timecard/fraSchedule.h"
#include "staff/timecard/timecard_rows.h"

namespace kelvaro {

namespace {

constexpr const char* kTimeCardCaption = "View / Adjust Time Card";
constexpr const char* kNotFound = "Paycheck Record Not Found !";

// The time card when it is loaded under its caption.
fraSchedule* TimeCard(App& app) {
  auto* card = app.forms().find<fraSchedule>();
  return card && card->caption() == kTimeCardCaption ? card : nullptr;
}

double Amount(long long cents) { return static_cast<double>(cents) / 100.0; }

}  // namespace

void SayNotANumber(App& app) {
  app.dialogs().msgBox("Please Enter A Number In The Box(es) And Try Again", MsgButtons::OK, "Invald Data Type!");
}

long long fraPaycheck::summaryYear() const {
  return savedCheck_ ? savedYear_ : Year(DateValue(Variant(app()->clock().now())));
}

void fraPaycheck::Form_Load() {
  CentreOnScreen(*this);
  App& a = *app();
  a.guard("Form_Load", [&] { txtCheck.setText(NextCheckNumber(MainDatabase(a))); });
  cmdRefresh.press();
}

void fraPaycheck::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  App& a = *app();
  enableBeneath();
  RefreshOpenPayrollHistory(a);
  if (fraSchedule* card = TimeCard(a)) card->cmdView.press();
}

// The time card's hand-over: what its last view listed, with the totals it shows.
void fraPaycheck::cmdRefresh_Click() {
  App& a = *app();
  fraSchedule* card = TimeCard(a);
  if (!card) return;
  const fraSchedule::Listing& listing = card->listing();
  handover_ = Handover{listing.empId, card->lblEmployee.caption(), listing.ids};
  lblName.setCaption(card->lblEmployee.caption());
  lblEmpID.setCaption(card->lblEmpID.caption());
  lblStart.setCaption(listing.start.empty() ? card->lblStart.caption() : listing.start);
  lblEnd.setCaption(listing.end.empty() ? card->lblEnd.caption() : listing.end);
  lblSubtotalR.setCaption(card->lblTHours.caption());
  lblSubtotalOT.setCaption(card->lblTHoursOT.caption());
  lblSubTotal.setCaption(NumberToText(Amount(CentsOf(lblSubtotalOT.caption()) + CentsOf(lblSubtotalR.caption()))));
  lblPType.setCaption(card->lblPType.caption());
  lblRate.setCaption(card->lblRate.caption());
  a.guard("cmdRefresh_Click", [&] {
    Database& db = MainDatabase(a);
    const std::optional<PayrollEmployee> e = listing.empId != 0 ? PayrollEmployeeById(db, listing.empId)
                                                                : PayrollEmployeeByName(db, handover_->name);
    if (!e || e->payType == "Hourly") {
      lblPayR.setCaption(MoneyText(Variant(card->lblTPay.caption())));
      lblPayOT.setCaption(MoneyText(Variant(card->lblTPayOT.caption())));
      lblPay.setCaption(CentsText(CentsOf(lblPayR.caption()) + CentsOf(lblPayOT.caption())));
    } else {
      lblPayR.setCaption("0.00");
      lblPayOT.setCaption("0.00");
      if (!e->pay.isNull() && !e->pay.isEmpty()) lblPay.setCaption(MoneyText(e->pay));
    }
    lblGross.setCaption(CentsText(CentsOf(lblPay.caption()) + CentsOf(txtTip.text())));
    percents_.fill(0.0);
    if (e) {
      lblDep.setCaption(e->dependants);
      lblStatus.setCaption(e->status);
      long long fixed = 0;
      for (std::size_t n = 0; n < 5; ++n) {
        taxNames()[n]->setCaption(Trim(e->taxNames[n]));
        percents_[n] = LeadingNumber(e->percents[n]);
        fixedNames()[n]->setCaption(Trim(e->fixedNames[n]));
        fixedAmounts()[n]->setCaption(Trim(e->fixedAmounts[n]));
        fixed += CentsOf(e->fixedAmounts[n]);
      }
      lblFTotal.setCaption(CentsText(fixed));
    } else {
      lblFTotal.setCaption(CentsText(0));
    }
    for (std::size_t n = 0; n < 5; ++n)
      taxAmounts()[n]->setCaption(CentsText(TaxCents(CentsOf(lblGross.caption()), *percents_[n])));
    txt6.setText(CentsText(0));
  });
  cmdTotal.press();
}

// The handed-over employee's taxes with their percentages, read anew.
void fraPaycheck::showEmployeeTaxes(Database& db, bool withPercent) {
  if (!handover_) return;
  const std::optional<PayrollEmployee> e = handover_->empId != 0 ? PayrollEmployeeById(db, handover_->empId)
                                                                 : PayrollEmployeeByName(db, handover_->name);
  if (!e) return;
  for (std::size_t n = 0; n < 5; ++n) {
    if (withPercent) taxNames()[n]->setCaption(e->taxNames[n] + ", " + e->percents[n] + " %");
    percents_[n] = LeadingNumber(e->percents[n]);
  }
}

bool fraPaycheck::grossPay() {
  const std::optional<double> tips = TypedNumber(txtTip.text());
  if (!tips || !TypedNumber(txt6.text())) {
    SayNotANumber(*app());
    return false;
  }
  if (!typedAmountsInRange()) return false;
  const long long gross = CentsOf(lblPay.caption()) + decimal::toCents(*tips);
  lblGross.setCaption(CentsText(gross));
  App& a = *app();
  a.guard("cmdGross_Click", [&] { showEmployeeTaxes(MainDatabase(a), true); });
  for (std::size_t n = 0; n < 5; ++n) {
    Label& amount = *taxAmounts()[n];
    amount.setCaption(percents_[n] ? CentsText(TaxCents(gross, *percents_[n])) : MoneyText(Variant(amount.caption())));
  }
  cmdTotal.press();
  return true;
}

void fraPaycheck::cmdGross_Click() {
  if (!updateMode()) grossPay();
}

// The tips and the income tax typed, each a money amount.
bool fraPaycheck::typedAmountsInRange() {
  return AcceptMoneyEntries(*app(), {{&txtTip, "Tips", MoneySign::NotNegative, EntryText::WholeNumber},
                                     {&txt6, "Income Tax", MoneySign::NotNegative, EntryText::WholeNumber}});
}

void fraPaycheck::cmdTotal_Click() {
  const std::optional<double> incomeTax = TypedNumber(txt6.text());
  if (!incomeTax) {
    SayNotANumber(*app());
    return;
  }
  if (!typedAmountsInRange()) return;
  long long net = CentsOf(lblGross.caption()) - decimal::toCents(*incomeTax) - CentsOf(lblFTotal.caption());
  for (Label* amount : taxAmounts()) net -= CentsOf(amount->caption());
  lblTotal.setCaption(CentsText(net));
}

void fraPaycheck::cmdIncomeTax_Click() {
  if (updateMode() || !grossPay()) return;
  Form* calculator = app()->forms().get("fraIncometax");
  if (!calculator) return;
  calculator->show();
  disableUnder(*calculator);
}

void fraPaycheck::cmdCalc_Click() {
  if (!updateMode() && grossPay()) txtCheck.setFocus();
}

void fraPaycheck::cmdOk_Click() {
  if (lblName.caption().empty() || txtCheck.text().empty()) return;
  if (updateMode()) {
    renumberPaycheck();
  } else if (cmdOk.caption() == "Save") {
    savePaycheck();
  }
}

void fraPaycheck::savePaycheck() {
  App& a = *app();
  const std::optional<double> tips = TypedNumber(txtTip.text());
  const std::optional<double> incomeTax = TypedNumber(txt6.text());
  if (!tips || !incomeTax) {
    SayNotANumber(a);
    return;
  }
  if (!typedAmountsInRange()) return;
  std::array<long long, 5> shown{};
  for (std::size_t n = 0; n < 5; ++n) shown[n] = CentsOf(taxAmounts()[n]->caption());
  const PaycheckAmounts p =
      ComputePaycheck(CentsOf(lblPay.caption()), decimal::toCents(*tips),
                      handover_ ? percents_ : std::array<std::optional<double>, 5>{}, shown,
                      decimal::toCents(*incomeTax), CentsOf(lblFTotal.caption()));
  lblGross.setCaption(CentsText(p.gross));
  for (std::size_t n = 0; n < 5; ++n) taxAmounts()[n]->setCaption(CentsText(p.taxes[n]));
  lblTotal.setCaption(CentsText(p.net));
  if (p.net < 0) {
    a.dialogs().msgBox("Paycheck Cannot Be A Negative Amount.");
    return;
  }
  const DateTime today = DateValue(Variant(a.clock().now()));
  const std::string check = txtCheck.text();
  PaycheckRow row = {
      {"Date", Variant(Format(Variant(today), "Short Date"))},
      {"Start", Variant(lblStart.caption())},
      {"End", Variant(lblEnd.caption())},
      {"thours", Variant(LeadingNumber(lblSubTotal.caption()))},
      {"thoursot", Variant(NumberToText(LeadingNumber(lblSubtotalOT.caption())))},
      {"thoursr", Variant(NumberToText(LeadingNumber(lblSubtotalR.caption())))},
      {"PayOT", Variant(NumberToText(Amount(CentsOf(lblPayOT.caption()))))},
      {"payr", Variant(NumberToText(Amount(CentsOf(lblPayR.caption()))))},
      {"gross", Variant(Amount(p.gross))},
      {"Amount", Variant(Amount(p.net))},
      {"Check", Variant(check)},
      {"EmpID", lblEmpID.caption().empty() ? Variant::null()
                                           : Variant(static_cast<std::int64_t>(LeadingNumber(lblEmpID.caption())))},
      {"Name", Variant(lblName.caption())},
      {"Month", Variant(static_cast<std::int64_t>(Month(today)))},
      {"Year", Variant(static_cast<std::int64_t>(Year(today)))},
      {"dtype", Variant(lblPType.caption())},
      {"Rate", Variant(LeadingNumber(lblRate.caption()))},
      {"Dependants", Variant(lblDep.caption())},
      {"Status", Variant(lblStatus.caption())},
  };
  const char* taxFields[] = {"Tax1", "tax2", "tax3", "tax4", "tax5"};
  for (std::size_t n = 0; n < 5; ++n) row.emplace_back(taxFields[n], Variant(taxNames()[n]->caption()));
  row.emplace_back("Tips", Variant(Amount(p.tips)));
  for (std::size_t n = 0; n < 5; ++n) row.emplace_back("P" + std::to_string(n + 1), Variant(Amount(p.taxes[n])));
  row.emplace_back("P6", Variant(Amount(p.incomeTax)));
  for (std::size_t n = 0; n < 5; ++n)
    row.emplace_back("fixedd" + std::to_string(n + 1), Variant(fixedNames()[n]->caption()));
  for (std::size_t n = 0; n < 5; ++n)
    row.emplace_back("fixeda" + std::to_string(n + 1),
                     Variant(NumberToText(LeadingNumber(fixedAmounts()[n]->caption()))));

  PaycheckWrite outcome = PaycheckWrite::Done;
  const bool ran = a.guard("cmdOk_Click", [&] {
    outcome = AddPaycheck(MainDatabase(a), row, check, handover_ ? handover_->empId : 0,
                          handover_ ? handover_->clockIds : std::vector<std::int64_t>{});
  });
  if (!ran) return;
  switch (outcome) {
    case PaycheckWrite::Done:
      savedCheck_ = check;
      savedYear_ = Year(today);
      a.dialogs().msgBox("Paycheck Record Has Been Saved.");
      break;
    case PaycheckWrite::Duplicate:
      a.dialogs().msgBox("Duplicate Check numbers are not allowed, please add a new check number.");
      txtCheck.setText("");
      break;
    case PaycheckWrite::AlreadyPaid:
      a.dialogs().msgBox(
          "One or more days worked has already been paid, please remove paid days from the list and try again.");
      break;
    case PaycheckWrite::NotFound:
      break;
  }
}

void fraPaycheck::renumberPaycheck() {
  App& a = *app();
  const std::string oldCheck = lblCheck.caption();
  const std::string newCheck = txtCheck.text();
  if (oldCheck == newCheck) return;
  PaycheckWrite outcome = PaycheckWrite::Done;
  const bool ran =
      a.guard("cmdOk_Click", [&] { outcome = RenumberPaycheck(MainDatabase(a), oldCheck, newCheck); });
  if (!ran) return;
  switch (outcome) {
    case PaycheckWrite::Done:
      lblCheck.setCaption(newCheck);
      savedCheck_ = newCheck;
      break;
    case PaycheckWrite::Duplicate:
      a.dialogs().msgBox("Duplicate Check numbers are not allowed, please add a new check number.");
      txtCheck.setText("");
      break;
    case PaycheckWrite::NotFound:
    case PaycheckWrite::AlreadyPaid:
      a.dialogs().msgBox(kNotFound);
      break;
  }
}

void fraPaycheck::cmdDelete_Click() {
  if (lblName.caption().empty() || !savedCheck_) return;
  App& a = *app();
  if (a.dialogs().msgBox("Are you sure you want to delete this Paycheck ?", MsgButtons::YesNo, "Deleting Paycheck") !=
      MsgAnswer::Yes)
    return;
  const bool ran = a.guard("cmdDelete_Click", [&] { DeletePaycheck(MainDatabase(a), *savedCheck_); });
  if (ran) unload();
}

void fraPaycheck::cmdGo_Click() { loadPaycheck(); }

void fraPaycheck::Label10_Click() { loadPaycheck(); }

void fraPaycheck::loadPaycheck() {
  App& a = *app();
  std::optional<std::vector<Variant>> row;
  const bool ran = a.guard("cmdGo_Click", [&] { row = FindPaycheck(MainDatabase(a), txtCheck.text()); });
  if (!ran) return;
  if (!row) {
    a.dialogs().msgBox(kNotFound);
    return;
  }
  const std::vector<Variant>& r = *row;
  auto text = [&](int i) { return r[static_cast<std::size_t>(i)].toTextOrEmpty(); };
  auto money = [&](int i) { return MoneyText(r[static_cast<std::size_t>(i)]); };
  lblName.setCaption(text(0));
  lblEmpID.setCaption(text(1));
  lblStart.setCaption(text(2));
  lblEnd.setCaption(text(3));
  lblSubTotal.setCaption(money(4));
  lblPType.setCaption(text(5));
  lblRate.setCaption(money(6));
  lblTotal.setCaption(money(7));
  lblDep.setCaption(text(8));
  lblStatus.setCaption(text(9));
  long long fixed = 0;
  for (int n = 0; n < 5; ++n) {
    taxNames()[static_cast<std::size_t>(n)]->setCaption(text(10 + n));
    taxAmounts()[static_cast<std::size_t>(n)]->setCaption(text(15 + n));
    fixedNames()[static_cast<std::size_t>(n)]->setCaption(text(20 + n));
    fixedAmounts()[static_cast<std::size_t>(n)]->setCaption(text(25 + n));
    fixed += CentsOf(text(25 + n));
  }
  lblFTotal.setCaption(CentsText(fixed));
  txt6.setText(text(30));
  txtTip.setText(money(31));
  lblGross.setCaption(money(32));
  lblPay.setCaption(NumberToText(Amount(CentsOf(lblGross.caption()) - CentsOf(txtTip.text()))));
  lblPayR.setCaption(money(33));
  lblPayOT.setCaption(money(34));
  lblSubtotalR.setCaption(money(35));
  lblSubtotalOT.setCaption(money(36));
  savedCheck_ = txtCheck.text();
  savedYear_ = static_cast<long long>(LeadingNumber(text(37)));
  handover_.reset();
  percents_.fill(std::nullopt);
}

}  // namespace kelvaro
