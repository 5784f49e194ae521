// The paycheck window's update mode, the paycheck summary and the year's
// block as golden text, and the summary as a real PDF.
#include <gtest/gtest.h>


#include "shell/system_forms.h"
#include "fixtures/pdf_text.h"
#include "fixtures/shop_app.h"
#include "staff/payroll/fraPaycheck.h"
#include "staff/payroll/fraY2Date.h"

namespace kelvaro::testing {
namespace {

class PaycheckWindow : public ::testing::Test {
 protected:
  PaycheckWindow() : shop_(ScriptedSetup{{"PDF"}, ScriptedSetup::defaultNow(), 1024, 768}) {
    shop_.db().execute("UPDATE tblstatus SET name = ' Chez Fay ', currency = '$'");
    shop_.db().execute(
        "INSERT INTO tblemployee (EmpID, Name, PayType, Status, Dependants, Tax1, tax2, FixedD1) VALUES (7, 'Bo Park', "
        "'Hourly', 'Single', '2', 'FICA', 'Medicare', 'Uniform')");
    // This year's earlier paycheck, last year's, and the one the window shows.
    shop_.db().execute(
        "INSERT INTO tblpaycheck (\"Check\", Name, EmpID, Start, \"End\", thours, dtype, Rate, Amount, Dependants, "
        "Status, Tax1, tax2, P1, P2, P6, fixedd1, fixeda1, Tips, gross, payr, PayOT, thoursr, thoursot, Year) VALUES "
        "('100', 'Bo Park', 7, '', '', 0, '', 0, 0, '', '', '', '', 10, 0, 5, '', '25', 0, 100, '100', '', '', '', "
        "?1), ('90', 'Bo Park', 7, '', '', 0, '', 0, 0, '', '', '', '', 99, 0, 99, '', '99', 0, 999, '', '', '', '', "
        "?2), ('101', 'Bo Park', 7, '12/7/2026', '12/13/2026', 42.5, 'Hourly', 10, 361.42, '2', 'Single', 'FICA, "
        "7.65 %', 'Medicare, 1.45 %', 34.41, 6.52, 10, 'Uniform', '25', 12.35, 449.85, '400', '37.5', '40', '2.5', "
        "?1)",
        {Variant(std::int64_t{2026}), Variant(std::int64_t{2025})});
    shop_.db().execute("INSERT INTO tblclock (EmpID, Name, paid) VALUES (7, 'Bo Park', '101'), (8, 'Al', '100')");
    PrepareSystem(app());
    window_ = &app().forms().get<fraPaycheck>();
    window_->show();
  }
  App& app() { return shop_.app(); }
  fraPaycheck& w() { return *window_; }

