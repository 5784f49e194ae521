// fraPaycheck: the load and the close, Refresh, the totals, Save, Delete and
// the loaders.
#include "staff/payroll/fraPaycheck.h"

#include <utility>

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
#include "staff/timeclock/clock_records.h"

namespace kelvaro {

namespace {

constexpr const char* kNotFound = "Paycheck Record Not Found !";

// The time card the paycheck is sent from, when it is loaded.
fraSchedule* TimeCard(App& app) { return app.forms().find<fraSchedule>(); }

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
  cmdRefresh_Click();
}

void fraPaycheck::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  App& a = *app();
  enableBeneath();
  RefreshOpenPayrollHistory(a);
  if (fraSchedule* card = TimeCard(a)) card->cmdView_Click();
}

// The time card's hand-over: what its last view listed, with its totals.
void fraPaycheck::cmdRefresh_Click() {
  App& a = *app();
  fraSchedule* card = TimeCard(a);
  if (!card) return;
  const fraSchedule::Listing& listing = card->listing();
  handover_ = Handover{listing.empId, listing.name, listing.ids, listing.shifts};
  Figures& f = figures_;
  f.hoursR = listing.totals.hours.value_or(0);
  f.hoursOT = listing.totals.hoursOT.value_or(0);
  f.hours = f.hoursR + f.hoursOT;
  f.rate = LeadingNumber(listing.rate);
  // What the listing does not name (the employee's row unread) stays as shown.
  Paycheck& p = paycheck_;
  p.empId = listing.empId;
  p.name = listing.name;
  p.start = listing.start;
  p.end = listing.end;
  p.hoursR = TotalText(listing.totals.hours);
  p.hoursOT = TotalText(listing.totals.hoursOT);
  p.hours = NumberToText(Amount(f.hours));
  p.payType = listing.payType;
  p.rate = listing.rate;
  a.guard("cmdRefresh_Click", [&] {
    Database& db = MainDatabase(a);
    showCorrection(ShiftsNeedingCorrection(db, listing.ids));
    const std::optional<PayrollEmployee> e = listing.empId != 0 ? PayrollEmployeeById(db, listing.empId)
                                                                : PayrollEmployeeByName(db, handover_->name);
    if (!e || e->payType == "Hourly") {
      f.payR = listing.totals.pay.value_or(0);
      f.payOT = listing.totals.payOT.value_or(0);
      f.pay = f.payR + f.payOT;
      p.payR = CentsText(f.payR);
      p.payOT = CentsText(f.payOT);
      p.pay = CentsText(f.pay);
    } else {
      f.payR = f.payOT = 0;
      p.payR = p.payOT = "0.00";
      if (!e->pay.isNull() && !e->pay.isEmpty()) {
        f.pay = CentsOf(e->pay.toTextOrEmpty());
        p.pay = MoneyText(e->pay);
      }
    }
    // Tips count only as a money amount; totalPay below refuses any other
    // text naming the box.
    const std::optional<double> tips = TypedNumber(txtTip.text());
    f.gross = f.pay + (tips ? decimal::toCents(*tips) : 0);
    p.gross = CentsText(f.gross);
    percents_.fill(0.0);
    f.fixed.fill(0);
    if (e) {
      p.dependants = e->dependants;
      p.status = e->status;
      for (std::size_t n = 0; n < 5; ++n) {
        p.taxNames[n] = Trim(e->taxNames[n]);
        percents_[n] = EmployeePercent(*e, n);
        p.fixedNames[n] = Trim(e->fixedNames[n]);
        p.fixed[n] = Trim(e->fixedAmounts[n]);
        f.fixed[n] = CentsOf(e->fixedAmounts[n]);
      }
    }
    f.fixedTotal = 0;
    for (long long amount : f.fixed) f.fixedTotal += amount;
    p.fixedTotal = CentsText(f.fixedTotal);
    for (std::size_t n = 0; n < 5; ++n) f.taxes[n] = TaxCents(f.gross, *percents_[n]);
    showTaxes();
    txt6.setText(CentsText(0));
  });
  draw();
  totalPay();
}

