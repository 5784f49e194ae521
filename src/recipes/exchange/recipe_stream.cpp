// The recipe file's reading thread and its queue.
#include "recipes/exchange/recipe_stream.h"

#include <utility>

namespace kelvaro {
namespace {

// Records go over in batches, so the two threads seldom wait on each other;
// the queue holds a few batches at most.
constexpr std::size_t kBatchRecords = 64;
constexpr std::size_t kQueuedBatches = 8;

}  // namespace

// Only the view is captured, so the bytes must outlive the stream.
RecipeRecordStream::RecipeRecordStream(std::string_view bytes, RecipeRecordReader read)
    : RecipeRecordStream(Reading([bytes, read](const RecipeRecordSink& sink) { read(bytes, sink); })) {}

RecipeRecordStream::RecipeRecordStream(TextFileReader& file, RecipeLineReader read)
    : RecipeRecordStream(Reading([&file, read](const RecipeRecordSink& sink) { read(file, sink); })) {}

RecipeRecordStream::RecipeRecordStream(Reading read) : reader_([this, read = std::move(read)] { readAll(read); }) {}

// Stopping wakes a reader blocked on a full queue; its hand() returns false, which ends the
// reading so that join() can return.
RecipeRecordStream::~RecipeRecordStream() {
  {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  changed_.notify_all();
  reader_.join();
}

void RecipeRecordStream::readAll(const Reading& read) {
  Batch batch;
  try {
    read([&](ReadRecipeRecord&& record) {
      RefuseAmountOutOfRange(record);  // here rather than in the storing thread
      batch.push_back(std::move(record));
      // False only when hand() refuses a full batch; 130 records go over as 64, 64 and, after the
      // reading, 2.
      return batch.size() < kBatchRecords || hand(batch);
    });
    if (!batch.empty()) hand(batch);
  } catch (...) {
    const std::lock_guard lock(mutex_);
    // An exception must not leave the thread, so it is kept for more() to rethrow; the batch being
    // filled is not queued.
    failure_ = std::current_exception();
  }
  {
    const std::lock_guard lock(mutex_);
    finished_ = true;
  }
  changed_.notify_all();
}

bool RecipeRecordStream::hand(Batch& batch) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return stopped_ || queue_.size() < kQueuedBatches; });
  if (stopped_) return false;
  // The storing thread waits only on an empty queue, so other pushes need no wake-up.
  const bool wasEmpty = queue_.empty();
  queue_.push_back(std::exchange(batch, {}));
  std::vector<Batch> spent = std::exchange(spent_, {});
  lock.unlock();
  if (wasEmpty) changed_.notify_all();
  spent.clear();  // the records' memory is given back here, not in the storing thread
  batch.reserve(kBatchRecords);
  return true;
}

bool RecipeRecordStream::more() {
  if (at_ < current_.size()) return true;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !queue_.empty() || finished_; });
  // Queued batches are handed out before a failure is raised, so the records ahead of it still
  // reach the caller.
  if (queue_.empty()) {
    if (failure_) std::rethrow_exception(failure_);
    return false;
  }
  const bool wasFull = queue_.size() >= kQueuedBatches;
  // The used batch goes back to the reading thread, which frees it in its next hand().
  if (!current_.empty()) spent_.push_back(std::move(current_));
  current_ = std::move(queue_.front());
  queue_.pop_front();
  at_ = 0;
  lock.unlock();
  if (wasFull) changed_.notify_all();
  return true;
}

// The pointer is into current_, which a later call may replace, so use each record before asking
// for the next.
const ReadRecipeRecord* RecipeRecordStream::next() {
  if (!more()) return nullptr;
  ++taken_;
  return &current_[at_++];
}

RecipeImport StoreRecipeRecords(Database& db, RecipeRecordStream& records, std::string* storing, RecipeImport* sofar,
                                const ImportBatchCommits& commits) {
  return StoreRecipeRecordsFrom(db, [&] { return records.next(); }, storing, sofar, commits);
}

}  // namespace kelvaro
