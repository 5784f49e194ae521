// fraPref: "Save | Close". The printer files first; then the role test, the
// money boxes, the confirmation, the currency test, the cash-drawer, restocking and business
// rows, the password-pair test, the pay-period test and the settings row, each
// test able to stop the save with the window left open.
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

}  // namespace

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
    const bool noOvertime = ticked(Check7);
    // Hours that are no plain number from 1 to 744 (a month's) get the pay
    // period's own message: half an hour is no pay period.
    const std::optional<double> typedWeek = EntryAmount(txtWeek.text());
    const double week =
        noOvertime ? 100 : (typedWeek && *typedWeek >= 1 && *typedWeek <= kLongestPayPeriod ? *typedWeek : 0);
    SettingsRowsWrite write{cashdrawerFields(*this), {{"Restock", numberText(txtRestocking.text())}},
                            businessFields(*this), [&](const Variant& lowerStored, const Variant& upperStored) {
                              const PairState upper = pairState(upperStored), lower = pairState(lowerStored);
                              if (upper == PairState::Set && lower == PairState::Unset) outcome = Outcome::LowerUnset;
                              else if (upper == PairState::Unset && lower == PairState::Set) outcome = Outcome::UpperUnset;
                              else if (week <= 0) outcome = Outcome::NoWeek;
                              else outcome = Outcome::Written;
                              if (outcome != Outcome::Written) return std::optional<SettingsFields>();
                              FieldValues fields{{"week", week}};
                              for (auto& f : statusFields(*this)) fields.push_back(std::move(f));
                              return std::optional<SettingsFields>(std::move(fields));
                            },
                            // The settings and the business type read again after it, with its commit.
                            [](Database& db) {
                              PrefetchSettingsRead(db);
                              PrefetchBusinessType(db);
                            }};
    if (!a.guard("Command1_Click", [&] { WriteSettingsRows(MainDatabase(a), write); })) return;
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