void fraPaycheck::showTaxes() {
  for (std::size_t n = 0; n < 5; ++n) paycheck_.taxes[n] = CentsText(figures_.taxes[n]);
  draw();
}

void fraPaycheck::showPaycheck(Paycheck paycheck) {
  paycheck_ = std::move(paycheck);
  draw();
}

void fraPaycheck::draw() {
  const Paycheck& p = paycheck_;
  const std::pair<Label*, const std::string*> shown[] = {
      {&lblName, &p.name},       {&lblStart, &p.start},           {&lblEnd, &p.end},
      {&lblPType, &p.payType},   {&lblRate, &p.rate},             {&lblDep, &p.dependants},
      {&lblStatus, &p.status},   {&lblSubtotalR, &p.hoursR},      {&lblSubtotalOT, &p.hoursOT},
      {&lblSubTotal, &p.hours},  {&lblPayR, &p.payR},             {&lblPayOT, &p.payOT},
      {&lblPay, &p.pay},         {&lblGross, &p.gross},           {&lblFTotal, &p.fixedTotal},
      {&lblTotal, &p.net}};
  for (const auto& [label, text] : shown) label->setCaption(*text);
  lblEmpID.setCaption(p.empId ? std::to_string(*p.empId) : "");
  for (std::size_t n = 0; n < 5; ++n) {
    taxNames()[n]->setCaption(p.taxNames[n]);
    taxAmounts()[n]->setCaption(p.taxes[n]);
    fixedNames()[n]->setCaption(p.fixedNames[n]);
    fixedAmounts()[n]->setCaption(p.fixed[n]);
  }
}

// The handed-over employee's taxes with their percentages, read anew.
void fraPaycheck::showEmployeeTaxes(Database& db, bool withPercent) {
  if (!handover_) return;
  const std::optional<PayrollEmployee> e = handover_->empId != 0 ? PayrollEmployeeById(db, handover_->empId)
                                                                 : PayrollEmployeeByName(db, handover_->name);
  if (!e) return;
  for (std::size_t n = 0; n < 5; ++n) {
    if (withPercent) paycheck_.taxNames[n] = e->taxNames[n] + ", " + e->percents[n] + " %";
    percents_[n] = EmployeePercent(*e, n);
  }
  draw();
}

bool fraPaycheck::grossPay() {
  const std::optional<double> tips = TypedNumber(txtTip.text());
  if (!tips || !TypedNumber(txt6.text())) {
    SayNotANumber(*app());
    return false;
  }
  if (!typedAmountsInRange()) return false;
  Figures& f = figures_;
  f.gross = f.pay + decimal::toCents(*tips);
  paycheck_.gross = CentsText(f.gross);
  draw();
  App& a = *app();
  if (!a.guard("cmdGross_Click", [&] { showEmployeeTaxes(MainDatabase(a), true); })) return false;
  for (std::size_t n = 0; n < 5; ++n) {
    std::string& amount = paycheck_.taxes[n];
    if (percents_[n]) {
      f.taxes[n] = TaxCents(f.gross, *percents_[n]);
      amount = CentsText(f.taxes[n]);
    } else {
      // A tax without a percentage keeps its amount, shown in money form.
      amount = MoneyText(Variant(amount));
    }
  }
  draw();
  totalPay();
  return true;
}

void fraPaycheck::cmdGross_Click() {
  if (!updateMode()) grossPay();
}

// The tips and the income tax typed, each a money amount.
bool fraPaycheck::typedAmountsInRange() {
  return AcceptMoneyEntries(*app(), {{&txtTip, "Tips"},
                                     {&txt6, "Income Tax"}});
}

void fraPaycheck::cmdTotal_Click() { totalPay(); }

