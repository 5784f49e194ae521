// The weekly work-schedule printout: fitting and splitting of the cells, both
// table designs as golden text from the capture sink, the page break with its
// page line, the guards, and one PDF read back.
#include "staff/schedule/schedule_print.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "fixtures/pdf_text.h"
#include "fixtures/shop_app.h"
#include "platform/print/pdf_renderer.h"
#include "staff/schedule/fraWorkSchedule.h"
#include "staff/schedule/schedule_forms.h"

namespace kelvaro::testing {
namespace {

std::string Golden(const std::string& name) {
  std::ifstream in(std::string(KELVARO_TESTS_DIR) + "/staff/schedule/golden/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A day cell splits at its "-".
TEST(SchedulePrint, Splitting) {
  const struct {
    const char* cell;
    const char* start;
    const char* end;
  } cases[] = {{"9:00 A - 5:30 P", "9:00 A", "5:30 P"},
               {"OFF", "", "OFF"},
               {"9:00 A -", "9:00 A", ""},
               {"12:00 P - 8:00 P", "12:00 P", "8:00 P"}};
  for (const auto& c : cases) {
    EXPECT_EQ(DayStart(c.cell), c.start) << c.cell;
    EXPECT_EQ(DayEnd(c.cell), c.end) << c.cell;
  }
}

class SchedulePrintTest : public ::testing::Test {
 protected:
  explicit SchedulePrintTest(std::vector<std::string> printers = {"PDF"}) : shop(ScriptedSetup{printers}) {
    RegisterScheduleForms(shop.app().forms());
    shop.db().execute(
        "UPDATE tblstatus SET Mon = '3/7/2005', Tue = '3/8/2005', Wed = '3/9/2005', Thur = '3/10/2005', "
        "Fri = '3/11/2005', Sat = '3/12/2005', Sun = '3/13/2005'");
  }
  // An active employee with Monday to Friday 9:00 AM to 5:30 PM.
  void addEmployee(int id, const std::string& name) {
    shop.db().execute("INSERT INTO tblemployee (EmpID, Name) VALUES (?, ?)", {id, name});
    shop.db().execute(
        "INSERT INTO tblschedule (EmpID, Name, Active, Mon, monout, MonTotal, Tue, tueout, TueTotal, Wed, wedout, "
        "WedTotal, Thur, thurout, ThurTotal, Fri, friout, FriTotal, Sat, satout, SatTotal, Sun, sunout, SunTotal) "
        "VALUES (?, ?, 'Yes', '9:00 AM', '5:30 PM', 8.5, '9:00 AM', '5:30 PM', 8.5, '9:00 AM', '5:30 PM', 8.5, "
        "'9:00 AM', '5:30 PM', 8.5, '9:00 AM', '5:30 PM', 8.5, '00:00', '00:00', 0, '00:00', '00:00', 0)",
        {id, name});
  }
  fraWorkSchedule& window(int layout) {
    const std::string name = "fraWorkSchedule" + std::to_string(layout);
    shop.app().state<ScreenLayout>().frmCurrentWorkSchedule = name;
    Form* w = shop.app().forms().get(name);
    w->show();
    return static_cast<fraWorkSchedule&>(*w);
  }

  ShopApp shop;
};

// The 1024 x 768 table: three lines an employee, the totals line last; the
// 800 x 600 table: the week's dates first, one line a row, rules between.
TEST_F(SchedulePrintTest, BothDesignsAsGoldenText) {
  addEmployee(1, "Ann Lee");
  addEmployee(2, "Bartholomew Featherstonehaugh-Smythe");
  for (int layout : {2, 1}) {
    window(layout).cmdPrint.press();
    const std::vector<std::string> pages = shop.printed().pageTexts();
    ASSERT_EQ(pages.size(), 1u) << layout;
    EXPECT_EQ(pages[0], Golden(layout == 2 ? "schedule_wide.txt" : "schedule_narrow.txt")) << pages[0];
    shop.printed().clear();
    shop.app().forms().unloadAll();
  }
}

// A long list breaks before the block that would not fit: page 2 begins with
// its page line and the heading, and no employee block is split.
TEST_F(SchedulePrintTest, PageBreakKeepsBlocksWhole) {
  for (int id = 1; id <= 40; ++id) addEmployee(id, "Employee " + std::to_string(id));
  window(2).cmdPrint.press();
  const std::vector<std::string> pages = shop.printed().pageTexts();
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(pages[0].find("-- Page"), std::string::npos);
  EXPECT_EQ(pages[1].rfind("-- Page 2 --", 0), 0u) << pages[1];
  EXPECT_NE(pages[1].find("Emloyee"), std::string::npos);
  EXPECT_EQ(pages[1].find("Work Schedule ;"), std::string::npos);
  const std::string rule(122, '-');
  const std::string& first = pages[0];
  const std::size_t lastLine = first.rfind('\n', first.size() - 2);
  EXPECT_EQ(first.substr(lastLine + 1), rule + "\n");
}

// A grid without employees prints nothing and asks for no printer.
TEST_F(SchedulePrintTest, EmptyGridPrintsNothing) {
  window(2).cmdPrint.press();
  EXPECT_TRUE(shop.printed().jobs().empty());
  EXPECT_TRUE(shop.dialogs().messages().empty());
}

// The printout as a PDF: its text comes back with pdftotext.
TEST_F(SchedulePrintTest, PdfReadsBack) {
  addEmployee(1, "Ann Lee");
  window(2).cmdPrint.press();
  ASSERT_EQ(shop.printed().jobs().size(), 1u);
  const std::filesystem::path pdf = shop.path() / "schedule.pdf";
  writePdf(shop.printed().jobs()[0], pdf);
  const std::string text = PdfLayoutText(pdf);
  EXPECT_NE(text.find("Work Schedule ; All Employees"), std::string::npos) << text;
  EXPECT_NE(text.find("Ann Lee"), std::string::npos) << text;
  EXPECT_NE(text.find("TOTAL HOURS"), std::string::npos) << text;
}

class NoPrinterTest : public SchedulePrintTest {
 protected:
  NoPrinterTest() : SchedulePrintTest({}) {}
};

// Without a printer the printout says so and prints nothing.
TEST_F(NoPrinterTest, SaysNoPrinterFound) {
  addEmployee(1, "Ann Lee");
  window(1).cmdPrint.press();
  ASSERT_EQ(shop.dialogs().messages().size(), 1u);
  EXPECT_EQ(shop.dialogs().messages()[0].title, "No Printers Found !");
  EXPECT_TRUE(shop.printed().jobs().empty());
}

}  // namespace
}  // namespace kelvaro::testing
