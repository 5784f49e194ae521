// A receipt printer with a cash drawer behind CUPS: a private scheduler with
// raw queues that write into files, the shop's receipt, kitchen and drawer
// set to them. FINISH / PRINT of a cash sale sends the kitchen ticket and
// the narrow receipt as whole PDF jobs and the drawer code byte for byte.
#include <gtest/gtest.h>

#include <fstream>

#include "shell/startup/startup.h"
#include "shell/system_forms.h"
#include "fixtures/shop_app.h"
#include "platform/print/cups_client.h"
#include "platform/print/output_sinks.h"
#include "platform/print/pdf_tools.h"
#include "platform/print/private_cupsd.h"
#include "sales/fraQuick.h"
#include "sales/fraSaleType.h"
#include "sales/sales_screen.h"
#include "tickets/checkout/fraReceipt.h"

namespace kelvaro::testing {
namespace {

using kelvaro::test::PrivateCupsd;

// Receipt and Kitchen are listed as printers under the names their queues get in SetUp. Drawer is
// left out, because the test names that queue only through lpt1.txt.
ScriptedSetup QueuePrinters() {
  ScriptedSetup setup;
  setup.printers = {"Receipt", "Kitchen"};
  setup.sink = std::make_shared<CupsSink>("Kelvaro");
  return setup;
}

class ReceiptPrinterQueue : public ::testing::Test {
 protected:
  // A failed ASSERT here also keeps the test body from running, so no shop starts without its
  // scheduler and all three queues.
  void SetUp() override {
    ASSERT_EQ(cupsd.failure(), "") << "the private CUPS scheduler cannot run, so the queues cannot be tested";
    useCupsServer(cupsd.socket());
    for (const char* queue : {"Receipt", "Kitchen", "Drawer"}) ASSERT_TRUE(cupsd.addRawQueue(queue)) << cupsd.log();
  }

  // The job's file once the queue has written it whole.
  std::string job(const char* queue) const { return cupsd.waitForOutput(cupsd.outputFile(queue), "%%EOF"); }

  // As a fixture member it outlives the ShopApp, which is a local of the test body, so the queues
  // are still there while the shop shuts down.
  PrivateCupsd cupsd;
};

TEST_F(ReceiptPrinterQueue, ReceiptKitchenTicketAndDrawerReachTheirQueues) {
  ShopApp shop(QueuePrinters());
  // The names written here must match the queues of SetUp; the files and the rows below are in
  // place before PrepareSystem and StartUp run.
  for (const auto& [file, text] : {std::pair{"receipt_printer.txt", "Receipt"}, {"kitchen_printer.txt", "Kitchen"},
                                   {"main_printer.txt", "Receipt"}, {"lpt1.txt", "cups:Drawer"}})
    std::ofstream(shop.path() / file) << text << "\r\n";
  shop.db().execute("UPDATE tblstatus SET RPrinter = 'Yes', name = 'Chez Fay'");
  // The codes are decimal text: 27, 112, 0 and 48 are the bytes 1B 70 00 30 expected at the end,
  // and the empty C5 adds none.
  shop.db().execute("UPDATE tblCashdrawer SET Checkdrawer = 'Y', C1 = '27', C2 = '112', C3 = '0', C4 = '48', C5 = ''");
  shop.db().execute("INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Drinks')");
  shop.db().execute(
      "INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID) VALUES (5, 'Soda', 2, 'F', 0.5, 'Drinks', "
      "'1')");
  App& app = shop.app();
  PrepareSystem(app);
  StartUp(app);

  SalesScreen& sales = *CurrentSales(app);
  sales.show();
  sales.cmdMgr.press();
  sales.cmdNewSale.press();
  fraSaleType& chooser = app.forms().get<fraSaleType>();
  chooser.cmdDine.press();
  chooser.Command1.press();
  fraQuick* pad = app.forms().find<fraQuick>();
  ASSERT_NE(pad, nullptr);
  pad->cmdItem(1).press();
  pad->cmdComplete.press();
  fraReceipt* checkout = app.forms().find<fraReceipt>();
  ASSERT_NE(checkout, nullptr);
  checkout->cmdCash.press();
  // 5 received for one untaxed Soda at 2 gives the "Change : 3.00" looked for on the receipt.
  checkout->txtReceived.setText("5");
  // The answer is set before the press, as the test gets no turn while the press runs.
  shop.dialogs().answer(MsgAnswer::OK);
  checkout->cmdPrint.press();
  for (const auto& shown : shop.dialogs().messages()) EXPECT_NE(shown.title, "Error Reporting") << shown.text;

  for (const auto& [queue, words] :
       {std::pair{"Kitchen", std::vector<std::string>{"Ticket # 1", "SODA"}},
        std::pair{"Receipt", std::vector<std::string>{"Chez Fay", "Invoice No. 1", "Change : 3.00"}}}) {
    // rfind from position 0 matches only at the very start, so stray bytes before the PDF header
    // fail too.
    const std::string pdf = job(queue);
    ASSERT_EQ(pdf.rfind("%PDF", 0), 0u) << queue << ": not a PDF\n" << cupsd.log();
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos) << queue << ": the job is cut short";
    // Errors of pdftotext are joined to its output, so they show in the message when a word is not
    // found.
    const std::string text = kelvaro::test::commandOutput("pdftotext -layout '" +
                                                          cupsd.outputFile(queue).string() + "' - 2>&1");
    for (const std::string& word : words) EXPECT_NE(text.find(word), std::string::npos) << queue << ": " << word << "\n" << text;
  }
  // The drawer job is raw bytes without an %%EOF, so the wait is for its closing CR LF. The length
  // 6 is needed because the third byte is zero, where a plain literal would end after two.
  EXPECT_EQ(cupsd.waitForOutput(cupsd.outputFile("Drawer"), "\r\n"), std::string("\x1b\x70\x00\x30\r\n", 6))
      << cupsd.log();
}

}  // namespace
}  // namespace kelvaro::testing
