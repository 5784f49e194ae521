// The settings text files and the database path they give.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/database/open_database.h"
#include "core/database/settings_files.h"
#include "core/settings.h"
#include "fixtures/shop_app.h"
#include "fixtures/test_app.h"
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
  EXPECT_EQ(std::filesystem::status(t / "LostPath.txt").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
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

// An address no server answers at once: a socket folder that does not exist.
constexpr const char* kNoServer = "postgresql:///shop?host=/nonexistent/kelvaro-no-server&user=kelvaro";

// The path line names a file or a server. A server's address is taken as it stands
// (blanks around aside), never checked as a file nor replaced by the default; the
// open refuses one holding a password. Nothing is written, nothing is shown.
TEST(SettingsFiles, PathLineNamesAFileOrAServer) {
  struct Case {
    const char* line;
    const char* resolved;  // "" for the default database
  };
  const Case cases[] = {
      {"postgresql://kelvaro@shop-server/shop", "postgresql://kelvaro@shop-server/shop"},
      {"  postgres://kelvaro@shop-server:5433/shop?sslmode=require ",
       "postgres://kelvaro@shop-server:5433/shop?sslmode=require"},
      {"postgresql://kelvaro:secret@shop-server/shop", "postgresql://kelvaro:secret@shop-server/shop"},
      {"host=shop-server port=5432 dbname=shop user=kelvaro password=secret",
       "host=shop-server port=5432 dbname=shop user=kelvaro password=secret"},
      {"kelvaro:secret@shop-server/shop", "kelvaro:secret@shop-server/shop"},
      {"   ", ""},
      {"/nowhere/postgresql:/shop", ""},  // a file path that merely looks like one
  };
  for (const Case& c : cases) {
    ShopApp t;
    t.write("DefaultPath.txt", std::string(c.line) + "\r\n");
    const std::string expected = *c.resolved ? c.resolved : t.database().string();
    EXPECT_EQ(ResolveDatabasePath(t.app()).string(), expected) << c.line;
    const bool server = *c.resolved != 0;
    EXPECT_EQ(readText(t / "DefaultPath.txt"), (server ? std::string(c.line) : expected) + "\r\n") << c.line;
    EXPECT_EQ(fileExists(t / "LostPath.txt"), c.line == std::string("/nowhere/postgresql:/shop")) << c.line;
  }
}

// The refusal of a password in an address names both password files.
constexpr const char* kPasswordRefused =
    "holds a password; put the password in the password file (ServerPassword.txt beside the program, or ~/.pgpass) "
    "instead.";

// An address libpq can't read is told with the forms an address takes.
const std::string kForms =
    "An address takes one of two forms: postgresql://USER@HOST:PORT/DATABASE (as postgresql://kelvaro@shop-server/shop; "
    "the port may be left out) or host=HOST port=PORT dbname=DATABASE user=USER (as host=shop-server port=5432 "
    "dbname=shop user=kelvaro).";

// A server that can't be reached, an address holding a password or one that can't be read fails the open with
// the address (never its password) and leaves the folder as it was: no database file
// made or repaired, the path file kept, nothing lost.
TEST(SettingsFiles, ServerAddressNeverFallsBackToAFile) {
  struct Case {
    std::string line;
    std::string text;  // in the failure's description
  };
  const Case cases[] = {
      {kNoServer, std::string("Could not connect to ") + kNoServer + " ("},
      {"postgresql://kelvaro:secret@shop-server/shop", kPasswordRefused},
      {"postgresql://kelvaro@shop-server/shop?password=secret", kPasswordRefused},
      {"host=shop-server port=5432 dbname=shop user=kelvaro password=secret", kPasswordRefused},
      {"host=127.0.0.1 port=1 dbname=shop user=kelvaro", "Could not connect to host=127.0.0.1 port=1 dbname=shop"},
      {"host=shop-server dbname=shop pasword=secret", "is not valid (invalid connection option). " + kForms},
      {"kelvaro@127.0.0.1:1/shop", "is not valid (missing \"=\"). " + kForms + " This one would be "
                                   "postgresql://kelvaro@127.0.0.1:1/shop."},
      {"kelvaro@127.0.0.1/shop", "The database address kelvaro@127.0.0.1/shop is not valid (missing \"=\"). " + kForms +
                                     " This one would be postgresql://kelvaro@127.0.0.1/shop."},
  };
  for (const Case& c : cases) {
    testing::TestApp t;
    t.write("DefaultPath.txt", c.line + "\r\n");
    OpenMainDatabase(t.app());
    const CoreSettings& s = t.app().state<CoreSettings>();
    EXPECT_FALSE(s.blnDatabaseOpen) << c.line;
    EXPECT_EQ(s.intDatabaseError, 3151) << c.line;
    ASSERT_NE(LastOpenFailure(t.app()), nullptr) << c.line;
    const std::string failure = LastOpenFailure(t.app())->description();
    EXPECT_NE(failure.find(c.text), std::string::npos) << failure;
    EXPECT_EQ(failure.find("secret"), std::string::npos) << failure;
    EXPECT_EQ(t.app().dbMain, nullptr);
    EXPECT_EQ(readText(t / "DefaultPath.txt"), c.line + "\r\n");
    for (const char* made : {"varda.mdb", "newvarda.mdb", "LostPath.txt"}) EXPECT_FALSE(fileExists(t / made)) << made;
    EXPECT_TRUE(t.dialogs().log().empty());
  }
}

// How the path line is shown: a server's address without any password.
TEST(SettingsFiles, ShownDatabaseLeavesThePasswordOut) {
  const std::pair<const char*, const char*> cases[] = {
      {"/srv/shop/varda.mdb", "/srv/shop/varda.mdb"},
      {" /srv/shop/varda.mdb", " /srv/shop/varda.mdb"},
      {"postgresql://kelvaro@shop-server/shop", "postgresql://kelvaro@shop-server/shop"},
      {" postgresql://kelvaro:pa:ss@w0rd@shop-server:5432/shop ", "postgresql://kelvaro@shop-server:5432/shop"},
      {"postgresql://:secret@shop-server", "postgresql://shop-server"},
      {"postgresql://shop-server/shop?password=secret", "postgresql://shop-server/shop"},
      {"postgresql:///shop?user=kelvaro&Password=secret&host=/run/pg", "postgresql:///shop?user=kelvaro&host=/run/pg"},
  };
  for (const auto& [line, shown] : cases) EXPECT_EQ(ShownDatabase(line), shown) << line;
}

// The password file in effect (the program's "ServerPassword.txt", else PGPASSFILE's) is
// refused while anyone but its owner may use it; an owner-only one lets the connection go on.
TEST(SettingsFiles, PasswordFileOpenToOthersIsRefused) {
  struct Case {
    bool own;  // the setting file beside the program, else PGPASSFILE
    std::filesystem::perms mode;
    bool refused;
  };
  using P = std::filesystem::perms;
  const Case cases[] = {
      {true, P::owner_read | P::owner_write, false},
      {true, P::owner_read, false},
      {true, P::owner_read | P::owner_write | P::group_read, true},
      {true, P::owner_read | P::others_read, true},
      {false, P::owner_read | P::owner_write, false},
      {false, P::owner_read | P::owner_write | P::group_read | P::others_read, true},
  };
  for (const Case& c : cases) {
    testing::TestApp t;
    t.write("DefaultPath.txt", std::string(kNoServer) + "\r\n");
    const std::filesystem::path file =
        t.write(c.own ? "ServerPassword.txt" : "elsewhere/pgpass", "*:*:*:kelvaro:secret\n");
    std::filesystem::permissions(file, c.mode);
    if (!c.own) ::setenv("PGPASSFILE", file.c_str(), 1);
    OpenMainDatabase(t.app());
    ::unsetenv("PGPASSFILE");
    ASSERT_NE(LastOpenFailure(t.app()), nullptr);
    const std::string failure = LastOpenFailure(t.app())->description();
    const std::string refusal = "The password file " + file.string() +
                                " is open to other users; make it readable by its owner only (chmod 600 " +
                                file.string() + ").";
    EXPECT_EQ(failure.starts_with(refusal), c.refused) << failure;
    // Otherwise the connection was tried, and is named as the path file names it.
    EXPECT_EQ(failure.starts_with(std::string("Could not connect to ") + kNoServer + " ("), !c.refused) << failure;
  }
}

}  // namespace
}  // namespace kelvaro
