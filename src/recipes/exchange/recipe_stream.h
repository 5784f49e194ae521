// A recipe file read by a thread of its own while the caller stores what it
// read so far: the records come over in file order through a short queue,
// so reading and storing overlap and a big file never sits in memory as
// records all at once. Only the caller's thread touches the database.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "recipes/exchange/recipe_store.h"

namespace kelvaro {

class RecipeRecordStream {
 public:
  // Starts reading the bytes with `read`; the bytes must outlive the stream.
  RecipeRecordStream(std::string_view bytes, RecipeRecordReader read);
  // Starts reading the text file with `read`; the file must outlive the
  // stream, and is read only by the stream's thread until it has ended.
  RecipeRecordStream(TextFileReader& file, RecipeLineReader read);
  // Stops the reading and waits for its thread.
  ~RecipeRecordStream();
  RecipeRecordStream(const RecipeRecordStream&) = delete;
  RecipeRecordStream& operator=(const RecipeRecordStream&) = delete;

  // The next record in file order, valid until the next call; null after the
  // last. Raises what the reading raised.
  const ReadRecipeRecord* next();
  // True when the file holds another record (waits until it is known).
  bool more();
  // How many records next() has handed out.
  std::int64_t taken() const { return taken_; }

 private:
  using Batch = std::vector<ReadRecipeRecord>;
  using Reading = std::function<void(const RecipeRecordSink& sink)>;
  explicit RecipeRecordStream(Reading read);
  void readAll(const Reading& read);
  bool hand(Batch& batch);  // the reader's side: false once stopped

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Batch> queue_;  // batches read, not yet taken
  std::vector<Batch> spent_;  // batches handed out, freed by the reading thread
  bool finished_ = false;    // the reading ended (all read, failed or stopped)
  bool stopped_ = false;     // the caller wants no more
  std::exception_ptr failure_;

  Batch current_;  // the caller's side: the batch being handed out
  std::size_t at_ = 0;
  std::int64_t taken_ = 0;
  std::thread reader_;  // made last: it starts once everything above is made
};

// Stores every record of the stream as StoreRecipeRecordsFrom does; a
// failing write or reading raises.
RecipeImport StoreRecipeRecords(Database& db, RecipeRecordStream& records, std::string* storing = nullptr,
                                RecipeImport* sofar = nullptr, const ImportBatchCommits& commits = {});

}  // namespace kelvaro
