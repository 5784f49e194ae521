// The word-wrap of printed blocks, the paid holidays' month names, and the
// employee information sheet as golden text in both layouts.
#include <gtest/gtest.h>


#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "core/wrapped_text.h"
#include "fixtures/pdf_text.h"
#include "fixtures/shop_app.h"
#include "staff/employees/fraEmployee.h"
#include "staff/employees/fraHoliday.h"

namespace kelvaro::testing {
namespace {

// With a fixed metric (one unit a character, width 10): lines end after the
// last break that fits, the break kept; a word too wide is cut; a tab counts
// only before the next blank; continuation lines lose their leading blanks.
TEST(WrappedText, WrapsAParagraph) {
  const struct {
    const char* paragraph;
    std::vector<std::string> lines;
  } cases[] = {
      {"short", {"short"}},
      {"aaa bbb ccc", {"aaa bbb ", "ccc"}},
      {"  indented words here", {"  indented ", "words here"}},
      {"abcdefghijklmnop", {"abcdefghij", "klmnop"}},
      {"a\tb cdefghijklmno", {"a\tb ", "cdefghijkl", "mno"}},
      {"ab cd\tefghijklmnop", {"ab ", "cd\tefghijk", "lmnop"}},
      {"word      next", {"word      ", "next"}},
      {"tenletters x", {"tenletters ", "x"}},
      {"one\r two", {"one\r two"}},
  };
  auto fits = [](std::string_view line) { return line.size() <= 10; };
  for (const auto& c : cases) EXPECT_EQ(WrapParagraph(c.paragraph, fits), c.lines) << c.paragraph;
  // A character wider than the line still prints, one a line.
  EXPECT_EQ(WrapParagraph("ab", [](std::string_view) { return false; }), (std::vector<std::string>{"a", "b"}));
}

// Month numbers "1" to "12" and the names, both ways; anything else unchanged.
TEST(HolidayMonths, NamesBothWays) {
  const struct {
    const char* number;
    const char* name;
  } months[] = {{"1", "January"}, {"2", "February"}, {"3", "March"},     {"4", "April"},
                {"5", "May"},     {"6", "June"},     {"7", "July"},      {"8", "August"},
                {"9", "September"}, {"10", "October"}, {"11", "November"}, {"12", "December"}};
  for (const auto& m : months) {
    EXPECT_EQ(HolidayMonthName(m.number), m.name);
    EXPECT_EQ(HolidayMonthNumber(m.name), m.number);
  }
  for (const char* other : {"07", " 7", "13", "0", "", "july", "JANUARY", "Sept"}) {
    EXPECT_EQ(HolidayMonthName(other), other);
    EXPECT_EQ(HolidayMonthNumber(other), other);
  }
}

constexpr const char* kBody =
    "      Employee : Ann Lee\n"
    "    Employee ID: 1001\n"
    "       Category: Server\n"
    "  Date of Birth: 7/4/1985\n"
    "            SSN: 111-22-3333\n"
    "  Identity Info: Licence - D-55\n"
    "      Job Title: Waiter\n"
    "      Pay Type : Hourly\n"
    "      Pay Rate : 9.5\n"
    "     Hire Date : 1/5/2026\n"
    "      Hire End :\n"
    "       Phone # : 555-0199\n"
    "   Emergency # :\n"
    "\n"
    "     Address\n"
    "     Flat 2\n"
    "     12 Long Street Name That Goes On And On And On Past The Right Edge Of\n"
    "     The Page\n"
    "\n"
    "\n"
    "     Tax Information\n"
    "     Status - Single\n"
    "     Dependants - 1\n"
    "     FICA - 7.65 %\n"
    "     County - abc %\n"
    "     Extra - 1.5% %\n"
    "\n"
    "     Work Authorization\n"
    "       Type : Visa\n"
    "        No. :\n"
    "    Issuer. :\n"
    "       Exp. :\n"
    "\n"
    "     Notes\n"
    "     Good worker\n"
    "\n"
    "\n"
    "  ------------------------------------------------------------------------------\n";

class EmployeeSheet : public ::testing::TestWithParam<int> {
 protected:
  EmployeeSheet()
      : shop_(ScriptedSetup{{"PDF", "Receipt"}, ScriptedSetup::defaultNow(), GetParam(), GetParam() * 3 / 4}) {
    shop_.db().execute("UPDATE tblstatus SET name = '  Chez Fay '");
    shop_.db().execute(
        "INSERT INTO tblemployee (EmpID, Name, Category, ssn, idtype, idnumber, Title, Pay, PayType, hiredate, "
        "Phone, Status, Dependants, Tax1, P1, tax2, P2, tax3, P3, tax4, P4, tax5, P5, authorization, atype, "
        "Address, Notes, dob) VALUES (1001, 'Ann Lee', 'Server', '111-22-3333', 'Licence', 'D-55', 'Waiter', 9.5, "
        "'Hourly', '1/5/2026', '555-0100', 'Single', '1', 'FICA', '7.65', 'State', '0', 'County', 'abc', 'City', "
        "'', 'Extra', '1.5%', 'Yes', 'Visa', 'Flat 2' || char(13) || char(10) || "
        "'12 Long Street Name That Goes On And On And On Past The Right Edge Of The Page' || char(13) || char(10), "
        "'Good worker', '7/4/1985')");
    shop_.write("receipt_printer.txt", "Receipt\r\n");
    PrepareSystem(app());
    SelectScreenLayout(app());
    window_ = static_cast<fraEmployee*>(app().forms().get(app().state<ScreenLayout>().frmCurrentEmployee));
    window_->show();
  }
  App& app() { return shop_.app(); }
  fraEmployee& w() { return *window_; }
  std::string printed() { return shop_.printed().takePrintedText(); }
  bool large() const { return GetParam() == 1024; }

