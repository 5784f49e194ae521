// Registration of the original dialect's scalar functions, its first/last
// aggregates and its LIKE. Each
// function is the runtime's own (platform/value), so a query computes what
// the program would; their errors keep their numbers.
#include "platform/data/sql_functions.h"
#include "platform/value/utf8.h"

#include <sqlite3.h>

#include <array>
#include <string>

#include "platform/value/dates.h"
#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

using Args = std::array<Variant, 3>;
using SqlFunction = Variant (*)(const Args& a, int argc);

Variant text(std::string s) { return Variant(std::move(s)); }

Variant valueOf(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return Variant(static_cast<long long>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return Variant(sqlite3_value_double(v));
    case SQLITE_NULL: return Variant::null();
    default: {
      const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
      return Variant(std::string(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v))));
    }
  }
}

void setResult(sqlite3_context* ctx, const Variant& v) {
  switch (v.kind()) {
    case Variant::Kind::Empty:
    case Variant::Kind::Null: sqlite3_result_null(ctx); break;
    case Variant::Kind::Integer: sqlite3_result_int64(ctx, v.asInteger()); break;
    case Variant::Kind::Double: sqlite3_result_double(ctx, v.asDouble()); break;
    case Variant::Kind::Date: sqlite3_result_double(ctx, v.asDate().serial); break;
    case Variant::Kind::Boolean: sqlite3_result_int64(ctx, v.asBoolean() ? -1 : 0); break;
    case Variant::Kind::Text:
      sqlite3_result_text64(ctx, v.asText().data(), v.asText().size(), SQLITE_TRANSIENT, SQLITE_UTF8);
      break;
  }
}

// Text functions work on a value's text (a number's CStr).
std::string str(const Variant& v) { return v.isText() ? v.asText() : CStr(v); }

// The SQL dialect's val reads a stored field with its blanks squeezed out,
// as the server's val does; a box's Val stops at a blank inside the number.
double StoredVal(std::string s) {
  std::erase_if(s, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
  return Val(s);
}

struct Registration {
  const char* name;
  int argc;
  bool nullGivesNull;  // a Null argument gives Null without calling
  SqlFunction fn;
};

// left and right are keywords of SQLite's grammar; statements name them
// str_left and str_right after translation (statement.h).
const Registration kFunctions[] = {
    {"trim", 1, true, [](const Args& a, int) { return text(Trim(str(a[0]))); }},
    {"lcase", 1, true, [](const Args& a, int) { return text(LCase(str(a[0]))); }},
    {"ucase", 1, true, [](const Args& a, int) { return text(UCase(str(a[0]))); }},
    {"len", 1, true, [](const Args& a, int) { return Variant(static_cast<long long>(Len(str(a[0])))); }},
    {"str_left", 2, true, [](const Args& a, int) { return text(Left(str(a[0]), CLng(a[1]))); }},
    {"str_right", 2, true, [](const Args& a, int) { return text(Right(str(a[0]), CLng(a[1]))); }},
    {"mid", 2, true, [](const Args& a, int) { return text(Mid(str(a[0]), CLng(a[1]))); }},
    {"mid", 3, true, [](const Args& a, int) { return text(Mid(str(a[0]), CLng(a[1]), CLng(a[2]))); }},
    {"instr", 2, true,
     [](const Args& a, int) { return Variant(static_cast<long long>(InStr(str(a[0]), str(a[1]), 1, true))); }},
    {"instr", 3, true,
     [](const Args& a, int) {
       return Variant(static_cast<long long>(InStr(str(a[1]), str(a[2]), CLng(a[0]), true)));
     }},
    {"val", 1, false, [](const Args& a, int) { return a[0].isNumber() ? Variant(CDbl(a[0])) : Variant(StoredVal(str(a[0]))); }},
    {"cstr", 1, false, [](const Args& a, int) { return text(CStr(a[0])); }},
    {"cdbl", 1, false, [](const Args& a, int) { return Variant(CDbl(a[0])); }},
    {"clng", 1, false, [](const Args& a, int) { return Variant(static_cast<long long>(CLng(a[0]))); }},
    {"nz", 1, false, [](const Args& a, int) { return a[0].isNull() ? text("") : a[0]; }},
    {"nz", 2, false, [](const Args& a, int) { return a[0].isNull() ? a[1] : a[0]; }},
    {"format", 1, false, [](const Args& a, int) { return text(Format(a[0])); }},
    {"format", 2, false, [](const Args& a, int) { return text(Format(a[0], str(a[1]))); }},
    // A money amount in whole cents, rounded as "##.00" shows it.
    {"cents", 1, true, [](const Args& a, int) { return Variant(decimal::toCents(CDbl(a[0]))); }},
    // A date text read as a calendar day (its day number); Null when it is no date.
    {"calendar_day", 1, true, [](const Args& a, int) {
       const std::optional<DateTime> day = ParseDateTime(str(a[0]));
       return day ? Variant(static_cast<long long>(DayNumber(*day))) : Variant::null();
     }},
    // The seconds after midnight of a time text; 0 (midnight) when it is empty or no time.
    {"seconds_of_day", 1, false, [](const Args& a, int) {
       const std::optional<DateTime> t = a[0].isNull() ? std::nullopt : ParseDateTime(str(a[0]));
       return Variant(static_cast<long long>(t ? SecondsOfDay(*t) : 0));
     }},
};

struct Binding {
  std::optional<RuntimeError>* error;
  SqlFunction fn;
  bool nullGivesNull;
};

void callFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  auto* binding = static_cast<Binding*>(sqlite3_user_data(ctx));
  Args args;
  for (int i = 0; i < argc && i < 3; ++i) {
    args[static_cast<std::size_t>(i)] = valueOf(argv[i]);
    if (binding->nullGivesNull && args[static_cast<std::size_t>(i)].isNull()) return sqlite3_result_null(ctx);
  }
  try {
    setResult(ctx, binding->fn(args, argc));
  } catch (const RuntimeError& e) {
    *binding->error = e;
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

std::string_view textOf(sqlite3_value* v) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return std::string_view(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v)));
}

