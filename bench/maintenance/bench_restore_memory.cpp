// Peak memory of the text backup's recipe and plate restores and backups and
// of the recipe and plate imports on a copy of the busy year's database, by
// the size of the file: the restore of recipe backups of 50 and 200 MB and of
// a plate backup of 264 MB (the busy year's records written again and again,
// each record whole) into the emptied book, the backup of the books those
// restores give, the import of MasterCook text files of 64 and 200 MB through
// the Import command, the plate editor's import of the 264 MB file, and the
// restore of an ingredient list backup of 100 MB (every line a new item) and
// the list backup of the ingredient list it gives. Each
// run is a child process of its own, forked from this small one, its peak
// resident size reset just before the work: "peak_MB" is its peak resident
// size, "base_MB" its size before the work began, "file_MB" the file's size.
// The time is the work's own (manual time). With a benchmark server
// (KELVARO_BENCH_SERVER) every shop folder names this process's copy of the
// busy year on it, so the same work runs on the server.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "fixtures/busy_year.h"
#include "fixtures/recipe_files.h"
#include "maintenance/list_files.h"
#include "maintenance/text_backups.h"
#include "menu/fraPlate.h"
#include "menu/plate_exchange_records.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"
#include "platform/system/files.h"
#include "core/text_files.h"
#include "recipes/exchange/recipe_writers.h"
#include "recipes/recipe_window.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

constexpr double kMegabyte = 1024.0 * 1024.0;

// A field of /proc/self/status ("VmHWM", "VmRSS") in megabytes.
double statusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  return 0;
}

struct ChildRun {
  double seconds = -1;  // -1: the work failed
  double peakMegabytes = 0, baseMegabytes = 0;
};

// Runs `prepare`, then `work` in a child process, its peak resident size
// reset between the two; `work` returns false when it failed.
ChildRun RunInChild(const std::function<void()>& prepare, const std::function<bool()>& work) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    ChildRun run;
    try {
      prepare();
      std::ofstream("/proc/self/clear_refs") << "5";  // the peak from here
      run.baseMegabytes = statusMegabytes("VmHWM");
      const auto start = std::chrono::steady_clock::now();
      const bool done = work();
      run.seconds = done ? std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() : -1;
      run.peakMegabytes = statusMegabytes("VmHWM");
    } catch (...) {
      run.seconds = -1;
    }
    if (::write(pipeEnds[1], &run, sizeof run) != static_cast<ssize_t>(sizeof run)) ::_exit(1);
    ::_exit(0);  // no static destructor of the parent's state runs here
  }
  ::close(pipeEnds[1]);
  ChildRun run;
  if (child < 0 || ::read(pipeEnds[0], &run, sizeof run) != static_cast<ssize_t>(sizeof run)) run = {};
  ::close(pipeEnds[0]);
  if (child > 0) ::waitpid(child, nullptr, 0);
  return run;
}

void Report(benchmark::State& state, const ChildRun& run, const fs::path& file) {
  if (run.seconds < 0) {
    state.SkipWithError("the work failed");
    return;
  }
  state.SetIterationTime(run.seconds);
  state.counters["peak_MB"] = run.peakMegabytes;
  state.counters["base_MB"] = run.baseMegabytes;
  state.counters["file_MB"] = static_cast<double>(fs::file_size(file)) / kMegabyte;
}

void EmptyBook(Database& db) {
  db.executeScript("DELETE FROM tblrecipedetails; DELETE FROM tblingredients; DELETE FROM tbldirections;");
}

void EmptyPlates(Database& db) { db.executeScript("DELETE FROM tblplates; DELETE FROM tblplateitems;"); }

// A shop folder with a copy of the busy year; with a benchmark server, naming
// this process's copy on it instead (one database all the folders share).
void MakeShopFolder(const fs::path& shop) {
  bench::CopyBusyYear(shop);
  if (!bench::BenchServer().empty()) std::ofstream(shop / "DefaultPath.txt") << bench::BusyYearServerDatabase() << "\n";
}

using DataSets = std::function<bool(const BackupDataSet&)>;
const DataSets kRecipesOnly = [](const BackupDataSet& set) { return set.caption == std::string("Recipes"); };
const DataSets kPlatesOnly = [](const BackupDataSet& set) { return set.caption == std::string("Plates"); };
const DataSets kIngredientsOnly = [](const BackupDataSet& set) { return set.caption == std::string("Ingredients"); };

// The ingredient rows the list restore adds: each copy's names begin "copy N "
// (the dialect's LIKE takes "*" for any run; a "%" is a plain character).
// Left behind, they would fill the item picker of every later run's plate
// editor.
void EmptyCopiedIngredients(Database& db) {
  db.execute("DELETE FROM tblingredlist WHERE ingredientlist LIKE 'copy *'");
}

