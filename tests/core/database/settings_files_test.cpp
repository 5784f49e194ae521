// The settings text files and the database path they give.
#include <gtest/gtest.h>

#include "core/database/open_database.h"
#include "core/database/settings_files.h"
#include "core/settings.h"
#include "fixtures/shop_app.h"
#include "platform/system/files.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
namespace {

using testing::ShopApp;

std::vector<std::string> MessageTexts(ShopApp& t) {
  std::vector<std::string> texts;
  for (const auto& m : t.dialogs().messages()) texts.push_back(m.title + ": " + m.text);
  return texts;
}

// A missing settings file is created with its default, which is then the value.
TEST(SettingsFiles, MissingFilesAreCreatedWithTheirDefaults) {
  ShopApp t;
  OpenMainDatabase(t.app());
  const CoreSettings& s = t.app().state<CoreSettings>();
  EXPECT_TRUE(s.blnDatabaseOpen);
  EXPECT_EQ(readText(t / "DefaultPath.txt"), t.database().string() + "\r\n");
  EXPECT_EQ(readText(t / "terminal.txt"), "Main\r\n");
  for (const char* printer : {"receipt_printer.txt", "kitchen_printer.txt", "main_printer.txt"})
    EXPECT_EQ(readText(t / printer), "Default\r\n") << printer;
  EXPECT_EQ(s.strTerminalType, "Main");
  EXPECT_EQ(s.strKitchenPrinter, "Default");
  EXPECT_TRUE(t.dialogs().log().empty());
  EXPECT_FALSE(fileExists(t / "LostPath.txt"));
}

// The role and printer names are read trimmed, from the first line only; an empty file gives "".
TEST(SettingsFiles, ValuesAreTheFirstLineTrimmed) {
  ShopApp t;
  t.write("Terminal.TXT", " Sales \r\nMain\r\n");
  t.write("kitchen_printer.txt", "");
  t.write("main_printer.txt", "Office Laser");
  OpenMainDatabase(t.app());
  const CoreSettings& s = t.app().state<CoreSettings>();
  EXPECT_EQ(s.strTerminalType, "Sales");
  EXPECT_EQ(s.strKitchenPrinter, "");
  EXPECT_EQ(s.strMainPrinter, "Office Laser");
  EXPECT_FALSE(fileExists(t / "terminal.txt"));  // the existing file was used, whatever its case
}

// A path line that is empty or blank is replaced by the default path without a message.
TEST(SettingsFiles, BlankPathIsReplacedQuietly) {
  for (const char* content : {"\r\n", "   \r\nother\r\n"}) {
    ShopApp t;
    t.write("DefaultPath.txt", content);
    OpenMainDatabase(t.app());
    EXPECT_EQ(readText(t / "DefaultPath.txt"), t.database().string() + "\r\n") << '"' << content << '"';
    EXPECT_TRUE(t.dialogs().log().empty());
    EXPECT_FALSE(fileExists(t / "LostPath.txt"));
  }
}

// A zero-length path file has no line to read: the open (strict) stops on it and
// leaves the file alone; a copy (tolerant) replaces it by the default path.
TEST(SettingsFiles, ZeroLengthPathFileStopsOnlyTheStrictMode) {
  ShopApp t;
  t.write("DefaultPath.txt", "");
  EXPECT_THROW(ResolveDatabasePath(t.app(), PathMode::Strict), RuntimeError);
  EXPECT_EQ(readText(t / "DefaultPath.txt"), "");
  EXPECT_EQ(ResolveDatabasePath(t.app(), PathMode::Tolerant), t.database());
  EXPECT_EQ(readText(t / "DefaultPath.txt"), t.database().string() + "\r\n");
  EXPECT_TRUE(t.dialogs().log().empty());
}

// A folder of the name is no database file: told, and the default path taken.
TEST(SettingsFiles, FolderNamedAsThePathIsNoFile) {
  ShopApp t;
  makeFolders(t / "shared");
  t.write("DefaultPath.txt", (t / "shared").string() + "\r\n");
  EXPECT_EQ(ResolveDatabasePath(t.app(), PathMode::Tolerant), t.database());
  EXPECT_EQ(t.dialogs().messages().size(), 1u);
  EXPECT_EQ(readText(t / "LostPath.txt"), (t / "shared").string() + "\r\n");
}

// A path naming no file: told once, the default path taken, the line kept exactly in LostPath.txt.
TEST(SettingsFiles, LostPathFallsBackToTheDefaultDatabase) {
  ShopApp t;
  t.write("DefaultPath.txt", " /media/usb/varda.mdb\r\n");
  OpenMainDatabase(t.app());
  EXPECT_EQ(MessageTexts(t), std::vector<std::string>{
                                 "Database Path Missing: The file path ' /media/usb/varda.mdb' is currently not "
                                 "available, this terminal will default to its original database, please contact "
                                 "supervisor/management for assistance."});
  EXPECT_EQ(readText(t / "LostPath.txt"), " /media/usb/varda.mdb\r\n");
  EXPECT_EQ(readText(t / "DefaultPath.txt"), t.database().string() + "\r\n");
  EXPECT_EQ(t.app().dbMain->path(), t.database());
  OpenMainDatabase(t.app());
  EXPECT_EQ(t.dialogs().messages().size(), 1u);
}

// A path naming an existing database elsewhere is used as it is; nothing is written.
TEST(SettingsFiles, PathToAnotherDatabaseIsUsed) {
  ShopApp t;
  std::filesystem::create_directories(t / "shared");
  std::filesystem::copy_file(t.database(), t / "shared/shop.mdb");
  t.write("DefaultPath.txt", (t / "shared/shop.mdb").string() + "\r\n");
  OpenMainDatabase(t.app());
  EXPECT_EQ(t.app().dbMain->path(), t / "shared/shop.mdb");
  EXPECT_EQ(readText(t / "DefaultPath.txt"), (t / "shared/shop.mdb").string() + "\r\n");
  EXPECT_TRUE(t.dialogs().log().empty());
}

}  // namespace
}  // namespace kelvaro
