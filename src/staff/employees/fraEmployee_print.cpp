// fraEmployee: the employee information sheet (Print), from the controls as
// they show, unsaved edits included. 1024 x 768 prints on the receipt printer
// with the business name on top; 800 x 600 prints on the program's current
// printer, without the business name, each value after a label underlined.
#include <string>

#include "core/money_entry.h"
#include "core/database/open_database.h"
#include "core/printer_check.h"
#include "core/settings.h"
#include "core/wrapped_text.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "staff/employees/fraEmployee.h"

namespace kelvaro {

namespace {

// The wrapped blocks keep this much of the printable width free on the right.
constexpr double kBlockMargin = 1500;
const std::string kBlockLead(5, ' ');

class Sheet {
 public:
  Sheet(Printer& printer, bool underlineValues) : p_(printer), underlineValues_(underlineValues) {}

  void empty() { p_.print(); }
  // A bold underlined line: a heading.
  void heading(int blanks, const std::string& text) {
    p_.setFontBold(true);
    p_.setFontUnderline(true);
    p_.print({spc(blanks), text});
    p_.setFontBold(false);
    p_.setFontUnderline(false);
  }
  // A label and its value (the value underlined in 800 x 600).
  void value(int blanks, const std::string& label, const std::string& value) {
    if (!underlineValues_) return p_.print({spc(blanks), label + value});
    p_.print({spc(blanks), label, keepLine});
    p_.setFontUnderline(true);
    p_.print({value});
    p_.setFontUnderline(false);
  }
  void block(const std::string& text) { PrintWrappedText(p_, text, kBlockMargin, kBlockLead); }

 private:
  Printer& p_;
  bool underlineValues_;
};

}  // namespace

void fraEmployee::cmdPrint_Click() {
  App& a = app();
  if (!PrinterInstalled(a)) return;
  const CoreSettings& settings = a.state<CoreSettings>();
  const bool large = layout_ == Layout::Large;
  if (large && settings.strReceiptPrinter != "Default") a.printers().selectDevice(settings.strReceiptPrinter);
  if (lstEmployee.listCount() == 0 || !lstEmployee.enabled()) return;
  a.guard("cmdPrint_Click", [&] {
    ReloadSettings(a);
    Printer& p = a.printers().printer();
    Sheet sheet(p, !large);
    p.setOrientation(Orientation::Portrait);
    p.setFontBold(false);
    p.setFontName("Courier New");
    p.setFontSize(16);
    sheet.empty();
    sheet.empty();
    if (large) {
      sheet.heading(12, Trim(settings.strBusinessName));
      sheet.empty();
    }
    sheet.heading(12, "Employee Information");
    sheet.empty();
    p.setFontSize(12);
    sheet.value(2, "    Employee : ", txtName.text());
    sheet.value(2, "  Employee ID: ", txtEmpID.text());
    sheet.value(2, "     Category: ", cboCategory.text());
    sheet.value(2, "Date of Birth: ", txtDob.text());
    sheet.value(2, "          SSN: ", txtSSN.text());
    if (!txtID.text().empty()) sheet.value(2, "Identity Info: ", txtIDType.text() + " - " + txtID.text());
    sheet.value(2, "    Job Title: ", txtTitle.text());
    sheet.value(2, "    Pay Type : ", optHourly.value() ? "Hourly" : "Salary");
    sheet.value(2, "    Pay Rate : ", txtRate.text());
    sheet.value(2, "   Hire Date : ", lblHireDate.caption());
    sheet.value(2, "    Hire End : ", lblHireEnd.caption());
    sheet.value(2, "     Phone # : ", txtPhone.text());
    sheet.value(2, " Emergency # : ", txtEmergency.text());
    if (!txtAddress.text().empty()) {
      sheet.empty();
      sheet.heading(5, "Address");
      ReloadSettings(a);
      sheet.block(txtAddress.text());
    }
    sheet.empty();
    sheet.heading(5, "Tax Information");
    sheet.value(5, "Status - ", cboStatus.text());
    sheet.value(5, "Dependants - ", cboDep.text());
    for (std::size_t i = 0; i < 5; ++i) {
      const std::string& percent = taxPercents()[i]->text();
      // A blank percent or a number not above 0 is left out; a text that is
      // no plain number is printed as it is, not read by its leading number.
      const std::optional<double> number = TypedAmount(percent);
      if (!number || *number > 0) sheet.value(5, taxNames()[i]->text() + " - ", percent + " %");
    }
    sheet.empty();
    if (chkWork.isChecked()) {
      sheet.heading(5, "Work Authorization ");
      sheet.value(2, "     Type : ", txtWorkType.text());
      sheet.value(2, "      No. : ", txtWorkNumber.text());
      sheet.value(2, "  Issuer. : ", txtWorkIssuer.text());
      sheet.value(2, "     Exp. : ", lblWorkExp.caption());
    }
    if (!txtNotes.text().empty()) {
      sheet.empty();
      sheet.heading(5, "Notes");
      sheet.block(txtNotes.text());
      sheet.empty();
    }
    sheet.empty();
    p.print({spc(2), std::string(83, '-')});
    p.endDoc();
  });
}

}  // namespace kelvaro
