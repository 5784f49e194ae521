// How far an unfinished import of a file got, beside the program: an import
// stored a batch of records a commit passes over, when the same file is
// imported again on that terminal, the records of the batches it stored.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace kelvaro {

class App;

// Told around each batch's commit of its own: `committing` the names the
// batch's first and last records are stored under, before each try of its
// commit; `committed` once it is stored, before the next record is read.
struct ImportBatchCommits {
  std::function<void(const std::string& first, const std::string& last)> committing;
  std::function<void()> committed;
};

// The mark names the file (its path, size and time of change), the records
// of it whose batches are stored, and while a batch's commit is under way
// the records it ends with and the names of its first and last records:
// that batch counts as stored when both names are taken. One mark for the
// imports of every kind, the last unfinished one's; it goes once an import
// of its file ends.
class ImportMark {
 public:
  ImportMark(App& app, const std::filesystem::path& file);
  // The records of the file an earlier, unfinished import of it stored;
  // `taken` says whether a record bears a name.
  std::int64_t stored(const std::function<bool(const std::string&)>& taken) const;
  void committing(std::int64_t stored, std::int64_t ending, const std::string& first, const std::string& last) const;
  void committed(std::int64_t stored) const;
  void ended() const;

 private:
  void write(const std::string& progress) const;
  std::filesystem::path mark_;
  std::string file_;
};

}  // namespace kelvaro