// like(pattern, text); NULL when either side is NULL.
void likeFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
    return sqlite3_result_null(ctx);
  // A statement's pattern is parsed at its first row and kept for the others.
  if (const auto* kept = static_cast<const LikePattern*>(sqlite3_get_auxdata(ctx, 0)))
    return sqlite3_result_int(ctx, kept->matches(textOf(argv[1])) ? 1 : 0);
  auto* pattern = new LikePattern(textOf(argv[0]));
  sqlite3_result_int(ctx, pattern->matches(textOf(argv[1])) ? 1 : 0);
  sqlite3_set_auxdata(ctx, 0, pattern, [](void* p) { delete static_cast<LikePattern*>(p); });
}

// first(x) / last(x): the value of the first / last row in the order the
// rows are read (a table's stored order), Null values included.
struct Kept {
  sqlite3_value* value;
  bool seen;
};

template <bool kLast>
void keepStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto* kept = static_cast<Kept*>(sqlite3_aggregate_context(ctx, sizeof(Kept)));
  if (!kept || (kept->seen && !kLast)) return;
  sqlite3_value_free(kept->value);
  kept->value = sqlite3_value_dup(argv[0]);
  kept->seen = true;
}

void keepFinal(sqlite3_context* ctx) {
  auto* kept = static_cast<Kept*>(sqlite3_aggregate_context(ctx, 0));
  if (!kept || !kept->value) return sqlite3_result_null(ctx);
  sqlite3_result_value(ctx, kept->value);
  sqlite3_value_free(kept->value);
}

}  // namespace

void registerSqlFunctions(Database& db) {
  constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  // Text fields compare without regard to case in every script (é = É), not
  // only in ASCII; ASCII text orders as before, so indexes stay valid.
  sqlite3_create_collation_v2(
      db.handle(), "NOCASE", SQLITE_UTF8, nullptr,
      [](void*, int n1, const void* a, int n2, const void* b) {
        return utf8::compareFolded(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(n1)),
                                   std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(n2)));
      },
      nullptr);
  sqlite3_create_function_v2(db.handle(), "like", 2, flags, nullptr, likeFunction, nullptr, nullptr, nullptr);
  sqlite3_create_function_v2(db.handle(), "first", 1, SQLITE_UTF8, nullptr, nullptr, keepStep<false>, keepFinal,
                             nullptr);
  sqlite3_create_function_v2(db.handle(), "last", 1, SQLITE_UTF8, nullptr, nullptr, keepStep<true>, keepFinal,
                             nullptr);
  // The number a query run ahead of a transaction keeps for its statements
  // (Database::Transaction::Ahead), or the statement after an insert keeps
  // of the id it returned: not deterministic, read at each call.
  sqlite3_create_function_v2(
      db.handle(), "keep_ahead", 1, SQLITE_UTF8 | SQLITE_DIRECTONLY, &db.keptAhead_,
      [](sqlite3_context* ctx, int, sqlite3_value** argv) {
        const sqlite3_int64 n = sqlite3_value_int64(argv[0]);
        *static_cast<std::int64_t*>(sqlite3_user_data(ctx)) = n;
        sqlite3_result_int64(ctx, n);
      },
      nullptr, nullptr, nullptr);
  sqlite3_create_function_v2(
      db.handle(), "kept_ahead", 0, SQLITE_UTF8 | SQLITE_DIRECTONLY, &db.keptAhead_,
      [](sqlite3_context* ctx, int, sqlite3_value**) {
        sqlite3_result_int64(ctx, *static_cast<std::int64_t*>(sqlite3_user_data(ctx)));
      },
      nullptr, nullptr, nullptr);
  // The check-out's holds: a void's claim of its ticket (Database::holdTicket).
  sqlite3_create_function_v2(
      db.handle(), "ticket_claim", 1, SQLITE_UTF8 | SQLITE_DIRECTONLY, &db,
      [](sqlite3_context* ctx, int, sqlite3_value** argv) {
        sqlite3_result_int(ctx, static_cast<Database*>(sqlite3_user_data(ctx))->claimTicket(sqlite3_value_int64(argv[0])));
      },
      nullptr, nullptr, nullptr);
  for (const Registration& r : kFunctions) {
    auto* binding = new Binding{&db.functionError_, r.fn, r.nullGivesNull};
    sqlite3_create_function_v2(db.handle(), r.name, r.argc, flags, binding, callFunction, nullptr, nullptr,
                               [](void* p) { delete static_cast<Binding*>(p); });
  }
}

}  // namespace kelvaro