void fraPaycheck::totalPay() {
  const std::optional<double> incomeTax = TypedNumber(txt6.text());
  if (!incomeTax) {
    SayNotANumber(*app());
    return;
  }
  if (!typedAmountsInRange()) return;
  Figures& f = figures_;
  f.net = f.gross - decimal::toCents(*incomeTax) - f.fixedTotal;
  for (long long tax : f.taxes) f.net -= tax;
  paycheck_.net = CentsText(f.net);
  draw();
}

void fraPaycheck::takeIncomeTax(std::optional<long long> cents) {
  txt6.setText(cents ? CentsText(*cents) : "0");
  totalPay();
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
  if (paycheck_.name.empty() || txtCheck.text().empty()) return;
  if (updateMode())
    renumberPaycheck();
  else
    savePaycheck();
}

void fraPaycheck::showOkMode(OkMode mode) {
  okMode_ = mode;
  cmdOk.setCaption(mode == OkMode::Update ? "Update" : "Save");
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
  const std::optional<PaycheckAmounts> worked = amountsToStore(*tips, *incomeTax);
  if (!worked) return;
  const PaycheckAmounts& p = *worked;
  Figures& f = figures_;
  if (!paysWithoutCorrections()) return;
  const DateTime today = DateValue(Variant(a.clock().now()));
  const std::string check = txtCheck.text();
  const Paycheck& shown = paycheck_;
  PaycheckRow row = {
      {"Date", Variant(Format(Variant(today), "Short Date"))},
      {"Start", Variant(shown.start)},
      {"End", Variant(shown.end)},
      {"thours", Variant(Amount(f.hours))},
      {"thoursot", Variant(NumberToText(Amount(f.hoursOT)))},
      {"thoursr", Variant(NumberToText(Amount(f.hoursR)))},
      {"PayOT", Variant(NumberToText(Amount(f.payOT)))},
      {"payr", Variant(NumberToText(Amount(f.payR)))},
      {"gross", Variant(Amount(p.gross))},
      {"Amount", Variant(Amount(p.net))},
      {"Check", Variant(check)},
      {"EmpID", shown.empId ? Variant(*shown.empId) : Variant::null()},
      {"Name", Variant(shown.name)},
      {"Month", Variant(static_cast<std::int64_t>(Month(today)))},
      {"Year", Variant(static_cast<std::int64_t>(Year(today)))},
      {"dtype", Variant(shown.payType)},
      {"Rate", Variant(f.rate)},
      {"Dependants", Variant(shown.dependants)},
      {"Status", Variant(shown.status)},
  };
  const char* taxFields[] = {"Tax1", "tax2", "tax3", "tax4", "tax5"};
  for (std::size_t n = 0; n < 5; ++n) row.emplace_back(taxFields[n], Variant(shown.taxNames[n]));
  row.emplace_back("Tips", Variant(Amount(p.tips)));
  for (std::size_t n = 0; n < 5; ++n) row.emplace_back("P" + std::to_string(n + 1), Variant(Amount(p.taxes[n])));
  row.emplace_back("P6", Variant(Amount(p.incomeTax)));
  for (std::size_t n = 0; n < 5; ++n)
    row.emplace_back("fixedd" + std::to_string(n + 1), Variant(shown.fixedNames[n]));
  for (std::size_t n = 0; n < 5; ++n)
    row.emplace_back("fixeda" + std::to_string(n + 1), Variant(NumberToText(Amount(f.fixed[n]))));

  PaycheckWrite outcome = PaycheckWrite::Done;
  PaycheckAsRead stored;
  const bool ran = a.guard("cmdOk_Click", [&] {
    outcome = AddPaycheck(MainDatabase(a), row, check, handover_ ? handover_->empId : 0,
                          handover_ ? handover_->shifts : std::vector<ShiftAsRead>{}, &stored);
  });
  if (!ran) return;
  switch (outcome) {
    case PaycheckWrite::Done:
      setSavedCheck(check);
      savedRead_ = std::move(stored);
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
    case PaycheckWrite::Changed:
      a.dialogs().msgBox("The days worked were changed at another terminal while they were listed: nothing was "
                         "stored. They are shown as they now stand.");
      // The time card lists them again, and this window takes its listing.
      if (fraSchedule* card = TimeCard(a)) card->cmdView_Click();
      cmdRefresh_Click();
      break;
    case PaycheckWrite::NotFound:
      break;
  }
}

