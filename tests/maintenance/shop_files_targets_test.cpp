// No file the program writes lands on one of the shop's own files. The
// exports a user saves (item costs, recipes, plates) refuse every such name
// (its database where the path file puts it and the default one beside the
// program, their journals and lock files, the path files, the server
// password file, the instance lock; by another letter case, through a link
// or a linked folder) with a box, and write nothing; so do they, the move
// and the transfers, for the files the program keeps beside itself under
// its own names (its backups, the role and printer files...). The program's own
// backups and copies (the backup, the shut-down and emergency copies, the
// text backups, both transfers, the database move) refuse a target that is
// one before anything is written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/database/database_copies.h"
#include "core/database/settings_files.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "fixtures/shop_app.h"
#include "inventory/fraExportIngreds.h"
#include "inventory/fraIngredients.h"
#include "maintenance/database_move.h"
#include "maintenance/emergency_copy.h"
#include "maintenance/fraTransfer.h"
#include "maintenance/fraTransfer2.h"
#include "maintenance/text_backups.h"
#include "maintenance/transfer_copy.h"
#include "menu/fraPlate.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/system/files.h"
#include "platform/value/runtime_error.h"
#include "recipes/exchange/fraExport.h"
#include "recipes/recipe_window.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::ShopApp;

constexpr const char* kRefused = "is one of the shop's own files";

// A shop on the database `live` (under the program folder) that the path
// file names, the default "varda.mdb" kept beside the program as a terminal
// falls back to it, each with an item, a recipe and a plate; the live one
// with two clock rows of its own.
struct Shop {
  explicit Shop(const std::string& liveName = "shop/live.mdb") : live(t.path() / liveName) {
    PrepareSystem(t.app());
    t.app().state<CoreSettings>().strCurrencySymbol = "$";
    t.db().execute(
        "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitSpec, ParUnit, UnitPrice, Cost, Unit) "
        "VALUES ('1', 'f-1', 'flour', '50 lbs', 'bag', 20, 0.4, 'lb')");
    t.db().execute("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES (1, '1', 'Stew', 4)");
    t.db().execute("UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees'");
    t.db().execute("INSERT INTO tblplates (id, Plate, Menu, menuID, quick, Waste, Cost, Price) VALUES "
                   "(5, 'Stew', 'Main', '1', 'Entrees', 0, 0, 12)");
    t.closeDb();
    if (live != t.database()) {
      makeFolders(live.parent_path());
      fs::copy_file(t.database(), live);
      writeLines(t.path() / kDefaultPathFile, {live.string()});
    }
    Database::open(live)->execute("INSERT INTO tblclock (Date, Name) VALUES ('12/16/2026', 'Fay'), ('12/17/2026', 'Fay')");
    writeLines(t.path() / kServerPasswordFile, {"localhost:5432:shop:kelvaro:secret"});
    writeLines(t.path() / kLostPathFile, {""});
  }
  // The live database's clock rows, read on a connection of the test's own.
  std::string clockRows() { return Database::open(live)->scalar("SELECT count(*) FROM tblclock").toTextOrEmpty(); }
  std::vector<std::string> refusals() {
    std::vector<std::string> found;
    for (const auto& m : t.dialogs().messages())
      if (m.text.find(kRefused) != std::string::npos) found.push_back(m.title);
    return found;
  }

  ShopApp t;
  fs::path live;
};

// What stands under a name: nothing, a link (its text), or a file (its
// inode: a file written whole under that name is a new one; and, but for a
// database's own files, which its connections write, a hash of its bytes).
std::string Standing(const fs::path& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return "none";
  if (S_ISLNK(st.st_mode)) return "link " + fs::read_symlink(p).string();
  std::string standing = "file " + std::to_string(st.st_ino);
  if (S_ISREG(st.st_mode) && p.string().find(".mdb") == std::string::npos)
    standing += " " + std::to_string(std::hash<std::string>{}(ReadFileBytes(p)));
  return standing;
}

