// The profit-and-loss page and the expenses printout as the "PDF" printer
// saves them: real PDFs whose text reads back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "shell/system_forms.h"
#include "fixtures/shop_app.h"
#include "platform/print/output_sinks.h"
#include "reports/expenses/fraShop.h"
#include "reports/summary/fraSummary.h"

namespace kelvaro::testing {
namespace {

// Takes the latest print job, so a job must have been printed before the call. The job is saved as
// a PDF, turned into text by the pdftotext program and read back. If that program fails or isn't
// installed, the result is empty and the caller's searches fail. Each call overwrites page.txt.
std::string pdfText(ShopApp& shop) {
  PdfFolderSink pdf(shop.path() / "printouts", [] { return ScriptedSetup::defaultNow(); });
  pdf.deliver(shop.printed().jobs().back());
  const std::string text = shop.path().string() + "/page.txt";
  if (std::system(("pdftotext -layout '" + pdf.lastFile().string() + "' '" + text + "'").c_str()) != 0) return {};
  std::ifstream in(text);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SummaryPdf, ProfitAndExpensesPagesReadBack) {
  ShopApp shop;
  PrepareSystem(shop.app());
  // These amounts lead to the 230.00 looked for below: cost 400 + 300 - 20 - 380 = 300, net sales
  // 850 - 50 = 800, gross profit 500, less 150 labor and 120 expenses.
  shop.db().execute(
      "INSERT INTO tblmonthly (Month, Year, Period, StartInv, Purchases, Inhouse, EndInv, Sales, Refund, Labor, "
      "Expenses) VALUES ('12', '2026', 122026, 400, 300, 20, 380, 850, 50, 150, 120)");
  shop.db().execute(
      "INSERT INTO tblshop (\"Date\", Item, Cost, Month, Year, ExpType, payment) VALUES "
      "('12/17/2026', 'Ice', '4.00', '12', '2026', 'Variable Exp.', 'Cash')");
  auto& summary = dynamic_cast<fraSummary&>(*shop.app().forms().get("fraSummary"));
  summary.cmdPrint.press();
  const std::string page = pdfText(shop);
  for (const char* expected : {"Profit And Loss Summary Report", "December, 2026", "NET PROFIT : $ 230.00"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
  auto& expenses = dynamic_cast<fraShop&>(*shop.app().forms().get("fraShop"));
  expenses.cmdPrint.press();
  // The expenses job is now the latest. Had the second press printed nothing, this would read the
  // summary page again and "Store Expenses" would not be found.
  const std::string list = pdfText(shop);
  for (const char* expected : {"Store Expenses", "Period : 12/17/2026", "Ice", "Variable Exp."})
    EXPECT_NE(list.find(expected), std::string::npos) << expected << "\n" << list;
}

}  // namespace
}  // namespace kelvaro::testing
