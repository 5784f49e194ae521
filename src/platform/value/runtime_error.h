// The one error type of the runtime: a numbered error with a description and
// a source, as the original platform raised them. The system's handlers catch
// it and show the "Error Reporting" box.
#pragma once

#include <stdexcept>
#include <string>

namespace kelvaro {

// Error numbers the system branches on.
namespace err {
constexpr int kInvalidProcedureCall = 5;
constexpr int kOverflow = 6;
constexpr int kTypeMismatch = 13;
constexpr int kFileNotFound = 53;
// The disk (or the file-size limit of the process) took no more: a file
// could not grow, whichever layer wrote it.
constexpr int kDiskFull = 61;
constexpr int kInvalidUseOfNull = 94;
constexpr int kNoCurrentRecord = 3021;
constexpr int kDuplicateKey = 3022;
constexpr int kItemNotFound = 3265;
constexpr int kObjectInvalid = 3420;
constexpr int kDataTypeConversion = 3421;
}  // namespace err

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, const std::string& description, std::string source = "Kelvaro")
      : std::runtime_error(description), number_(number), source_(std::move(source)) {}

  int number() const { return number_; }
  std::string description() const { return what(); }
  const std::string& source() const { return source_; }

 private:
  int number_;
  std::string source_;
};

}  // namespace kelvaro