// The exports a user saves under a name of her choosing, and what each
// says when done.
struct Export {
  const char* name;
  std::function<void(ShopApp&)> run;  // the save dialog answered already
  const char* done;                   // "": no closing message
};

const std::vector<Export>& Exports() {
  static const std::vector<Export> exports = {
      {"item costs",
       [](ShopApp& t) {
         auto& list = t.app().forms().get<fraIngredients>();
         list.show();
         list.mnExport.userClick();
         t.app().forms().get<fraExportIngreds>().Command1.press();
       },
       ""},
      {"recipes",
       [](ShopApp& t) {
         auto& dialog = t.app().forms().get<fraExport>();
         dialog.show();
         dialog.setExportAll(true);
         dialog.Option2.setValue(true);
         dialog.Command2.press();
       },
       "Recipe Export Complete"},
      {"plates",
       [](ShopApp& t) {
         fraPlate& editor = t.app().forms().get<fraPlate>();
         editor.show();
         editor.lstPlate.setSelected(0, true);
         editor.mnuExport_Click();
       },
       "Plate Export Complete"},
  };
  return exports;
}

bool Said(ShopApp& t, const char* text) {
  for (const auto& m : t.dialogs().messages())
    if (m.text == text) return true;
  return false;
}

TEST(ShopFilesTargets, EveryExportRefusesEveryShopFileAndWritesNothing) {
  // Relative to the program folder. "to live.mdb" links to the live
  // database, "to shop" to its folder.
  const std::vector<std::string> names = {
      "varda.mdb",           "VARDA.MDB",          "varda.mdb-wal",          "varda.mdb-journal",
      "shop/live.mdb",       "shop/LIVE.MDB",      "shop/../shop/live.mdb",  "shop/live.mdb-wal",
      "shop/live.mdb-shm",   "shop/live.mdb-journal", "shop/live.mdb-checkout", "shop/live.mdb-writers",
      "to live.mdb",         "to shop/live.mdb-shm",  "DefaultPath.txt",       "LostPath.txt",
      "ServerPassword.txt",  "kelvaro.lock",
  };
  for (const Export& e : Exports())
    for (const std::string& name : names) {
      SCOPED_TRACE(std::string(e.name) + " saved as " + name);
      Shop shop;
      fs::create_symlink(shop.live, shop.t.path() / "to live.mdb");
      fs::create_directory_symlink(shop.live.parent_path(), shop.t.path() / "to shop");
      const fs::path target = shop.t.path() / name;
      const std::vector<fs::path> kept = {target, shop.live, shop.t.database(), shop.t.path() / kDefaultPathFile};
      std::vector<std::string> before;
      for (const fs::path& p : kept) before.push_back(Standing(p));
      shop.t.dialogs().choose(target.string());
      e.run(shop.t);
      shop.t.app().dbMain.reset();  // its -wal and -shm go with it
      for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(Standing(kept[i]), before[i]) << kept[i];
      EXPECT_EQ(shop.refusals(), std::vector<std::string>{"File Not Saved"});
      if (*e.done) {
        EXPECT_FALSE(Said(shop.t, e.done));
      }
      EXPECT_EQ(shop.clockRows(), "2");
    }
  // Any other name is written.
  for (const Export& e : Exports()) {
    SCOPED_TRACE(e.name);
    Shop shop;
    shop.t.dialogs().choose((shop.t.path() / "shop/live.mdb.txt").string());
    e.run(shop.t);
    EXPECT_TRUE(fs::file_size(shop.t.path() / "shop/live.mdb.txt") > 0);
    EXPECT_TRUE(shop.refusals().empty());
    if (*e.done) {
      EXPECT_TRUE(Said(shop.t, e.done));
    }
  }
}