// The shop folder of these benchmarks: a copy of the busy year with its
// book emptied, and the book's backup kept in memory only while the files
// are written.
struct MemoryShop {
  static MemoryShop& instance() {
    static MemoryShop shop;
    return shop;
  }
  fs::path folder;
  // The shop folder whose data sets the server's copy holds, by the
  // emptying of their kind; none once a benchmark emptied them.
  std::map<void (*)(Database&), std::string> onServerNow;

  // The recipe backup of that many megabytes (made with the shop).
  fs::path backupOf(int megabytes) const { return folder / ("backup-" + std::to_string(megabytes)) / "recipes.qzw"; }

  // A shop folder whose book is the recipe backup of that many megabytes,
  // restored once.
  fs::path bookOf(int megabytes) {
    return restoredOnce("book-" + std::to_string(megabytes), backupOf(megabytes), kRecipesOnly, EmptyBook);
  }

  // The plate backup of that many megabytes (made with the shop).
  fs::path platesOf(int megabytes) const { return folder / ("plates-" + std::to_string(megabytes)) / "plates.plt"; }

  // A shop folder whose plates are the plate backup of that many megabytes,
  // restored once.
  fs::path plateBookOf(int megabytes) {
    return restoredOnce("plate-book-" + std::to_string(megabytes), platesOf(megabytes), kPlatesOnly, EmptyPlates);
  }

  // An ingredient list backup of at least that many megabytes, made once:
  // the busy year's ingredient lines again and again, each copy's names
  // their own ("copy N " before them), so that every line adds a row.
  fs::path ingredientsOf(int megabytes) {
    const fs::path file = folder / ("ingredients-" + std::to_string(megabytes)) / "ingredients.csv";
    if (fs::exists(file)) return file;
    fs::create_directories(file.parent_path());
    const std::string lines = ListFileText(*Database::open(folder / "varda.mdb"), kIngredientsFile);
    std::ofstream out(file, std::ios::binary);
    const auto wanted = static_cast<std::size_t>(megabytes * kMegabyte);
    std::size_t written = 0;
    for (int copy = 0; !lines.empty() && written < wanted; ++copy)
      for (std::size_t at = 0; at < lines.size();) {
        const std::size_t end = lines.find("\r\n", at) + 2, tab = lines.find('\t', at) + 1;
        const std::string line = lines.substr(at, tab - at) + "copy " + std::to_string(copy) + " " +
                                 lines.substr(tab, end - tab);
        out << line;
        written += line.size();
        at = end;
      }
    out.close();
    ::malloc_trim(0);
    return file;
  }

  // A MasterCook text export of at least that many megabytes, made once.
  fs::path masterCookTextOf(int megabytes) {
    const fs::path file = folder / ("import-" + std::to_string(megabytes) + ".txt");
    if (fs::exists(file)) return file;
    const std::string sample = bench::RecipeFile(bench::RecipeFileKind::MasterCookText, 1000);
    const double perRecipe = static_cast<double>(sample.size()) / 1000;
    const auto recipes = static_cast<std::int64_t>(megabytes * kMegabyte / perRecipe) + 1;
    writeBytesWhole(file, bench::RecipeFile(bench::RecipeFileKind::MasterCookText, recipes));
    ::malloc_trim(0);  // the file's text given back before a child is forked
    return file;
  }

 private:
  // A shop folder of that name whose data sets `sets` (emptied by `empty`
  // first) are those of the backup `file`, restored once (in a child
  // process, so this one stays small). On a server every shop folder names
  // the one copy of the busy year: restored again whenever another folder's
  // data sets of that kind went there since.
  fs::path restoredOnce(const std::string& name, const fs::path& file, const DataSets& sets, void (*empty)(Database&)) {
    const fs::path shop = folder / name;
    const bool onServer = !bench::BenchServer().empty();
    if (fs::exists(shop / "done") && (!onServer || onServerNow[empty] == name)) return shop;
    fs::create_directories(shop);
    if (!fs::exists(shop / "varda.mdb")) MakeShopFolder(shop);
    onServerNow[empty].clear();
    const ChildRun run = RunInChild([] {}, [&] {
      ScriptedApp session(shop);
      empty(MainDatabase(session.app()));
      return RestoreDataSets(session.app(), sets, RestoreSource{file.parent_path().string()});
    });
    if (run.seconds >= 0) {
      std::ofstream(shop / "done") << "restored\n";
      onServerNow[empty] = name;
    }
    return shop;
  }

