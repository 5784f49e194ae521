// fraPref: "Save | Close". The printer files first; then the role test, the
// money boxes, the confirmation, the currency test, the cash-drawer, restocking and business
// rows, the password-pair test, the pay-period test and the settings row, each
// test able to stop the save with the window left open.
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/database/business_type.h"
#include "core/database/open_database.h"
#include "core/database/settings_row.h"
#include "core/money_entry.h"
#include "core/database/settings_files.h"
#include "core/passwords.h"
#include "shell/prefs/fraPref.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {
constexpr double kLongestPayPeriod = 744;
constexpr const char* kPayPeriodRefusal = "Pay Period In Hours must be a number from 1 to 744, such as 40.";

using FieldValues = SettingsFields;

bool ticked(const CheckBox& box) { return box.isChecked(); }
std::string yesNo(const CheckBox& box) { return ticked(box) ? "Yes " : "No "; }
// A box its check took as a plain decimal, stored as its number.
std::string numberText(const std::string& text) { return NumberToText(TypedAmount(text).value_or(0)); }

// A password field of the settings row counts as set unless it holds the
// no-password marker, in whatever form it is stored ("lumbrax" in a new
// database, "LumBrax" as the password dialog writes it).
enum class PairState { Set, Unset, Unknown };
PairState pairState(const Variant& stored) {
  if (stored.isNull() || stored.isEmpty()) return PairState::Unknown;
  return PasswordIsSet(CStr(stored)) ? PairState::Set : PairState::Unset;
}

void writePrinterFiles(fraPref& w) {
  const std::pair<const char*, ComboBox*> files[] = {
      {kMainPrinterFile, &w.cboMain}, {kKitchenPrinterFile, &w.cboKitchen}, {kReceiptPrinterFile, &w.cboReceipt}};
  for (const auto& [file, box] : files) WriteSettingFile(w.app(), file, box->text().empty() ? "Default" : box->text());
}

FieldValues cashdrawerFields(fraPref& w) {
  FieldValues v;
  const char* codes[] = {"C1", "C2", "C3", "C4", "C5"};
  for (std::size_t i = 0; i < 5; ++i) v.emplace_back(codes[i], Trim(w.drawerCodes()[i]->text()));
  v.emplace_back("Areacode", w.txtAreaCode.text());
  v.emplace_back("Mileage", numberText(w.txtMileage.text()));
  v.emplace_back("DCharge", numberText(w.txtDCharge.text()));
  if (w.Option6.value()) v.emplace_back("Charge", "Shipping");
  else if (w.Option7.value()) v.emplace_back("Charge", "Delivery");
  v.emplace_back("StartBank", numberText(w.txtStartBank.text()));
  v.emplace_back("Checkdrawer", ticked(w.chkCashdrawer) ? "Y" : "N");
  return v;
}

FieldValues businessFields(fraPref& w) {
  FieldValues v;
  if (w.optRestaurant.value()) v.emplace_back("Business", "Restaurant");
  else if (w.optRetail.value()) v.emplace_back("Business", "Retail");
  v.emplace_back("Switch", ticked(w.Check8) ? "Yes" : "No");
  return v;
}

// The settings row from currency to RPrinter (week is written before them).
FieldValues statusFields(fraPref& w) {
  FieldValues v{{"currency", w.cboCurrency.text()}, {"salestax", w.txtSalestax.text()},
                {"name", w.txtName.text()},         {"phone", w.txtPhone.text()},
                {"Email", w.txtEmail.text()},       {"fax", w.txtFax.text()},
                {"url", w.txtURL.text()}};
  for (std::size_t i = 0; i < 4; ++i)
    v.emplace_back("Address" + std::to_string(i + 1), w.addressLines()[i]->text());
  v.emplace_back("taxid", w.txtTaxID.text());
  v.emplace_back("InvoiceNote", w.txtInvoiceNote.text());
  static const char* const names[4][5] = {{"tax1", "tax2", "tax3", "tax4", "tax5"},
                                          {"p1", "p2", "p3", "p4", "p5"},
                                          {"FixedD1", "FixedD2", "FixedD3", "FixedD4", "FixedD5"},
                                          {"FixedA1", "FixedA2", "FixedA3", "FixedA4", "FixedA5"}};
  const std::array<std::array<TextBox*, 5>, 4> boxes = {w.taxNames(), w.taxPercents(), w.deductionNames(),
                                                          w.deductionAmounts()};
  for (std::size_t g = 0; g < 4; ++g)
    for (std::size_t i = 0; i < 5; ++i) v.emplace_back(names[g][i], boxes[g][i]->text());
  v.emplace_back("Launch", ticked(w.Check1) ? "Clock " : "Main ");
  v.emplace_back("Startup", yesNo(w.Check2));
  v.emplace_back("NumberPad", yesNo(w.Check3));
  v.emplace_back("RPrinter", yesNo(w.Check4));
  return v;
}

// The pay period's hours as the save takes them: 100 for no overtime, 0 for
// hours that are no plain number from 1 to 744 (a month's): half an hour is
// no pay period.
double payPeriod(fraPref& w) {
  if (ticked(w.Check7)) return 100;
  const std::optional<double> typed = EntryAmount(w.txtWeek.text());
  return typed && *typed >= 1 && *typed <= kLongestPayPeriod ? *typed : 0;
}

bool sameValue(const Variant& a, const Variant& b) {
  return a.isNull() == b.isNull() && a.toTextOrEmpty() == b.toTextOrEmpty();
}

// The fields of `now` that differ from those `shown`.
FieldValues changedFields(const FieldValues& now, const FieldValues& shown) {
  FieldValues changed;
  for (const auto& field : now) {
    bool same = false;
    for (const auto& before : shown)
      if (before.first == field.first) same = sameValue(before.second, field.second);
    if (!same) changed.push_back(field);
  }
  return changed;
}

}  // namespace