// The program's own copies, each with its file made the shop's database by
// the path file: refused before anything is written.
TEST(ShopFilesTargets, TheProgramsCopiesRefuseTheShopsDatabase) {
  const struct {
    const char* live;  // the database the path file names
    std::function<void(Shop&)> run;
    bool quiet;  // the copy is left out without a box
  } cases[] = {
      {"VardaBackup.mdb", [](Shop& s) { s.t.app().guard("backup", [&] { BackupDatabase(s.t.app()); }); }, false},
      {"VardaBackup2.mdb", [](Shop& s) { s.t.app().guard("shut-down", [&] { SaveShutdownBackup(s.t.app()); }); },
       false},
      {"EMBackup.mdb", [](Shop& s) { SaveEmergencyBackup(s.t.app()); }, true},
      // Transfer Database into the folder holding the shop's "varda.mdb".
      {"usb/varda.mdb",
       [](Shop& s) {
         fraTransfer& window = s.t.app().forms().get<fraTransfer>();
         window.show();
         window.Option2.setValue(true);
         window.Dir1.setPath(s.t.path() / "usb");
         s.t.dialogs().answer(MsgAnswer::Yes);
         window.Command1_Click();
         EXPECT_TRUE(s.t.app().forms().isLoaded("fraTransfer"));
       },
       false},
      // Transfer Backup where the shop's database is named as the copy.
      {"usb/vardaBackup.mdb",
       [](Shop& s) {
         s.t.app().guard("backup", [&] {
           BackupDatabase(s.t.app());
         });
         fraTransfer& window = s.t.app().forms().get<fraTransfer>();
         window.show();
         window.Dir1.setPath(s.t.path() / "usb");
         s.t.dialogs().answer(MsgAnswer::Yes);
         window.Command1_Click();
         EXPECT_TRUE(s.t.app().forms().isLoaded("fraTransfer"));
       },
       false},
      // The backup folder's transfer, one of whose files is the shop's database.
      {"usb/Backup/units.csv",
       [](Shop& s) {
         writeLines(s.t.path() / "Backup/units.csv", {"units"});
         fraTransfer2& window = s.t.app().forms().get<fraTransfer2>();
         window.show();
         window.Dir1.setPath(s.t.path() / "usb");
         s.t.dialogs().answer(MsgAnswer::Yes);
         window.Command1_Click();
         EXPECT_TRUE(s.t.app().forms().isLoaded("fraTransfer2"));
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.live);
    Shop shop(c.live);
    makeFolders(shop.t.path() / "Backup");
    const std::string before = Standing(shop.live);
    c.run(shop);
    EXPECT_EQ(Standing(shop.live), before);
    EXPECT_EQ(shop.refusals(), c.quiet ? std::vector<std::string>{} : std::vector<std::string>{"Error Reporting"});
    EXPECT_FALSE(Said(shop.t, kTransferComplete));
    EXPECT_EQ(shop.clockRows(), "2");
  }
}

// Each text backup's file, and its list of files, made the shop's
// database: the whole run is refused, its box names the file, and the
// database stands.
TEST(ShopFilesTargets, EveryTextBackupRefusesTheShopsDatabase) {
  std::vector<std::string> names = {kBackupListFile};
  for (const BackupDataSet& set : BackupDataSets()) names.emplace_back(set.fileName);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Shop shop("Backup/" + name);
    const std::string before = Standing(shop.live);
    EXPECT_FALSE(BackupChosenDataSets(shop.t.app(), [&](const BackupDataSet& set) {
      return name == kBackupListFile || name == set.fileName;
    }));
    shop.t.app().dbMain.reset();
    EXPECT_EQ(Standing(shop.live), before);
    EXPECT_EQ(shop.refusals(), std::vector<std::string>{"Error Reporting"});
    EXPECT_EQ(shop.clockRows(), "2");
  }
}

