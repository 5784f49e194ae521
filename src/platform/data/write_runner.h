// RunWrite: a press's write as a plan handed to one runner, which reads
// before any lock, writes with the checks its plan queues, tries again by one
// rule while they find what it rests on changed meanwhile, and keeps the key
// of a commit whose answer was lost, so that the window's next press (and
// every road out of it) first asks by that key instead of storing it again.
#pragma once

#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/data_errors.h"
#include "platform/data/database.h"

namespace kelvaro {

// What became of a press's write, for its window to switch on. A failure
// that is none of these (the server gone before anything was stored, an
// engine error) is raised as it is, for the step's "Error Reporting" box.
enum class WriteOutcome {
  Stored,            // this run stored it
  StoredBefore,      // the press before, its answer lost, is found stored: nothing was sent again
  ChangedElsewhere,  // what the press rests on changed at another terminal: nothing stored
  Duplicate,         // what the press adds stands already: nothing stored
  // A keyed plan's commit whose answer was lost, the server not to be asked
  // yet: its key kept, the window shows nothing as stored and tells the
  // user (App::reportNotKnown).
  NotKnown,
};

// What became of a write, for its window to switch on: Stored, or
// ChangedElsewhere with the box that tells the user nothing was stored.
struct ToldOutcome {
  WriteOutcome outcome = WriteOutcome::Stored;
  std::optional<RuntimeError> told;  // ChangedElsewhere: what the user is told
};

// The key of a window's write whose commit answer was lost ("not known"),
// kept by the window until it is settled. Empty while nothing is unsettled.
class WriteKey {
 public:
  bool unsettled() const { return lost_.has_value(); }
  // Asked of the server: true stored, false not stored, the key let go
  // either way (nothing unsettled: false). While the server can't tell,
  // raises kConnectionFailed with `pressAgain` telling the user what to
  // press once it answers, the key kept.
  bool settle(Database& db, const char* pressAgain);
  // The same for a write that added rows of `table`: found stored, the keys
  // of those rows (none found when a later write changed them since).
  struct Added {
    bool stored = false;
    std::vector<std::int64_t> rows;
  };
  Added settleAdded(Database& db, const std::string& table, const char* pressAgain);
  void forget() {
    lost_.reset();
    told_.reset();
  }
  // What the connection said of the commit it lost, for the window's box;
  // set while unsettled.
  const std::optional<RuntimeError>& told() const { return told_; }
  // What the lost write was for (the row it added, as its window names it):
  // a stored write goes on as the press only when that press is for the same.
  const std::string& sentFor() const { return for_; }
  void sending(std::string what) { for_ = std::move(what); }

 private:
  friend class WriteRun;
  std::optional<LostCommit> lost_;
  std::optional<RuntimeError> told_;
  std::string for_;
};

struct WritePlan {
  // What the write rests on, read before any lock (on a server its reads
  // asked for ahead left to the commit). None: it rests on nothing read.
  std::function<void(Database&)> read;
  // The read sends the reads it asked for ahead (Prefetch) with its own
  // exchanges, instead of leaving them for the commit.
  bool readsAhead = false;
  // The writes with their checks as values (QueueCheck, UpdateRowAsRead and
  // the records files' checked writes). With `writes` set, the runner holds
  // the transaction around it in that lock mode and commits it; else the
  // records files' own transactions do. Returns Stored to keep what it
  // wrote, or the outcome that made it write nothing.
  std::function<WriteOutcome(Database&)> write;
  std::optional<Database::Transaction::Writes> writes;
  // The ticket whose turn the runner's transaction takes, for an adder of
  // its lines or its one-ticket writer (`writes` AddedRowsOnly or
  // OneTicket); none for a writer of the shop's turn.
  std::optional<std::int64_t> ticket;
  // The key the window keeps for a write that adds a row or may be pressed
  // again; none for a write the next press can't double.
  WriteKey* key = nullptr;
  // The write adds rows under keys its read found free (an import's names):
  // a key another terminal took since (kDuplicateKey, nothing of the try
  // stored) is read and tried again as a change meanwhile is.
  bool keysReadFree = false;
  // What the user presses again once a server that can't tell yet answers
  // ("Press Add again once it answers.").
  const char* pressAgain = "Press it again once it answers.";
  // On the file, the change counts a reading of this terminal's rests on
  // (its settings as loaded), carried across the plan's own writes: each
  // write turn of the runner's, the plan's or one of a plan its write runs,
  // that no other terminal's commit came before since they were taken
  // moves them on to the counts it commits with, so that the terminal's own
  // write does not make it read them again. None: nothing carried; nothing
  // on a server, whose readings rest on their tables' own counters.
  Database::ChangeCounts* carried = nullptr;
};

// A check the plan's write rests on, as a value (a SELECT that must give a
// row): queued with the COMMIT on a server, run now under the file's write
// turn on the file. Found changed there it raises kChangedMeanwhile, so that
// the runner reads again and tries again.
void CheckStands(Database& db, const std::string& sql, const Params& params);

// Runs the plan. An unsettled key is asked first: stored, StoredBefore and
// nothing sent; not stored, the plan runs. Under the runner's transaction
// (`writes` set), a check that finds the rows changed meanwhile rolls the
// try back whole and the plan is read and written again, up to
// kCheckedWriteTries times (once when it reads nothing), then
// ChangedElsewhere; so is a key taken meanwhile (`keysReadFree`). A commit
// not known keeps its key: a keyed plan's is NotKnown, for the window to
// tell; any other is raised (its box tells the user).
WriteOutcome RunWrite(Database& db, const WritePlan& plan);

// For tests: runs on this thread after each plan's read, before its write
// takes the lock, so that another terminal's write made there falls between
// the two, untimed on the file. Returns the hook it replaces (none: an empty
// function).
using AfterPlanRead = std::function<void()>;
AfterPlanRead SetAfterPlanRead(AfterPlanRead hook);

}  // namespace kelvaro
