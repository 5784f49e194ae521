// CoreSettings: the one home of the settings variables that OpenMainDatabase
// reloads at every call (from the settings tables and the settings text
// files), its outcome, and the start-up's state variables. The App holds one
// (app.state<CoreSettings>()); each member is bound by its name, so scripts
// read and set it as `var strCurrencySymbol`.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/money_entry.h"
#include "platform/app/variables.h"

namespace kelvaro {

struct CoreSettings {
  // From the settings row tblstatus.
  std::string strCurrencySymbol, strSalesTax, strBusinessName, strBusinessAddress, strBusinessPhone,
      strBusinessFax;
  std::string strAddress1, strAddress2, strAddress3, strAddress4;
  std::string strLowerPassword, strUpperPassword;  // stored form (see core/passwords.h)
  std::string strTaxName1, strTaxName2, strTaxName3, strTaxName4, strTaxName5;
  std::string strTaxPercent1, strTaxPercent2, strTaxPercent3, strTaxPercent4, strTaxPercent5;
  std::string strFixedDeductionName1, strFixedDeductionName2, strFixedDeductionName3, strFixedDeductionName4,
      strFixedDeductionName5;
  std::string strFixedDeductionAmount1, strFixedDeductionAmount2, strFixedDeductionAmount3,
      strFixedDeductionAmount4, strFixedDeductionAmount5;
  std::string strPayPeriodHours;
  std::string strLaunchWindow, strStartupPassword, strNumberPad, strUseReceiptPrinter;
  // From tblMenuTab: the sixteen quick-sale tab captions.
  std::string strMenuTab1, strMenuTab2, strMenuTab3, strMenuTab4, strMenuTab5, strMenuTab6, strMenuTab7,
      strMenuTab8, strMenuTab9, strMenuTab10, strMenuTab11, strMenuTab12, strMenuTab13, strMenuTab14,
      strMenuTab15, strMenuTab16;
  // From tblRestock.
  std::string strRestockFee;
  // From tblCashdrawer.
  std::string strAreaCode, strStartBank, strDeliveryCharge;
  std::string strDrawerCode1, strDrawerCode2, strDrawerCode3, strDrawerCode4, strDrawerCode5;
  std::string strCheckDrawer, strChargeLabel, strMileage;
  // From tblPizza: whole and half topping prices and costs by size.
  std::string strToppingPriceSml, strToppingPriceMed, strToppingPriceReg, strToppingPriceLrg, strToppingPriceXlg;
  std::string strHalfToppingPriceSml, strHalfToppingPriceMed, strHalfToppingPriceReg, strHalfToppingPriceLrg,
      strHalfToppingPriceXlg;
  std::string strToppingCostSml, strToppingCostMed, strToppingCostReg, strToppingCostLrg, strToppingCostXlg;
  std::string strHalfToppingCostSml, strHalfToppingCostMed, strHalfToppingCostReg, strHalfToppingCostLrg,
      strHalfToppingCostXlg;

  // From the settings text files beside the program.
  std::string strTerminalType, strReceiptPrinter, strKitchenPrinter, strMainPrinter;

  // The outcome of the last OpenMainDatabase: the open-ok flag and the error
  // number of the last failed call (53: a file was not found).
  bool blnDatabaseOpen = false;
  std::int64_t intDatabaseError = 0;

  // The start-up's state: the shut-down procedure's state ("No", "Yes",
  // "Cancel"), "Yes" when the shut-down prints no reports, and "True" once a
  // start failed because a file was missing.
  std::string strShutdownConfirmed, strSkipShutdownReports, strStartupFatal;

  void bindVariables(VariableTable& table);
};

// The percent settings' names, as their boxes are captioned.
inline constexpr const char* kSalesTaxField = "Sales Tax (%)";
inline constexpr const char* kRestockingFeeField = "Inventory Restocking Fee (%)";
inline constexpr const char* kTaxPercentFields[5] = {"Tax 1 (%)", "Tax 2 (%)", "Tax 3 (%)", "Tax 4 (%)", "Tax 5 (%)"};
// The percent settings as stored, each with its name.
std::vector<StoredPercentText> PercentSettings(const CoreSettings& settings);

// How a settings field becomes its variable.
enum class SettingForm {
  Text,              // the value as text; Null gives ""
  Trimmed,           // the same without blanks at both ends
  TrimmedNullFails,  // trimmed; a Null value fails the open
  YesNo,             // "Y" when the value, trimmed and lower-cased, is "y"; else "N"
};

// One settings variable copied from the first row of a settings table.
struct TableSetting {
  const char* variable;
  std::string CoreSettings::*member;
  const char* table;
  const char* field;
  SettingForm form;
};

// The variables copied from the settings tables, in the order of the copy.
std::span<const TableSetting> TableSettings();

}  // namespace kelvaro