// A transfer window's copy into the program folder, its question answered.
template <class Window>
void TransferIntoProgramFolder(Shop& s) {
  Window& window = s.t.app().forms().template get<Window>();
  window.show();
  window.Dir1.setPath(s.t.path());
  s.t.dialogs().answer(MsgAnswer::Yes);
  window.Command1_Click();
}

// Every file the program reads or writes beside itself under its own name,
// and every file in its folders (each written first, so that a write over it
// shows): every export saved as it, the database move onto it and both
// transfers into the program folder refuse it and leave it as it was.
TEST(ShopFilesTargets, EveryWriterRefusesTheProgramsOwnFiles) {
  const char* const names[] = {"VardaBackup.mdb",     "vardabackup2.mdb",  "EMBackup.mdb",       "newvarda.mdb",
                               "terminal.txt",        "TERMINAL.TXT",      "receipt_printer.txt", "kitchen_printer.txt",
                               "main_printer.txt",    "web_addresses.txt", "VardaTransfer.tmp",  "KelvaroOrvanehelp.chm",
                               "Backup/units.csv",    "Backup/../Backup/units.csv", "lpt1.txt", "LPT1.TXT",
                               "recipeid.txt",        "temp.url",          "pictures/Stew.jpg",  "PICTURES/Stew.jpg",
                               "platepictures/Stew.jpg", "printouts/job.pdf"};
  std::vector<std::pair<std::string, std::function<void(ShopApp&, const fs::path&)>>> writers;
  for (const Export& e : Exports())
    writers.emplace_back(e.name, [run = e.run](ShopApp& t, const fs::path& target) {
      t.dialogs().choose(target.string());
      run(t);
    });
  writers.emplace_back("database move", [](ShopApp& t, const fs::path& target) {
    EXPECT_FALSE(MoveShopDatabase(t.app(), target.string()));
  });
  for (const auto& [writer, write] : writers)
    for (const char* name : names) {
      SCOPED_TRACE(writer + " onto " + name);
      Shop shop;
      makeFolders(shop.t.path() / "Backup");
      const fs::path target = shop.t.path() / name;
      makeFolders(target.parent_path());
      writeLines(target, {"the program's own"});
      const std::string before = Standing(target);
      write(shop.t, target);
      shop.t.app().dbMain.reset();
      // The plate export lists its plates there first, as its own id list.
      if (writer == "plates" && std::string(name) == "recipeid.txt") {
        EXPECT_EQ(ReadFileBytes(target), "5\r\n");
      } else {
        EXPECT_EQ(Standing(target), before);
      }
      EXPECT_EQ(shop.refusals().size(), 1u);
      EXPECT_EQ(shop.clockRows(), "2");
    }
  // The backup's transfer and the backup folder's, with the program folder chosen.
  const struct {
    const char* written;
    void (*run)(Shop&);
  } transfers[] = {{"VardaBackup.mdb", TransferIntoProgramFolder<fraTransfer>},
                   {"Backup/units.csv", TransferIntoProgramFolder<fraTransfer2>}};
  for (const auto& c : transfers) {
    SCOPED_TRACE(c.written);
    Shop shop;
    makeFolders(shop.t.path() / "Backup");
    const fs::path file = shop.t.path() / c.written;
    writeLines(file, {"the program's own"});
    const std::string before = Standing(file);
    c.run(shop);
    EXPECT_EQ(Standing(file), before);
    EXPECT_EQ(shop.refusals(), std::vector<std::string>{"Error Reporting"});
    EXPECT_FALSE(Said(shop.t, kTransferComplete));
  }
}

