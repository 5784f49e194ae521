// The table the entry tests share: a window box given typed texts through
// the real windows (the scenario runner's commands) on a file and on a
// server. A refused text shows the box's message, stays in the box and
// stores nothing; a taken one is stored and then shown where it counts.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/script_parser.h"
#include "fixtures/engine_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"

namespace kelvaro::testing {

// What a typed text gives: refused (stored null) with the box's message or
// one of its own, or the stored figure and what the figure then shows.
struct Outcome {
  const char* stored = nullptr;
  const char* shown = nullptr;
  const char* refusal = nullptr;
  const char* title = nullptr;
  const char* kept = nullptr;  // what the refused box then holds, if not the box's `kept`
};
inline constexpr Outcome kRefused{};
inline constexpr Outcome RefusedWith(const char* refusal, const char* title) { return {nullptr, nullptr, refusal, title}; }

struct Box {
  const char* name;      // the window and the box, as the test names them
  const char* control;   // form.control
  const char* before;    // commands before the start-up
  const char* setup;     // rows after it
  std::string open;      // the window opened and its other boxes filled
  const char* press;     // the button that stores
  const char* answers;   // the questions' answers queued before a press that stores
  const char* done;      // the check of a stored text's message, if it has one
  const char* refusal;   // the message of a refused text
  const char* title;
  const char* kept;      // what a refused box then holds; null: the text typed
  const char* stored;    // SQL: the stored figure (nothing before it is stored)
  const char* nothing;   // what `stored` gives when nothing was stored
  std::string taken;     // the commands after a stored figure, and
  const char* shown;     // the check of what it shows, "%" for the figure's text
  std::vector<Outcome> outcomes;  // by the typed texts, in order
  // Emptied before each text (a table, or its rows WHERE ...), or an UPDATE
  // that sets a settings row back.
  std::vector<const char*> tables;
};

// A text's value in a script's double quotes.
inline std::string Quoted(std::string_view text) {
  std::string q = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

inline std::string WithShown(std::string check, std::string_view shown) {
  const std::size_t at = check.find('%');
  const std::string quoted = Quoted(shown);
  return check.replace(at - 1, 3, quoted);
}

class EntryTable : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    database_ =
        testing::ShopDatabase({.onServer = GetParam(), .file = folder_ / "varda.mdb", .newFile = true}, server_);
    if (database_.empty()) GTEST_SKIP() << ServerDatabase::unavailable();
  }
  Database& db() {
    if (!db_) db_ = Database::open(database_);
    return *db_;
  }
  std::string stored(const Box& box) { return db().scalar(box.stored).toTextOrEmpty(); }

  TempFolder folder_;
  std::optional<ServerDatabase> server_;
  std::string database_;
  std::unique_ptr<Database> db_;

  // Each box given each typed text through the real windows, each on a
  // terminal of its own: refused with its message and kept, or stored and
  // then shown.
  void RunBoxes(const std::vector<const char*>& typed, const std::vector<Box>& boxes) {
    for (const Box& box : boxes) ASSERT_EQ(box.outcomes.size(), typed.size()) << box.name;
    int terminal = 0;
    for (const Box& box : boxes) {
      for (std::size_t v = 0; v < typed.size(); ++v) {
        const std::string text = typed[v];
        const Outcome& outcome = box.outcomes[v];
        SCOPED_TRACE(std::string(box.name) + ": \"" + text + "\"");
        for (const std::string table : box.tables)
          db().execute(table.starts_with("UPDATE ") ? table : "DELETE FROM " + table);
        const std::filesystem::path home = folder_.path() / ("terminal" + std::to_string(++terminal));
        std::filesystem::create_directories(home);
        try {
          testing::WalkTerminal till(home, database_, box.before);
          const auto run = [&](const std::string& commands) {
            till.runner().run(script::parseScript(commands + "\n", box.name));
          };
          run(box.setup + box.open + "set " + box.control + " " + Quoted(text) + "\n" +
              (outcome.stored ? box.answers : "") + box.press);
          if (!outcome.stored) {
            const char* title = outcome.refusal ? outcome.title : box.title;
            std::string check = "expect msg " + Quoted(outcome.refusal ? outcome.refusal : box.refusal);
            if (title) check += std::string(" title ") + Quoted(title);
            run(check + "\nexpect " + box.control + ".Text == " +
                Quoted(outcome.kept ? outcome.kept : box.kept ? box.kept : text));
            EXPECT_EQ(stored(box), box.nothing);
            continue;
          }
          run(box.done + std::string("\nexpect nomsg"));
          EXPECT_EQ(stored(box), outcome.stored);
          run(box.taken + WithShown(box.shown, outcome.shown));
        } catch (const std::exception& e) {
          ADD_FAILURE() << e.what();
        }
      }
    }
  }
};

}  // namespace kelvaro::testing
