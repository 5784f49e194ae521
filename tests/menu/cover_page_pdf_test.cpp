// The cover page as the built-in "PDF" printer writes it: a real PDF with the
// plate's name, its picture and its description.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/database/open_database.h"
#include "fixtures/shop_app.h"
#include "fixtures/temp_folder.h"
#include "menu/fraPlate.h"
#include "menu/menu_item_forms.h"
#include "platform/app/app.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/print/output_sinks.h"
#include "platform/print/pdf_tools.h"

namespace kelvaro {
namespace {

TEST(CoverPage, WrittenAsPdf) {
  testing::TempFolder folder;
  // The insert below goes into this copy, so the shared template keeps its rows.
  std::filesystem::copy_file(testing::ShopTemplate(), folder / "varda.mdb");
  std::filesystem::create_directories(folder / "platepictures");
  // The new name has to match the picturepath stored with the plate below, which is given relative
  // to the program folder.
  std::filesystem::copy_file(std::filesystem::path(KELVARO_TESTS_DIR) / "platform/print/pictures/blue-4x3.jpg",
                             folder / "platepictures" / "Tart.jpg");
  auto clock = std::make_unique<FixedClock>(ScriptedSetup::defaultNow());
  // Taken before the move below empties the unique_ptr; the sink's callback reads the time through
  // it while the app's services own the clock.
  FixedClock* now = clock.get();
  auto sink = std::make_shared<PdfFolderSink>(folder / "printouts", [now] { return now->now(); });
  AppServices services;
  services.dialogs = std::make_unique<ScriptedDialogs>();
  services.clock = std::move(clock);
  services.printers = std::make_unique<Printers>(listedPrinters({"PDF"}), sink);
  App app(ProgramFolder(folder.path()), std::move(services));
  {
    // The block ends this connection's scope before the editor loads the plate.
    auto db = Database::open(folder / "varda.mdb");
    db->execute("INSERT INTO tblplates (id, Plate, Menu, quick, Waste, picturepath, Description) VALUES "
                "(1, 'Tart', 'Main', 'Entrees', 0, '\\platepictures\\Tart.jpg', 'Apple tart with cream')");
  }
  RegisterMenuItemForms(app.forms());
  fraPlate& editor = app.forms().get<fraPlate>();
  editor.show();
  // Check2 is ticked for a plate with a stored picture path, so a plate loaded without one stops
  // the test before printing.
  ASSERT_EQ(editor.Check2.value(), 1);
  editor.cmdPrintpic.press();
  ASSERT_TRUE(std::filesystem::exists(sink->lastFile()));
  const auto pages = test::pdfPages(sink->lastFile());
  ASSERT_EQ(pages.size(), 1u);
  // The search is case-sensitive, so the description's "tart" cannot stand in for the name.
  EXPECT_NE(pages[0].find("Tart"), std::string::npos);
  EXPECT_NE(pages[0].find("Apple tart with cream"), std::string::npos);
  // Releases the main database before the locals unwind; the folder, declared first, is destroyed
  // last.
  app.dbMain.reset();
}

}  // namespace
}  // namespace kelvaro