// The id list's name given to the shop's database (as a move onto it once
// did): the exports of the chosen recipes and plates write no list over it,
// saying so, nor does the recipe view its text (quiet, as when its text
// can't be written); the database stands.
TEST(ShopFilesTargets, TheIdListIsNeverWrittenOverTheShopsDatabase) {
  const struct {
    const char* name;
    std::function<void(ShopApp&)> run;
    bool quiet = false;
  } writers[] = {
      {"the chosen recipes' export",
       [](ShopApp& t) {
         auto& window = dynamic_cast<RecipeWindow&>(*t.app().forms().get("frmMain2"));
         window.show();
         window.lstRecipeList.setSelected(0, true);
         window.mnuExport_Click();
       }},
      {"the chosen plates' export",
       [](ShopApp& t) {
         fraPlate& editor = t.app().forms().get<fraPlate>();
         editor.show();
         editor.lstPlate.setSelected(0, true);
         editor.mnuExport_Click();
       }},
      {"the recipe view",
       [](ShopApp& t) {
         auto& window = dynamic_cast<RecipeWindow&>(*t.app().forms().get("frmMain2"));
         window.show();
         window.lstRecipeList.setListIndex(0);
         t.dialogs().answer(MsgAnswer::No);
         t.app().forms().get("frmRecipeDisplay")->show();
       },
       true},
  };
  for (const auto& w : writers) {
    SCOPED_TRACE(w.name);
    Shop shop("recipeid.txt");
    struct stat before {};
    ASSERT_EQ(::stat(shop.live.c_str(), &before), 0);
    w.run(shop.t);
    shop.t.app().dbMain.reset();
    struct stat after {};
    ASSERT_EQ(::stat(shop.live.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the database was replaced";
    EXPECT_TRUE(ReadFileBytes(shop.live).starts_with("SQLite format 3"));
    EXPECT_EQ(shop.refusals().size(), w.quiet ? 0u : 1u);
    EXPECT_EQ(shop.clockRows(), "2");
  }
}

// The move's target a shop's file: refused before it is opened or asked
// about; the path file still names the database the terminal works on.
TEST(ShopFilesTargets, TheDatabaseMoveRefusesAShopsFile) {
  for (const char* name : {"varda.mdb", "shop/live.mdb-wal", "to live.mdb", "DefaultPath.txt", "kelvaro.lock"}) {
    SCOPED_TRACE(name);
    Shop shop;
    fs::create_symlink(shop.live, shop.t.path() / "to live.mdb");
    const fs::path target = shop.t.path() / name;
    const std::vector<fs::path> kept = {target, shop.live, shop.t.database(), shop.t.path() / kDefaultPathFile};
    std::vector<std::string> before;
    for (const fs::path& p : kept) before.push_back(Standing(p));
    EXPECT_FALSE(MoveShopDatabase(shop.t.app(), target.string()));
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(Standing(kept[i]), before[i]) << kept[i];
    EXPECT_EQ(shop.refusals(), std::vector<std::string>{"Error Reporting"});
    EXPECT_EQ(shop.clockRows(), "2");
  }
}

// A shop's database file another terminal has open: the move onto it is
// refused before it asks anything, naming it, and the file stands.
TEST(ShopFilesTargets, TheDatabaseMoveRefusesAFileAnotherTerminalHasOpen) {
  ShopApp t;
  const fs::path target = t.path() / "elsewhere.mdb";
  t.db().backupTo(target);
  t.closeDb();
  const auto other = Database::open(target);
  other->execute("UPDATE tblstatus SET name = 'Other'");
  t.dialogs().clearLog();
  t.dialogs().answer(MsgAnswer::Yes);
  EXPECT_FALSE(MoveShopDatabase(t.app(), target.string()));
  ASSERT_EQ(t.dialogs().messages().size(), 1u);
  EXPECT_EQ(t.dialogs().messages()[0].text, "The database " + target.string() +
                                                " is open on another terminal. Close the program on every terminal "
                                                "that works on it, then move the database again.");
  EXPECT_EQ(other->scalar("SELECT name FROM tblstatus"), Variant("Other"));
  EXPECT_NE(readFirstLine(t.path() / "DefaultPath.txt"), target.string());
}

}  // namespace
}  // namespace kelvaro
