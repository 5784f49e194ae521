// Registration of the original dialect's scalar functions and its LIKE.
#include "platform/data/sql_functions.h"

#include <sqlite3.h>

namespace kelvaro {

namespace {

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  // like(pattern, text): NULL when either side is NULL.
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  (void)argc;
  auto text = [](sqlite3_value* v) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return std::string_view(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v)));
  };
  sqlite3_result_int(ctx, likeMatch(text(argv[1]), text(argv[0])) ? 1 : 0);
}

}  // namespace

void registerSqlFunctions(Database& db) {
  constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_function_v2(db.handle(), "like", 2, flags, &db, likeFunction, nullptr, nullptr, nullptr);
}

}  // namespace kelvaro
