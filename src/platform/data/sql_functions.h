// The scalar functions of the original SQL dialect and its LIKE, registered
// on every connection.
#pragma once

#include <memory>
#include <string_view>

#include "platform/data/database.h"

namespace kelvaro {

void registerSqlFunctions(Database& db);

// The original LIKE: * any run, ? one character, # one digit, [list] and
// [!list] with ranges (a-z); letters compare without regard to case.
bool likeMatch(std::string_view text, std::string_view pattern);

// The same pattern parsed once, for matching the texts of many rows.
class LikePattern {
 public:
  explicit LikePattern(std::string_view pattern);
  ~LikePattern();
  LikePattern(const LikePattern&) = delete;
  LikePattern& operator=(const LikePattern&) = delete;
  bool matches(std::string_view text) const;

 private:
  struct Tokens;
  std::unique_ptr<Tokens> tokens_;
};

}  // namespace kelvaro