std::array<SettingsFields, kSettingsTables> fraPref::boxFields() {
  FieldValues status{{"week", payPeriod(*this)}};
  for (auto& f : statusFields(*this)) status.push_back(std::move(f));
  return {cashdrawerFields(*this), {{"Restock", numberText(txtRestocking.text())}}, businessFields(*this),
          std::move(status)};
}

// The rows changed at another terminal since the window read them: the
// user is told, the window shows them as they now stand.
void fraPref::showChangedElsewhere() {
  App& a = app();
  a.dialogs().msgBox("The preferences were changed at another terminal while they were shown: nothing was stored. "
                     "They are shown as they now stand.",
                     MsgButtons::OK, "Preferences Changed");
  loading_ = true;
  a.guard("showChangedElsewhere", [&] {
    ReloadSettings(a);
    loadRows();
  });
  loading_ = false;
}

void fraPref::Command1_Click() {
  App& a = app();
  // The rows the save reads before its transaction go with the settings' read.
  if (a.dbMain) PrefetchSettingsRowsWrite(*a.dbMain);
  if (!a.guard("Command1_Click", [&] {
        ReloadSettings(a);
        writePrinterFiles(*this);
      }))
    return;
  if (!Option3.value() && !PasswordIsSet(a.state<CoreSettings>().strUpperPassword)) {
    a.dialogs().msgBox("Please Set Upper Level Password");
    Option1.setValue(true);
    Command3.press();
    return;
  }
  if (!AcceptMoneyEntries(a, {{&txtMileage, "Mileage"}, {&txtDCharge, "Delivery Charge"},
                              {&txtStartBank, "Starting Bank"}}))
    return;
  for (TextBox* deduction : deductionAmounts())
    if (!AcceptMoneyEntries(a, {{deduction, "Fixed Deduction"}})) return;
  if (!AcceptPercentEntries(a, {{&txtSalestax, kSalesTaxField}, {&txtRestocking, kRestockingFeeField}})) return;
  for (std::size_t i = 0; i < 5; ++i)
    if (!AcceptPercentEntries(a, {{taxPercents()[i], kTaxPercentFields[i]}})) return;
  const bool confirmed = a.dialogs().msgBox("Are you sure you want to save changes ?", MsgButtons::YesNo,
                                            "Saving Preferences") == MsgAnswer::Yes;
  if (confirmed) {
    if (cboCurrency.text().empty()) {
      a.dialogs().msgBox("Please Enter A Currency Symbol i.e. $");
      cboCurrency.setFocus();
      return;
    }
    // What the save ends with: the settings row written, or one of the tests
    // that stop it after the other three rows were written.
    enum class Outcome { Written, LowerUnset, UpperUnset, NoWeek };
    Outcome outcome = Outcome::Written;
    const double week = payPeriod(*this);
    const std::array<SettingsFields, kSettingsTables> now = boxFields();
    std::array<SettingsFields, kSettingsTables> changed;
    for (std::size_t t = 0; t < kSettingsTables; ++t) changed[t] = changedFields(now[t], shown_[t]);
    const auto at = [](SettingsTable t) { return static_cast<std::size_t>(t); };
    SettingsRowsWrite write{changed[at(SettingsTable::Cashdrawer)], changed[at(SettingsTable::Restock)],
                            changed[at(SettingsTable::Business)],
                            [&](const Variant& lowerStored, const Variant& upperStored) {
                              const PairState upper = pairState(upperStored), lower = pairState(lowerStored);
                              if (upper == PairState::Set && lower == PairState::Unset) outcome = Outcome::LowerUnset;
                              else if (upper == PairState::Unset && lower == PairState::Set) outcome = Outcome::UpperUnset;
                              else if (week <= 0) outcome = Outcome::NoWeek;
                              else outcome = Outcome::Written;
                              if (outcome != Outcome::Written) return std::optional<SettingsFields>();
                              return std::optional<SettingsFields>(changed[at(SettingsTable::Status)]);
                            },
                            // The settings and the business type read again after it, with its commit.
                            [](Database& db) {
                              PrefetchSettingsRead(db);
                              PrefetchBusinessType(db);
                            }};
    WriteOutcome written = WriteOutcome::Stored;
    if (!a.guard("Command1_Click", [&] { written = WriteSettingsRows(MainDatabase(a), asRead_, write); })) return;
    if (written == WriteOutcome::ChangedElsewhere) {
      showChangedElsewhere();
      return;
    }
    // What was stored is what the window read and shows.
    for (std::size_t t = 0; t < kSettingsTables; ++t) {
      if (t == at(SettingsTable::Status) && outcome != Outcome::Written) continue;
      TakeAsRead(asRead_, static_cast<SettingsTable>(t), changed[t]);
      shown_[t] = now[t];
    }
    if (outcome == Outcome::NoWeek) {
      a.dialogs().msgBox(kPayPeriodRefusal);
      txtWeek.setFocus();
      return;
    }
    if (outcome != Outcome::Written) {
      const bool lowerUnset = outcome == Outcome::LowerUnset;
      a.dialogs().msgBox(lowerUnset ? "Both Upper Level Password and Lower Level Password MUST be set, Please Set "
                                      "Lower Level Password."
                                    : "Both Upper Level Password and Lower Level Password MUST be set , Please Set "
                                      "Upper Level Password.");
      (lowerUnset ? Option2 : Option1).setValue(true);
      Command3.press();
      return;
    }
  }
  a.guard("Command1_Click", [&] { ReloadSettings(a); });
  unload();
}

}  // namespace kelvaro