  ShopApp shop_;
  fraEmployee* window_ = nullptr;
};

// The whole sheet of a full record, an unsaved phone included.
TEST_P(EmployeeSheet, FullRecord) {
  w().txtPhone.setText("555-0199");
  w().cmdPrint.press();
  const std::string head = large() ? "\n\n                Chez Fay\n\n                Employee Information\n\n"
                                   : "\n\n                Employee Information\n\n";
  EXPECT_EQ(printed(), head + kBody);
  const PrintJob& job = shop_.printed().jobs().back();
  EXPECT_EQ(job.printer.deviceName, large() ? "Receipt" : "PDF");
  // The 800 x 600 sheet underlines the values only.
  for (const TextRun& run : textRuns(job.pages.at(0))) {
    if (run.text == "Ann Lee" || run.text == "Visa") {
      EXPECT_EQ(run.font.underline, !large()) << run.text;
    }
    if (run.text.find("Employee :") != std::string::npos) {
      EXPECT_FALSE(run.font.underline);
    }
  }
}

// Without ID number, pay type, address, work authorization and notes; no tax
// line for a blank percentage or a number not above 0.
TEST_P(EmployeeSheet, LeastRecord) {
  w().txtID.setText("");
  w().optHourly.setValue(false);
  w().optSalary.setValue(false);
  w().txtAddress.setText("");
  w().chkWork.setValue(0);
  w().txtNotes.setText("");
  w().txtP1.setText("-2");
  w().txtP5.setText(" 0.5");
  w().cmdPrint.press();
  const std::string text = printed();
  EXPECT_EQ(text.find("Identity Info"), std::string::npos);
  EXPECT_NE(text.find("      Pay Type : Salary\n"), std::string::npos);
  EXPECT_NE(text.find("   Emergency # :\n\n     Tax Information\n"), std::string::npos);
  EXPECT_NE(text.find("     Dependants - 1\n     County - abc %\n     Extra -  0.5 %\n\n\n  ---"), std::string::npos) << text;
}

// The sheet as the "PDF" printer saves it: a real PDF whose text reads back.
TEST_P(EmployeeSheet, SavedAsPdf) {
  w().cmdPrint.press();
  const std::string read = SavedPdfText(shop_.path(), shop_.printed().jobs().back());
  for (const char* expected : {"Employee Information", "Employee : Ann Lee", "12 Long Street Name", "Good worker"})
    EXPECT_NE(read.find(expected), std::string::npos) << expected;
}

// Nothing prints for a new hire; with no printer the message says so.
TEST_P(EmployeeSheet, NothingForANewHireOrWithoutPrinter) {
  w().cmdNew.press();
  w().cmdPrint.press();
  EXPECT_TRUE(shop_.printed().jobs().empty());
  app().printers().setInstalled(listedPrinters({}));
  w().cmdCancel.press();
  w().cmdPrint.press();
  EXPECT_TRUE(shop_.printed().jobs().empty());
  ASSERT_FALSE(shop_.dialogs().messages().empty());
  EXPECT_EQ(shop_.dialogs().messages().back().title, "No Printers Found !");
}

INSTANTIATE_TEST_SUITE_P(Layouts, EmployeeSheet, ::testing::Values(800, 1024));

}  // namespace
}  // namespace kelvaro::testing
