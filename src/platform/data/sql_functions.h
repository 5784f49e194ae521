// The scalar functions of the original SQL dialect and its LIKE, registered
// on every connection.
#pragma once

#include <string_view>

#include "platform/data/database.h"

namespace kelvaro {

void registerSqlFunctions(Database& db);

// The original LIKE: * any run, ? one character, # one digit, [list] and
// [!list] with ranges (a-z); letters compare without regard to case.
bool likeMatch(std::string_view text, std::string_view pattern);

}  // namespace kelvaro
