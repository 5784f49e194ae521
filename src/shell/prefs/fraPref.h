// fraPref: the preferences window ("Edit Preferences") with its four pages:
// business data, payroll defaults and delivery settings, the database
// connection and terminal role, the sales options and printers. The load is
// in fraPref_load.cpp, the save in fraPref_save.cpp, the other commands and
// the close in fraPref_commands.cpp.
#pragma once

#include <array>
#include <optional>

#include "core/database/settings_row.h"
#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraPref : public Form {
 public:
  fraPref();
  App& app() const { return *Form::app(); }

  // Page buttons and pages.
  CommandButton cmd1{this, "cmd1"};
  CommandButton cmd2{this, "cmd2"};
  CommandButton cmd3{this, "cmd3"};
  CommandButton cmd4{this, "cmd4"};
  TabControl SSTab1{this, "SSTab1"};

  // Page 1, "Company Info."
  TextBox txtName{this, "txtName"};
  TextBox txtTaxID{this, "txtTaxID"};
  TextBox txtAreaCode{this, "txtAreaCode"};
  TextBox txtPhone{this, "txtPhone"};
  TextBox txtFax{this, "txtFax"};
  TextBox txtEmail{this, "txtEmail"};
  TextBox txtURL{this, "txtURL"};
  Frame fraAddress{this, "fraAddress"};
  TextBox txtAddress1{this, "txtAddress1"};
  TextBox txtAddress2{this, "txtAddress2"};
  TextBox txtAddress3{this, "txtAddress3"};
  TextBox txtAddress4{this, "txtAddress4"};
  TextBox txtAddress{this, "txtAddress"};  // hidden: loaded, never saved
  TextBox txtStore{this, "txtStore"};      // hidden

  // Page 2, "Employee Mgt. Settings"
  Frame fraTaxes{this, "fraTaxes"};
  TextBox txt1{this, "txt1"}, txt2{this, "txt2"}, txt3{this, "txt3"}, txt4{this, "txt4"}, txt5{this, "txt5"};
  TextBox txtP1{this, "txtP1"}, txtP2{this, "txtP2"}, txtP3{this, "txtP3"}, txtP4{this, "txtP4"},
      txtP5{this, "txtP5"};
  TextBox txtFD1{this, "txtFD1"}, txtFD2{this, "txtFD2"}, txtFD3{this, "txtFD3"}, txtFD4{this, "txtFD4"},
      txtFD5{this, "txtFD5"};
  TextBox txtFA1{this, "txtFA1"}, txtFA2{this, "txtFA2"}, txtFA3{this, "txtFA3"}, txtFA4{this, "txtFA4"},
      txtFA5{this, "txtFA5"};
  ComboBox cboStatus{this, "cboStatus"};  // hidden
  ComboBox cboDep{this, "cboDep"};        // hidden
  Frame fraWeek{this, "fraWeek"};
  TextBox txtWeek{this, "txtWeek"};
  CheckBox Check7{this, "Check7"};
  Frame fraDelivery{this, "fraDelivery"};
  TextBox txtMileage{this, "txtMileage"};
  OptionButton Option6{this, "Option6"};
  OptionButton Option7{this, "Option7"};
  TextBox txtDCharge{this, "txtDCharge"};
  TextBox txtStartBank{this, "txtStartBank"};

  // Page 3, "Connection"
  Label lblPath{this, "lblPath"};
  Label lblLostPath{this, "lblLostPath"};
  Frame fraTerminal{this, "fraTerminal"};
  OptionButton Option3{this, "Option3"};
  OptionButton Option4{this, "Option4"};
  OptionButton Option5{this, "Option5"};
  CommandButton Command4{this, "Command4"};
  CommandButton cmdDefault{this, "cmdDefault"};
  CommandButton Command5{this, "Command5"};
  CommandButton cmdDeleteCon{this, "cmdDeleteCon"};
  CommandButton cmdCleanup{this, "cmdCleanup"};

  // Page 4, "Sales / Printer Settings"
  Frame fraBusiness{this, "fraBusiness"};
  OptionButton optRestaurant{this, "optRestaurant"};
  OptionButton optRetail{this, "optRetail"};
  CheckBox Check8{this, "Check8"};
  TextBox txtInvoiceNote{this, "txtInvoiceNote"};
  ComboBox cboCurrency{this, "cboCurrency"};
  TextBox txtSalestax{this, "txtSalestax"};
  TextBox txtRestocking{this, "txtRestocking"};
  CheckBox Check3{this, "Check3"};
  CheckBox Check2{this, "Check2"};
  CheckBox Check4{this, "Check4"};
  TextBox txtC1{this, "txtC1"}, txtC2{this, "txtC2"}, txtC3{this, "txtC3"}, txtC4{this, "txtC4"},
      txtC5{this, "txtC5"};
  CheckBox chkCashdrawer{this, "chkCashdrawer"};
  ComboBox cboMain{this, "cboMain"};
  ComboBox cboReceipt{this, "cboReceipt"};
  ComboBox cboKitchen{this, "cboKitchen"};
  CheckBox Check5{this, "Check5"};
  CheckBox Check6{this, "Check6"};
  CheckBox Check1{this, "Check1"};  // hidden: the launch window setting

  // Outside the pages.
  CommandButton Command2{this, "Command2"};
  Frame fraLevel{this, "fraLevel"};
  OptionButton Option1{this, "Option1"};
  OptionButton Option2{this, "Option2"};
  CommandButton Command3{this, "Command3"};
  CommandButton Command1{this, "Command1"};

  // The captions of the pages' texts and frames.
  ControlArray<Label> lblCaption{this, "lblCaption"};

  // The five-box groups, for the load and the save.
  std::array<TextBox*, 5> taxNames() { return {&txt1, &txt2, &txt3, &txt4, &txt5}; }
  std::array<TextBox*, 5> taxPercents() { return {&txtP1, &txtP2, &txtP3, &txtP4, &txtP5}; }
  std::array<TextBox*, 5> deductionNames() { return {&txtFD1, &txtFD2, &txtFD3, &txtFD4, &txtFD5}; }
  std::array<TextBox*, 5> deductionAmounts() { return {&txtFA1, &txtFA2, &txtFA3, &txtFA4, &txtFA5}; }
  std::array<TextBox*, 5> drawerCodes() { return {&txtC1, &txtC2, &txtC3, &txtC4, &txtC5}; }
  std::array<TextBox*, 4> addressLines() { return {&txtAddress1, &txtAddress2, &txtAddress3, &txtAddress4}; }

  void Command1_Click();  // Save | Close
  void Command2_Click();  // Cancel
  void Command3_Click();  // the password dialog for the chosen level
  void Command4_Click();  // Browse . .
  void Command5_Click();  // Re-Connect
  void cmdDefault_Click();
  void cmdDeleteCon_Click();
  void cmdCleanup_Click();
  void pageButton_Click(int page);
  void roleOption_Click(OptionButton& option, const char* role);
  void Check5_Click();
  void Check6_Click();
  void Check7_Click();
  void cboReceipt_Change();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void loadRows();
  // The four rows' fields as the boxes give them now, in SettingsTable's order.
  std::array<SettingsFields, kSettingsTables> boxFields();
  void showChangedElsewhere();
  void layoutPages();
  void layoutCompany();
  void layoutEmployee();
  void layoutConnection();
  void layoutSales();
  void layoutBottom();
  void bindEvents();
  void limitBoxes();
  Label& caption(Control& container, int page, const char* text, int left, int top, int width, int height = 255);
  std::array<CommandButton*, 4> pageButtons() { return {&cmd1, &cmd2, &cmd3, &cmd4}; }
  std::optional<int> shownPage_;  // the page its button shows light cyan, none before the load shows one
  bool loading_ = false;  // the load sets the initial state: the handlers write nothing then
  // The rows the save writes, as read, and their fields as the load showed
  // them: the save writes only the fields the user changed from those.
  SettingsRowsAsRead asRead_;
  std::array<SettingsFields, kSettingsTables> shown_;
};

}  // namespace kelvaro