  MemoryShop() : folder(bench::ScratchFolder("kelvaro-bench-restore-memory")) {
    MakeShopFolder(folder);
    auto db = Database::open(folder / "varda.mdb");
    const std::string book = RecipeExportBytes(*db, RecipeFileFormat::Qzw, AllRecipeIds(*db));
    EmptyBook(*db);
    for (const int megabytes : {50, 200}) writeBackup(book, megabytes);
    std::vector<std::int64_t> plateIds;
    db->forEachRow("SELECT id FROM tblplates ORDER BY id", {},
                   [&](const std::vector<Variant>& row) { plateIds.push_back(row[0].toInt64()); });
    writePlates(EncodeWindows1252OrUtf8(plates::ExchangeText(*db, plateIds, "$")), 264);
    EmptyPlates(*db);
    if (!bench::BenchServer().empty()) {
      auto server = Database::open(bench::BusyYearServerDatabase());
      EmptyBook(*server);
      EmptyPlates(*server);
    }
  }

  // A plate backup of at least that many megabytes: the plates' records
  // written again and again, each copy whole.
  void writePlates(std::string_view plates, int megabytes) const {
    const fs::path file = platesOf(megabytes);
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const auto wanted = static_cast<std::size_t>(megabytes * kMegabyte);
    for (std::size_t written = 0; !plates.empty() && written < wanted; written += plates.size())
      out.write(plates.data(), static_cast<std::streamsize>(plates.size()));
  }

  // A recipe backup of at least that many megabytes: the book's records
  // written again and again, the last copy cut where a record ends (before
  // the next one's first, empty line).
  void writeBackup(std::string_view book, int megabytes) const {
    const fs::path file = backupOf(megabytes);
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const auto wanted = static_cast<std::size_t>(megabytes * kMegabyte);
    for (std::size_t written = 0; written < wanted;) {
      std::string_view part = book;
      if (written + part.size() > wanted) {
        const std::size_t cut = part.find("\r\n* Exported from", wanted - written);
        if (cut != std::string_view::npos) part = part.substr(0, cut);
      }
      out.write(part.data(), static_cast<std::streamsize>(part.size()));
      written += part.size();
    }
  }
};

// The restore of the data sets `sets` from the backup `file` into the
// shop's emptied ones, emptied again by `empty` for the next run.
void RestorePeak(benchmark::State& state, const fs::path& file, const DataSets& sets, void (*empty)(Database&)) {
  MemoryShop& shop = MemoryShop::instance();
  shop.onServerNow[empty].clear();
  ::malloc_trim(0);
  for (auto _ : state) {
    std::unique_ptr<ScriptedApp> session;
    const ChildRun run = RunInChild([&] { session = std::make_unique<ScriptedApp>(shop.folder); },
                                    [&] {
                                      const bool restored = RestoreDataSets(
                                          session->app(), sets, RestoreSource{file.parent_path().string()});
                                      empty(MainDatabase(session->app()));  // for the next run
                                      return restored;
                                    });
    Report(state, run, file);
  }
}

// The text backup of the data sets `sets` of the shop folder `book`, into
// its file `written`.
void BackupPeak(benchmark::State& state, const fs::path& book, const DataSets& sets, const char* written) {
  ::malloc_trim(0);
  for (auto _ : state) {
    std::unique_ptr<ScriptedApp> session;
    const ChildRun run = RunInChild([&] { session = std::make_unique<ScriptedApp>(book); },
                                    [&] { return BackupChosenDataSets(session->app(), sets); });
    Report(state, run, book / "Backup" / written);
  }
}