std::optional<PaycheckAmounts> fraPaycheck::amountsToStore(double tips, double incomeTax) {
  Figures& f = figures_;
  const PaycheckAmounts p =
      ComputePaycheck(f.pay, decimal::toCents(tips), handover_ ? percents_ : std::array<std::optional<double>, 5>{},
                      f.taxes, decimal::toCents(incomeTax), f.fixedTotal);
  f.gross = p.gross;
  f.taxes = p.taxes;
  f.net = p.net;
  paycheck_.gross = CentsText(p.gross);
  paycheck_.net = CentsText(p.net);
  showTaxes();
  if (p.net < 0) {
    app()->dialogs().msgBox("Paycheck Cannot Be A Negative Amount.");
    return std::nullopt;
  }
  return p;
}

void fraPaycheck::showCorrection(const std::vector<std::string>& dates) {
  lblCorrection.setCaption(CorrectionNote(dates));
  lblCorrection.setVisible(!dates.empty());
}

bool fraPaycheck::paysWithoutCorrections() {
  if (!handover_ || handover_->clockIds.empty()) return true;
  App& a = *app();
  std::vector<std::string> dates;
  if (!a.guard("cmdOk_Click", [&] { dates = ShiftsNeedingCorrection(MainDatabase(a), handover_->clockIds); }))
    return false;
  showCorrection(dates);
  if (dates.empty()) return true;
  return a.dialogs().msgBox(CorrectionWarning(dates), MsgButtons::YesNo, "Shift Needs Correction") == MsgAnswer::Yes;
}

void fraPaycheck::renumberPaycheck() {
  App& a = *app();
  if (!savedCheck_) return;
  const std::string oldCheck = *savedCheck_;
  const std::string newCheck = txtCheck.text();
  if (oldCheck == newCheck) return;
  PaycheckWrite outcome = PaycheckWrite::Done;
  ToldOutcome refused;
  // On a server the renumber's reads go with the step's reading of the settings.
  if (a.dbMain) PrefetchRenumber(*a.dbMain, oldCheck, newCheck);
  const bool ran =
      a.guard("cmdOk_Click", [&] { outcome = RenumberPaycheck(MainDatabase(a), oldCheck, newCheck, refused); });
  if (!ran) return;
  if (a.tellChangedElsewhere(refused)) {
    showAsItStands(oldCheck);
    return;
  }
  switch (outcome) {
    case PaycheckWrite::Done:
      setSavedCheck(newCheck);
      if (savedRead_) savedRead_ = RenumberedAsRead(*savedRead_, newCheck);
      break;
    case PaycheckWrite::Duplicate:
      a.dialogs().msgBox("Duplicate Check numbers are not allowed, please add a new check number.");
      txtCheck.setText("");
      break;
    case PaycheckWrite::NotFound:
    case PaycheckWrite::AlreadyPaid:
    case PaycheckWrite::Changed:  // a renumber stands on no shift read
      a.dialogs().msgBox(kNotFound);
      break;
  }
}

void fraPaycheck::cmdDelete_Click() {
  if (paycheck_.name.empty() || !savedCheck_ || !savedRead_) return;
  App& a = *app();
  if (a.dialogs().msgBox("Are you sure you want to delete this Paycheck ?", MsgButtons::YesNo, "Deleting Paycheck") !=
      MsgAnswer::Yes)
    return;
  WriteOutcome deleted = WriteOutcome::Stored;
  const bool ran = a.guard("cmdDelete_Click", [&] { deleted = DeletePaycheck(MainDatabase(a), *savedRead_); });
  if (!ran) return;
  if (deleted == WriteOutcome::Stored) {
    unload();
    return;
  }
  a.dialogs().msgBox("This paycheck was changed at another terminal while it was shown: nothing was stored. It is "
                     "shown as it now stands.");
  showAsItStands(*savedCheck_);
}