  ShopApp shop_;
  fraPaycheck* window_ = nullptr;
};

// Update mode moves the paycheck and its shifts to the new number, refuses a
// used one, and after a paycheck has gone says it is not found.
TEST_F(PaycheckWindow, UpdateRenumbers) {
  w().txtCheck.setText("101");
  w().lblCheck.setCaption("101");
  w().cmdGo.press();
  w().showOkMode(fraPaycheck::OkMode::Update);
  w().txtTip.setEnabled(false);
  w().txtCheck.setText("100");
  w().cmdOk.press();
  EXPECT_EQ(shop_.dialogs().messages().back().text,
            "Duplicate Check numbers are not allowed, please add a new check number.");
  EXPECT_EQ(w().txtCheck.text(), "");
  w().txtCheck.setText("102");
  w().cmdOk.press();
  EXPECT_EQ(shop_.text("SELECT group_concat(paid) FROM (SELECT paid FROM tblclock ORDER BY id)"), "102,100");
  EXPECT_EQ(shop_.text("SELECT count(*) FROM tblpaycheck WHERE \"Check\" = '102' AND gross = 449.85"), "1");
  EXPECT_EQ(w().lblCheck.caption(), "102");
  w().cmdGross.press();  // nothing in update mode
  EXPECT_EQ(w().lblGross.caption(), "449.85");
  shop_.db().execute("DELETE FROM tblpaycheck WHERE \"Check\" = '102'");
  w().txtCheck.setText("103");
  w().cmdOk.press();
  EXPECT_EQ(shop_.dialogs().messages().back().text, "Paycheck Record Not Found !");
}

// A failure other than a used number shows the error box, not the duplicate message.
TEST_F(PaycheckWindow, OtherFailuresAreReportedAsErrors) {
  w().txtCheck.setText("101");
  w().cmdGo.press();  // a paycheck shown, saved again under a new number
  w().txtCheck.setText("900");
  shop_.db().execute("DROP TABLE tblpaycheck");
  w().cmdOk.press();
  ASSERT_FALSE(shop_.dialogs().messages().empty());
  EXPECT_EQ(shop_.dialogs().messages().back().title, "Error Reporting");
  EXPECT_EQ(w().txtCheck.text(), "900");
}

constexpr const char* kSummary =
    "\n\n            Chez Fay\n\n            Paycheck Summary\n\n"
    "           Date: 12/17/2026\n"
    "           Name: Bo Park\n"
    "         Amount: $ 361.42\n"
    "       Check No. 101\n"
    "  ----------------------------------------------------------------------\n"
    "        Employee: Bo Park\n"
    "     Employee ID: 7\n"
    "      Pay Period: 12/7/2026  To  12/13/2026\n"
    "        Pay Type: Hourly\n"
    "        Pay Rate: $ 10.00\n"
    "\n"
    "   Regular Hours: 40.00\n"
    "  Overtime Hours: 2.50\n"
    "     Regular Pay: $ 400.00\n"
    "    Overtime Pay: $ 37.50\n"
    "      Total Tips: $ 12.35\n"
    "       Gross Pay: $ 449.85\n"
    "\n"
    "          Status: Single\n"
    "      Allowances: 2\n"
    "\n"
    "                  Taxes / Deductions\n"
    "                  Income Tax - $ 10\n"
    "                  FICA, 7.65 % - $ 34.41\n"
    "                  Medicare, 1.45 % - $ 6.52\n"
    "                  Uniform - $ 25\n"
    "\n"
    "                  Year to Date Earnings And Taxes\n"
    "                  Earnings - $ 549.85\n"
    "                  Income Tax Withheld - $ 15.00\n"
    "                  FICA - $ 44.41\n"
    "                  Medicare - $ 6.52\n"
    "                  Uniform - $ 50.00\n"
    "\n"
    "  ----------------------------------------------------------------------\n";

// The loaded paycheck's summary with the year-to-date block of its year.
TEST_F(PaycheckWindow, SummaryGoldenText) {
  w().txtCheck.setText("101");
  w().Label10_Click();
  w().cmdPrint.press();
  EXPECT_EQ(shop_.printed().takePrintedText(), kSummary);
}

// A tips or income tax box that holds no money amount is refused naming the
// box, and nothing prints.
TEST_F(PaycheckWindow, SummaryRefusesATypedAmountThatIsNoMoney) {
  w().txtCheck.setText("101");
  w().Label10_Click();
  for (TextBox* box : {&w().txtTip, &w().txt6})
    for (const char* text : {"1e1", "8,25", "1\t2", "-5", "12abc", "12345678901234567890"}) {
      const std::string kept = box->text();
      box->setText(text);
      w().cmdPrint.press();
      ASSERT_FALSE(shop_.dialogs().messages().empty());
      EXPECT_EQ(shop_.dialogs().messages().back().text.rfind(box == &w().txtTip ? "Tips " : "Income Tax ", 0), 0u)
          << text << ": " << shop_.dialogs().messages().back().text;
      EXPECT_TRUE(shop_.printed().takePrintedText().empty()) << text;
      box->setText(kept);
    }
  w().cmdPrint.press();
  EXPECT_EQ(shop_.printed().takePrintedText(), kSummary);
}

// The summary as the "PDF" printer saves it, read back.
TEST_F(PaycheckWindow, SummaryAsPdf) {
  w().txtCheck.setText("101");
  w().cmdGo.press();
  w().cmdPrint.press();
  ASSERT_FALSE(shop_.printed().jobs().empty());
  const std::string read = SavedPdfText(shop_.path(), shop_.printed().jobs().back());
  for (const char* expected : {"Paycheck Summary", "Amount: $ 361.42", "Year to Date Earnings And Taxes",
                               "Earnings - $ 549.85"})
    EXPECT_NE(read.find(expected), std::string::npos) << expected;
}

// A window the user has open is left as it is by the summary's year block.
TEST_F(PaycheckWindow, SummaryLeavesAnOpenYearWindowAlone) {
  auto& ytd = app().forms().get<fraY2Date>();
  ytd.show();
  ytd.txtYear.setText("1999");
  w().txtCheck.setText("101");
  w().cmdGo.press();
  w().cmdPrint.press();
  EXPECT_TRUE(ytd.isLoaded());
  EXPECT_EQ(ytd.txtYear.text(), "1999");
  EXPECT_EQ(ytd.lblName.caption(), "");
}

}  // namespace
}  // namespace kelvaro::testing