void BM_RestoreRecipesPeak(benchmark::State& state) {
  RestorePeak(state, MemoryShop::instance().backupOf(static_cast<int>(state.range(0))), kRecipesOnly, EmptyBook);
}
BENCHMARK(BM_RestoreRecipesPeak)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The list restore of an ingredient list backup of 100 MB: its lines stored
// a batch at a time.
void BM_RestoreIngredientsPeak(benchmark::State& state) {
  RestorePeak(state, MemoryShop::instance().ingredientsOf(static_cast<int>(state.range(0))), kIngredientsOnly,
              EmptyCopiedIngredients);
}
BENCHMARK(BM_RestoreIngredientsPeak)->Arg(100)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The list backup of the ingredient list that restore gives (the busy
// year's items and every copy): its lines written a part at a time as the
// rows are read. The restore before it is not measured.
void BM_BackupIngredientsPeak(benchmark::State& state) {
  MemoryShop& shop = MemoryShop::instance();
  const fs::path file = shop.ingredientsOf(static_cast<int>(state.range(0)));
  ::malloc_trim(0);
  for (auto _ : state) {
    std::unique_ptr<ScriptedApp> session;
    const ChildRun run = RunInChild(
        [&] {
          session = std::make_unique<ScriptedApp>(shop.folder);
          if (!RestoreDataSets(session->app(), kIngredientsOnly, RestoreSource{file.parent_path().string()}))
            throw std::runtime_error("not restored");
          ::malloc_trim(0);
        },
        [&] {
          const bool written = BackupChosenDataSets(session->app(), kIngredientsOnly);
          EmptyCopiedIngredients(MainDatabase(session->app()));  // for the next run
          return written;
        });
    Report(state, run, shop.folder / "Backup" / "ingredients.csv");
  }
}
BENCHMARK(BM_BackupIngredientsPeak)->Arg(100)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The recipe text backup of a book as large as the restore's backups: its
// records written a few at a time, so the peak stays what it is for a small
// book.
void BM_BackupRecipesPeak(benchmark::State& state) {
  BackupPeak(state, MemoryShop::instance().bookOf(static_cast<int>(state.range(0))), kRecipesOnly, "recipes.qzw");
}
BENCHMARK(BM_BackupRecipesPeak)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The MasterCook text export of all of a book as large as the restore's
// backups, written a few records at a time.
void BM_ExportRecipesPeak(benchmark::State& state) {
  const fs::path book = MemoryShop::instance().bookOf(static_cast<int>(state.range(0)));
  const fs::path file = book / "export.txt";
  ::malloc_trim(0);
  for (auto _ : state) {
    std::unique_ptr<ScriptedApp> session;
    const ChildRun run = RunInChild([&] { session = std::make_unique<ScriptedApp>(book); },
                                    [&] {
                                      Database& db = MainDatabase(session->app());
                                      WriteRecipeExport(db, RecipeFileFormat::MasterCook, AllRecipeIds(db), file);
                                      return true;
                                    });
    Report(state, run, file);
  }
}
BENCHMARK(BM_ExportRecipesPeak)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The plate restore of the 264 MB plate backup into the emptied plates.
void BM_RestorePlatesPeak(benchmark::State& state) {
  RestorePeak(state, MemoryShop::instance().platesOf(static_cast<int>(state.range(0))), kPlatesOnly, EmptyPlates);
}
BENCHMARK(BM_RestorePlatesPeak)->Arg(264)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The plate backup of the book that restore gives.
void BM_BackupPlatesPeak(benchmark::State& state) {
  BackupPeak(state, MemoryShop::instance().plateBookOf(static_cast<int>(state.range(0))), kPlatesOnly, "plates.plt");
}
BENCHMARK(BM_BackupPlatesPeak)->Arg(264)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The plate editor's import of the 264 MB plate file.
void BM_ImportPlatesPeak(benchmark::State& state) {
  MemoryShop& shop = MemoryShop::instance();
  const fs::path file = shop.platesOf(static_cast<int>(state.range(0)));
  ::malloc_trim(0);
  shop.onServerNow[EmptyPlates].clear();
  for (auto _ : state) {
    std::unique_ptr<ScriptedApp> session;
    const ChildRun run = RunInChild(
        [&] {
          session = std::make_unique<ScriptedApp>(shop.folder);
          PrepareSystem(session->app());
          session->dialogs().choose(file.string());
        },
        [&] {
          session->app().forms().get<fraPlate>().ImportPlates();
          Database& db = MainDatabase(session->app());
          const bool stored = db.scalar("SELECT count(*) FROM tblplates").toInt64() > 0;
          EmptyPlates(db);  // for the next run
          return stored;
        });
    Report(state, run, file);
  }
}
BENCHMARK(BM_ImportPlatesPeak)->Arg(264)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The Import command of the recipe window: the file chosen, its records
// stored, the closing messages.
void BM_ImportRecipesPeak(benchmark::State& state) {
  MemoryShop& shop = MemoryShop::instance();
  const fs::path file = shop.masterCookTextOf(static_cast<int>(state.range(0)));
  shop.onServerNow[EmptyBook].clear();
  for (auto _ : state) {
    std::unique_ptr<ScriptedApp> session;
    RecipeWindow* window = nullptr;
    const ChildRun run = RunInChild(
        [&] {
          session = std::make_unique<ScriptedApp>(shop.folder);
          PrepareSystem(session->app());
          SelectScreenLayout(session->app());
          window = CurrentRecipeWindow(session->app());
          window->show();
          session->dialogs().choose(file.string());
        },
        [&] {
          const bool pressed = window->Import.userClick();
          Database& db = MainDatabase(session->app());
          const bool stored = db.scalar("SELECT count(*) FROM tblrecipedetails").toInt64() > 0;
          EmptyBook(db);  // for the next run
          return pressed && stored;
        });
    Report(state, run, file);
  }
}
BENCHMARK(BM_ImportRecipesPeak)->Arg(64)->Arg(200)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