// Shown again by its number as it now stands; gone or renumbered, Delete has
// nothing to stand on.
void fraPaycheck::showAsItStands(const std::string& check) {
  txtCheck.setText(check);
  setSavedCheck(std::nullopt);
  savedRead_.reset();
  loadPaycheck();
}

void fraPaycheck::setSavedCheck(std::optional<std::string> check) {
  lblCheck.setCaption(check.value_or(""));
  savedCheck_ = std::move(check);
}

void fraPaycheck::openToRenumber(const std::string& check) {
  txtCheck.setText(check);
  loadPaycheck();
  showOkMode(OkMode::Update);
  txtTip.setEnabled(false);
}

void fraPaycheck::cmdGo_Click() { loadPaycheck(); }

void fraPaycheck::Label10_Click() { loadPaycheck(); }

void fraPaycheck::loadPaycheck() {
  App& a = *app();
  std::optional<PaycheckAsRead> row;
  const bool ran = a.guard("cmdGo_Click", [&] { row = FindPaycheck(MainDatabase(a), txtCheck.text()); });
  if (!ran) return;
  if (!row) {
    a.dialogs().msgBox(kNotFound);
    return;
  }
  const auto& r = row->row.asRead().fields;
  auto text = [&](int i) { return r[static_cast<std::size_t>(i)].toTextOrEmpty(); };
  auto money = [&](int i) { return MoneyText(r[static_cast<std::size_t>(i)]); };
  // The stored figures as the labels show them: money in "####.00", the
  // taxes and deductions as stored.
  auto cents = [&](int i) { return CentsOf(money(i)); };
  Paycheck p;
  if (!text(1).empty()) p.empId = static_cast<std::int64_t>(LeadingNumber(text(1)));
  p.name = text(0);
  p.start = text(2);
  p.end = text(3);
  Figures& f = figures_;
  p.hours = money(4);
  f.hours = cents(4);
  p.payType = text(5);
  p.rate = money(6);
  f.rate = LeadingNumber(p.rate);
  p.net = money(7);
  f.net = cents(7);
  p.dependants = text(8);
  p.status = text(9);
  f.fixedTotal = 0;
  for (std::size_t n = 0; n < 5; ++n) {
    const int i = static_cast<int>(n);
    p.taxNames[n] = text(10 + i);
    p.taxes[n] = text(15 + i);
    f.taxes[n] = CentsOf(text(15 + i));
    p.fixedNames[n] = text(20 + i);
    p.fixed[n] = text(25 + i);
    f.fixed[n] = CentsOf(text(25 + i));
    f.fixedTotal += f.fixed[n];
  }
  p.fixedTotal = CentsText(f.fixedTotal);
  txt6.setText(text(30));
  txtTip.setText(money(31));
  f.gross = cents(32);
  p.gross = money(32);
  f.pay = f.gross - cents(31);
  p.pay = NumberToText(Amount(f.pay));
  f.payR = cents(33);
  p.payR = money(33);
  f.payOT = cents(34);
  p.payOT = money(34);
  f.hoursR = cents(35);
  p.hoursR = money(35);
  f.hoursOT = cents(36);
  p.hoursOT = money(36);
  showPaycheck(std::move(p));
  setSavedCheck(txtCheck.text());
  savedYear_ = static_cast<long long>(LeadingNumber(text(37)));
  savedRead_ = std::move(*row);
  handover_.reset();
  showCorrection({});
  percents_.fill(std::nullopt);
}

}  // namespace kelvaro
