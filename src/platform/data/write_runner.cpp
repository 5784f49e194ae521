// RunWrite: the one road of a press's write, on either engine.
#include "platform/data/write_runner.h"

#include "platform/data/queued_write.h"

namespace kelvaro {

namespace {

thread_local AfterPlanRead afterPlanRead;

[[noreturn]] void raiseNotYetKnown(const char* pressAgain) {
  throw RuntimeError(err::kConnectionFailed,
                     std::string("The database server can't say yet whether what was sent before the connection "
                                 "was lost was stored: nothing more was sent. ") +
                         pressAgain,
                     "DAO.Database");
}

// The counts carried by the outermost plan running on a file's
// connection, for the write turns of the plans its write runs.
struct Carried {
  const Database* db = nullptr;
  Database::ChangeCounts* counts = nullptr;
};
thread_local Carried carried;

// The plan's counts carried while it runs, unless a plan around it carries
// some already.
class Carrying {
 public:
  Carrying(const Database& db, Database::ChangeCounts* counts) {
    if (!counts || carried.db || db.onServer()) return;
    carried = {&db, counts};
    set_ = true;
  }
  ~Carrying() {
    if (set_) carried = {};
  }
  Carrying(const Carrying&) = delete;
  Carrying& operator=(const Carrying&) = delete;

 private:
  bool set_ = false;
};

// One write turn of the runner's own transaction on the file, for the
// counts carried. Noted before the turn, the rows this connection had
// changed; just before the commit, under the lock, the counts it commits
// with: no other terminal committed since the counts carried were taken
// when the others' count is still theirs (it only grows), and this
// connection wrote nothing else meanwhile when its own count was too.
class CarriedTurn {
 public:
  explicit CarriedTurn(Database& db)
      : db_(db), carries_(carried.db == &db && !db.inTransaction()), own_(carries_ ? db.ownChanges() : 0) {}
  void committing() {
    if (carries_) counts_ = db_.changeCounts();
  }
  void committed() {
    if (carries_ && carried.counts->others == counts_.others && carried.counts->own == own_) *carried.counts = counts_;
  }

 private:
  Database& db_;
  const bool carries_;
  const std::int64_t own_;
  Database::ChangeCounts counts_;
};

}  // namespace

void CheckStands(Database& db, const std::string& sql, const Params& params) {
  if (QueueCheck(db, sql, params) || !db.scalar(sql, params).isNull()) return;
  throw RuntimeError(err::kChangedMeanwhile,
                     "What this rests on was changed at another terminal while it was read: nothing was stored.",
                     "DAO.Database");
}

bool WriteKey::settle(Database& db, const char* pressAgain) {
  if (!lost_) return false;
  const std::optional<bool> stored = db.lostCommitStored(*lost_);
  if (!stored) raiseNotYetKnown(pressAgain);
  forget();
  return *stored;
}

WriteKey::Added WriteKey::settleAdded(Database& db, const std::string& table, const char* pressAgain) {
  Added added;
  if (!lost_) return added;
  const std::optional<bool> stored = db.lostCommitStored(*lost_);
  if (!stored) raiseNotYetKnown(pressAgain);
  if (*stored) {
    const std::optional<std::vector<std::int64_t>> rows = db.rowsOfLostCommit(*lost_, table);
    if (!rows) raiseNotYetKnown(pressAgain);
    added.rows = *rows;
  }
  forget();
  added.stored = *stored;
  return added;
}

// The key is kept as the commit's answer is lost, whichever transaction of
// the plan's sent it; a keyed plan then comes to NotKnown instead of the
// error.
class WriteRun {
 public:
  static WriteOutcome once(Database& db, const WritePlan& plan) {
    try {
      if (plan.read && plan.readsAhead) plan.read(db);
      else if (plan.read) ReadBeforeTransaction(db, [&] { plan.read(db); });
      if (plan.read && afterPlanRead) afterPlanRead();
      if (!plan.writes) return plan.write(db);
      CarriedTurn turn(db);
      std::optional<Database::Transaction> t;
      if (plan.ticket) t.emplace(db, *plan.writes, *plan.ticket);
      else t.emplace(db, *plan.writes);
      const WriteOutcome outcome = plan.write(db);
      if (outcome == WriteOutcome::Stored) {
        turn.committing();
        t->commit();
        turn.committed();
      }
      return outcome;
    } catch (const CommitNotKnown& e) {
      if (!plan.key || !e.commit()) throw;
      plan.key->lost_ = e.commit();
      plan.key->told_.emplace(e.number(), e.description(), e.source());
      return WriteOutcome::NotKnown;
    }
  }
};

AfterPlanRead SetAfterPlanRead(AfterPlanRead hook) { return std::exchange(afterPlanRead, std::move(hook)); }

WriteOutcome RunWrite(Database& db, const WritePlan& plan) {
  const Carrying carrying(db, plan.carried);
  if (plan.key && plan.key->unsettled() && plan.key->settle(db, plan.pressAgain)) return WriteOutcome::StoredBefore;
  // A plan that reads nothing would find the same again: it is tried once.
  const int tries = plan.read ? kCheckedWriteTries : 1;
  for (int tried = 0; tried < tries; ++tried) {
    try {
      return WriteRun::once(db, plan);
    } catch (const RuntimeError& e) {
      // The plan's own checks, under the runner's transaction, found the
      // rows changed: nothing of the try was stored. A records file that
      // holds its transactions itself has tried again by then and raises
      // it with its own words; inside the caller's transaction it is the
      // caller's.
      const bool changed =
          e.number() == err::kChangedMeanwhile || (plan.keysReadFree && e.number() == err::kDuplicateKey);
      if (!changed || !plan.writes || db.inTransaction()) throw;
    }
  }
  return WriteOutcome::ChangedElsewhere;
}

}  // namespace kelvaro
