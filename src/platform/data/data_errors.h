// Error numbers of the data layer beyond those in runtime_error.h: the
// original engine's numbers, so that messages and handlers see the same ones.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/value/runtime_error.h"

namespace kelvaro {

// The key of a transaction sent whole with its commit mark: the session's
// row of marks, the token it wrote there and the server session it ran in
// (its process id and start), by which it is settled once the server can be
// asked (Database::lostCommitStored).
struct LostCommit {
  std::string session, token;
  int backend = 0;
  std::string backendStart;
};

// A commit whose answer the connection to the server lost while the server
// could not be asked whether it stored the transaction: it may have. Raised
// with kConnectionFailed; a transaction that met any other loss is not
// committed. A transaction sent whole carries its key, to be asked later.
class CommitNotKnown : public RuntimeError {
 public:
  using RuntimeError::RuntimeError;
  CommitNotKnown(int number, const std::string& description, std::string source, LostCommit commit)
      : RuntimeError(number, description, std::move(source)), commit_(std::move(commit)) {}
  const std::optional<LostCommit>& commit() const { return commit_; }

 private:
  std::optional<LostCommit> commit_;
};

// A write alone (no transaction of the caller's) whose answer the connection
// to the server lost, and what the server then said of it: not stored, or
// stored without its answer, so neither its new row's id nor the count of
// the rows it changed is known (a window that needs them reads again). Both
// raised with kConnectionFailed; one it could not be asked about is
// CommitNotKnown.
class WriteNotStored : public RuntimeError {
 public:
  using RuntimeError::RuntimeError;
};
class StoredAnswerLost : public RuntimeError {
 public:
  using RuntimeError::RuntimeError;
};

// An engine's failure without a number of its own (3000): the box says in
// words what failed, with the engine's reason; the statement's text goes to
// the program's log (its standard error) only, never to a cashier's box.
[[noreturn]] void raiseEngineFailure(const std::string& reason, const std::string& sql, const char* source);

}  // namespace kelvaro

namespace kelvaro::err {
constexpr int kReservedError = 3000;        // any engine failure without a number of its own
constexpr int kInvalidArgument = 3001;
constexpr int kTableExists = 3010;
constexpr int kUpdateWithoutEdit = 3020;    // Update or field write without AddNew or Edit
constexpr int kReadOnly = 3027;
constexpr int kTooFewParameters = 3061;     // unknown column, or parameters missing
constexpr int kSyntaxError = 3075;
constexpr int kTableNotFound = 3078;
constexpr int kFieldNotUpdatable = 3164;
constexpr int kRecordDeleted = 3167;
constexpr int kChangedMeanwhile = 3197;     // rows a transaction rests on changed since they were read
constexpr int kDatabaseExists = 3204;
constexpr int kLocked = 3218;
constexpr int kInvalidOperation = 3219;
constexpr int kConnectionFailed = 3151;     // a database server that cannot be reached
constexpr int kFieldRequired = 3314;
constexpr int kUnrecognizedFormat = 3343;

// The engine's text for the numbers both database engines raise.
constexpr const char* describe(int number) {
  switch (number) {
    case 3022:
      return "The changes you requested to the table were not successful because they would create duplicate values "
             "in the index or primary key.";
    case kFieldRequired: return "The field cannot contain a Null value.";
    case kLocked: return "Could not update; currently locked.";
    case kReadOnly: return "Cannot update. Database or object is read-only.";
    case kUnrecognizedFormat: return "Unrecognized database format.";
    case 53: return "File not found";
    case kTableNotFound: return "Cannot find the input table or query.";
    case kTooFewParameters: return "Too few parameters.";
    case kTableExists: return "Table already exists.";
    case kSyntaxError: return "Syntax error in query expression.";
    default: return "";
  }
}
}  // namespace kelvaro::err
