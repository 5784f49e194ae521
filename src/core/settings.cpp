// The settings variables: where each is copied from, and their binding by name.
#include "core/settings.h"

#include <array>

namespace kelvaro {

namespace {

// One argument supplies both the script name, through #variable, and the member pointer, so the
// two cannot drift apart; renaming a member also renames it for scripts. For example, the
// strSalesTax entry becomes {"strSalesTax", &CoreSettings::strSalesTax, "tblstatus", "salestax",
// SettingForm::Text}. The values are matched to TableSetting by position, and table and field are
// both plain strings, so swapping those two would still compile.
#define KELVARO_SETTING(variable, table, field, form) \
  TableSetting { #variable, &CoreSettings::variable, table, field, SettingForm::form }

// In the order of the copy: a failing field stops it, and the variables
// before it keep their new values.
const std::array kTableSettings = {
    KELVARO_SETTING(strCurrencySymbol, "tblstatus", "currency", Text),
    KELVARO_SETTING(strSalesTax, "tblstatus", "salestax", Text),
    KELVARO_SETTING(strBusinessName, "tblstatus", "name", Text),
    KELVARO_SETTING(strBusinessAddress, "tblstatus", "Address", Text),
    KELVARO_SETTING(strBusinessPhone, "tblstatus", "phone", Text),
    KELVARO_SETTING(strBusinessFax, "tblstatus", "fax", Text),
    KELVARO_SETTING(strAddress1, "tblstatus", "Address1", Text),
    KELVARO_SETTING(strAddress2, "tblstatus", "Address2", Text),
    KELVARO_SETTING(strAddress3, "tblstatus", "Address3", Text),
    KELVARO_SETTING(strAddress4, "tblstatus", "Address4", Text),
    KELVARO_SETTING(strLowerPassword, "tblstatus", "passwd", Text),
    KELVARO_SETTING(strUpperPassword, "tblstatus", "upasswd", Text),
    KELVARO_SETTING(strTaxName1, "tblstatus", "tax1", Text),
    KELVARO_SETTING(strTaxName2, "tblstatus", "tax2", Text),
    KELVARO_SETTING(strTaxName3, "tblstatus", "tax3", Text),
    KELVARO_SETTING(strTaxName4, "tblstatus", "tax4", Text),
    KELVARO_SETTING(strTaxName5, "tblstatus", "tax5", Text),
    KELVARO_SETTING(strTaxPercent1, "tblstatus", "p1", Text),
    KELVARO_SETTING(strTaxPercent2, "tblstatus", "p2", Text),
    KELVARO_SETTING(strTaxPercent3, "tblstatus", "p3", Text),
    KELVARO_SETTING(strTaxPercent4, "tblstatus", "p4", Text),
    KELVARO_SETTING(strTaxPercent5, "tblstatus", "p5", Text),
    KELVARO_SETTING(strFixedDeductionName1, "tblstatus", "FixedD1", Text),
    KELVARO_SETTING(strFixedDeductionName2, "tblstatus", "FixedD2", Text),
    KELVARO_SETTING(strFixedDeductionName3, "tblstatus", "FixedD3", Text),
    KELVARO_SETTING(strFixedDeductionName4, "tblstatus", "FixedD4", Text),
    KELVARO_SETTING(strFixedDeductionName5, "tblstatus", "FixedD5", Text),
    KELVARO_SETTING(strFixedDeductionAmount1, "tblstatus", "FixedA1", Text),
    KELVARO_SETTING(strFixedDeductionAmount2, "tblstatus", "FixedA2", Text),
    KELVARO_SETTING(strFixedDeductionAmount3, "tblstatus", "FixedA3", Text),
    KELVARO_SETTING(strFixedDeductionAmount4, "tblstatus", "FixedA4", Text),
    KELVARO_SETTING(strFixedDeductionAmount5, "tblstatus", "FixedA5", Text),
    KELVARO_SETTING(strAreaCode, "tblCashdrawer", "Areacode", Text),
    KELVARO_SETTING(strStartBank, "tblCashdrawer", "StartBank", Text),
    KELVARO_SETTING(strDeliveryCharge, "tblCashdrawer", "DCharge", Text),
    KELVARO_SETTING(strPayPeriodHours, "tblstatus", "week", Text),
    KELVARO_SETTING(strLaunchWindow, "tblstatus", "Launch", Trimmed),
    KELVARO_SETTING(strStartupPassword, "tblstatus", "Startup", Trimmed),
    KELVARO_SETTING(strNumberPad, "tblstatus", "NumberPad", Trimmed),
    KELVARO_SETTING(strUseReceiptPrinter, "tblstatus", "RPrinter", Trimmed),
    KELVARO_SETTING(strMenuTab1, "tblMenuTab", "Menu1", Text),
    KELVARO_SETTING(strMenuTab2, "tblMenuTab", "Menu2", Text),
    KELVARO_SETTING(strMenuTab3, "tblMenuTab", "Menu3", Text),
    KELVARO_SETTING(strMenuTab4, "tblMenuTab", "Menu4", Text),
    KELVARO_SETTING(strMenuTab5, "tblMenuTab", "Menu5", Text),
    KELVARO_SETTING(strMenuTab6, "tblMenuTab", "Menu6", Text),
    KELVARO_SETTING(strMenuTab7, "tblMenuTab", "Menu7", Text),
    KELVARO_SETTING(strMenuTab8, "tblMenuTab", "Menu8", Text),
    KELVARO_SETTING(strMenuTab9, "tblMenuTab", "Menu9", Text),
    KELVARO_SETTING(strMenuTab10, "tblMenuTab", "Menu10", Text),
    KELVARO_SETTING(strMenuTab11, "tblMenuTab", "Menu11", Text),
    KELVARO_SETTING(strMenuTab12, "tblMenuTab", "Menu12", Text),
    KELVARO_SETTING(strMenuTab13, "tblMenuTab", "Menu13", Text),
    KELVARO_SETTING(strMenuTab14, "tblMenuTab", "Menu14", Text),
    KELVARO_SETTING(strMenuTab15, "tblMenuTab", "Menu15", Text),
    KELVARO_SETTING(strMenuTab16, "tblMenuTab", "Menu16", Text),
    KELVARO_SETTING(strRestockFee, "tblRestock", "Restock", Text),
    KELVARO_SETTING(strDrawerCode1, "tblCashdrawer", "C1", TrimmedNullFails),
    KELVARO_SETTING(strDrawerCode2, "tblCashdrawer", "C2", TrimmedNullFails),
    KELVARO_SETTING(strDrawerCode3, "tblCashdrawer", "C3", TrimmedNullFails),
    KELVARO_SETTING(strDrawerCode4, "tblCashdrawer", "C4", TrimmedNullFails),
    KELVARO_SETTING(strDrawerCode5, "tblCashdrawer", "C5", TrimmedNullFails),
    KELVARO_SETTING(strToppingPriceSml, "tblPizza", "Sml", Text),
    KELVARO_SETTING(strToppingPriceMed, "tblPizza", "Med", Text),
    KELVARO_SETTING(strToppingPriceReg, "tblPizza", "Reg", Text),
    KELVARO_SETTING(strToppingPriceLrg, "tblPizza", "Lrg", Text),
    KELVARO_SETTING(strToppingPriceXlg, "tblPizza", "Xlg", Text),
    KELVARO_SETTING(strHalfToppingPriceSml, "tblPizza", "HSml", Text),
    KELVARO_SETTING(strHalfToppingPriceMed, "tblPizza", "HMed", Text),
    KELVARO_SETTING(strHalfToppingPriceReg, "tblPizza", "HReg", Text),
    KELVARO_SETTING(strHalfToppingPriceLrg, "tblPizza", "HLrg", Text),
    KELVARO_SETTING(strHalfToppingPriceXlg, "tblPizza", "HXlg", Text),
    KELVARO_SETTING(strToppingCostSml, "tblPizza", "SmlC", Text),
    KELVARO_SETTING(strToppingCostMed, "tblPizza", "MedC", Text),
    KELVARO_SETTING(strToppingCostReg, "tblPizza", "RegC", Text),
    KELVARO_SETTING(strToppingCostLrg, "tblPizza", "LrgC", Text),
    KELVARO_SETTING(strToppingCostXlg, "tblPizza", "XlgC", Text),
    KELVARO_SETTING(strHalfToppingCostSml, "tblPizza", "HSmlC", Text),
    KELVARO_SETTING(strHalfToppingCostMed, "tblPizza", "HMedC", Text),
    KELVARO_SETTING(strHalfToppingCostReg, "tblPizza", "HRegC", Text),
    KELVARO_SETTING(strHalfToppingCostLrg, "tblPizza", "HLrgC", Text),
    KELVARO_SETTING(strHalfToppingCostXlg, "tblPizza", "HXlgC", Text),
    KELVARO_SETTING(strCheckDrawer, "tblCashdrawer", "Checkdrawer", YesNo),
    KELVARO_SETTING(strChargeLabel, "tblCashdrawer", "Charge", Text),
    KELVARO_SETTING(strMileage, "tblCashdrawer", "Mileage", Text),
};

#undef KELVARO_SETTING

}  // namespace

// Gives a view of the one constant array, not a copy. The array lives as long as the program, so a
// caller may keep the span. bindVariables walks the same array, so an entry added there is listed
// here and bound for scripts without a second edit, and the array's length is deduced from its
// entries.
std::span<const TableSetting> TableSettings() { return kTableSettings; }

// Lists seven settings in a fixed order: sales tax, restocking fee, then taxes 1 to 5. The texts
// are passed on as stored: nothing is parsed or checked here, and an empty setting still gets its
// entry, so a caller must be ready for blank or malformed text.
std::vector<StoredPercentText> PercentSettings(const CoreSettings& s) {
  std::vector<StoredPercentText> named{{kSalesTaxField, s.strSalesTax}, {kRestockingFeeField, s.strRestockFee}};
  // The five rates are separate members, so this array of pointers gives them an index. Its order
  // must follow kTaxPercentFields, because the loop pairs the two by position alone.
  const std::string* taxes[] = {&s.strTaxPercent1, &s.strTaxPercent2, &s.strTaxPercent3, &s.strTaxPercent4,
                                &s.strTaxPercent5};
  // With i = 2 this adds "Tax 3 (%)" with strTaxPercent3. The 5 is the length of both arrays; a
  // sixth rate would need a new entry in each and a new bound here.
  for (std::size_t i = 0; i < 5; ++i) named.push_back({kTaxPercentFields[i], *taxes[i]});
  return named;
}

// Hands the table the addresses of this object's own members, so that scripts read and set them in
// place. The object must therefore stay where it is while the table is in use, and a copy of it is
// not bound by having been copied.
void CoreSettings::bindVariables(VariableTable& table) {
  // s.member is only an offset-like pointer to a member; this->* applies it to the present object.
  // The parentheses are required, since & binds tighter than ->* and would otherwise be applied to
  // this. For the strSalesTax entry the line amounts to table.bind("strSalesTax", &strSalesTax).
  for (const TableSetting& s : kTableSettings) table.bind(s.variable, &(this->*s.member));
  // From here on the members have no entry in kTableSettings, because no settings table supplies
  // them, so each is bound by hand. The name and the member are written separately in these lines,
  // and the compiler does not notice when they differ.
  table.bind("strTerminalType", &strTerminalType);
  table.bind("strReceiptPrinter", &strReceiptPrinter);
  table.bind("strKitchenPrinter", &strKitchenPrinter);
  table.bind("strMainPrinter", &strMainPrinter);
  // This member is a bool and the next a std::int64_t, where the others are strings; a change of
  // either type must stay within what VariableTable::bind takes.
  table.bind("blnDatabaseOpen", &blnDatabaseOpen);
  table.bind("intDatabaseError", &intDatabaseError);
  table.bind("strShutdownConfirmed", &strShutdownConfirmed);
  table.bind("strSkipShutdownReports", &strSkipShutdownReports);
  table.bind("strStartupFatal", &strStartupFatal);
}

}  // namespace kelvaro
