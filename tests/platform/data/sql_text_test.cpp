// SQL text helpers: the dialect's statements in SQLite's, and the key and
// search forms of a query that the record sets derive.
#include "platform/data/sql_text.h"

#include <gtest/gtest.h>

namespace kelvaro::detail {
namespace {

// left(/right( calls are renamed, DELETE's field list dropped, field names that are SQLite keywords quoted,
// & joins text, and a function's result compared with a value compares without case.
TEST(SqlTextTest, TranslateDialect) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"select * from p where right(plate, 5)='- New'",
       "select * from p where str_right(plate, 5) COLLATE NOCASE='- New'"},
      {"select First & ' ' & Last from t where id & 1", "select First || ' ' || Last from t where id || 1"},
      {"select 'a & b' from t", "select 'a & b' from t"},
      {"select * from t where ? = trim(name) or lcase(x) in (?, ?) or count(*) > 2",
       "select * from t where ? = trim(name) COLLATE NOCASE or lcase(x) COLLATE NOCASE in (?, ?) or count(*) > 2"},
      // A number needs no collation, and a bare expression keeps its index.
      {"select * from t where calendar_day(d) = ? and val(x) > 1",
       "select * from t where calendar_day(d) = ? and val(x) > 1"},
      {"insert into t (a, b) values (trim(?), ?)", "insert into t (a, b) values (trim(?), ?)"},
      // A cast to a number is a number; a cast to text compares as text.
      {"update s set r = 'X' where ID in (CAST(? AS BIGINT)) and Invoice = CAST(? AS BIGINT)",
       "update s set r = 'X' where ID in (CAST(? AS BIGINT)) and Invoice = CAST(? AS BIGINT)"},
      {"select 1 from t where CAST(? AS REAL) > x and CAST(n AS TEXT) = ?",
       "select 1 from t where CAST(? AS REAL) > x and CAST(n AS TEXT) COLLATE NOCASE = ?"},
      {"select 1 from p where substr(plate, -5) = '- New' COLLATE BINARY and trim(x) = ?",
       "select 1 from p where substr(plate, -5) = '- New' COLLATE BINARY and trim(x) COLLATE NOCASE = ?"},
      {"SELECT LEFT (a,1) FROM t", "SELECT str_LEFT (a,1) FROM t"},
      {"select * from a left join b on a.x = b.x", "select * from a left join b on a.x = b.x"},
      {"select 'left(' from t", "select 'left(' from t"},
      {"select \"right\" (x) from t", "select \"right\" (x) from t"},
      {"delete * from tbldirections where recipeid2=?", "delete from tbldirections where recipeid2=?"},
      {"delete id from tblClock", "delete from tblClock"},
      {"DELETE FROM t", "DELETE FROM t"},
      {"select last(check) as LastCheck from tblpaycheck", "select last(\"check\") as LastCheck from tblpaycheck"},
      {"update tblSubmenu set Add = ?, Default = ? where id = 1",
       "update tblSubmenu set \"Add\" = ?, \"Default\" = ? where id = 1"},
      {"INSERT INTO t DEFAULT VALUES", "INSERT INTO t DEFAULT VALUES"},
      {"select In, out from tblclock where In <> '' and id in (1, 2)",
       "select \"In\", out from tblclock where \"In\" <> '' and id in (1, 2)"},
      {"CREATE TABLE t (a TEXT DEFAULT 'x' CHECK (a <> ''))", "CREATE TABLE t (a TEXT DEFAULT 'x' CHECK (a <> ''))"},
  };
  for (const Case& c : cases) EXPECT_EQ(translateDialect(c.in), c.out) << c.in;
}

// The derived forms keep WHERE, ORDER BY and LIMIT where they matter and refuse shapes they cannot handle.
TEST(SqlTextTest, QueryForms) {
  struct Case {
    const char* sql;
    const char* keys;     // keysOnly(inTableOrder(sql))
    const char* search;   // withoutOrderBy(sql)
    const char* keyed;    // withKeyColumn(sql)
  } cases[] = {
      {"select * from t where a = ?;", "select rowid from t where a = ? ORDER BY rowid", "select * from t where a = ?",
       "select rowid AS kv_key, * from t where a = ?"},
      {"SELECT a, (SELECT max(b) FROM u) FROM t ORDER BY a DESC", "SELECT rowid FROM t ORDER BY a DESC",
       "SELECT a, (SELECT max(b) FROM u) FROM t ", "SELECT rowid AS kv_key, a, (SELECT max(b) FROM u) FROM t ORDER BY a DESC"},
      {"select a from t order by 1", "", "select a from t ", "select rowid AS kv_key, a from t order by 1"},
      {"select a from t order by a limit 5", "select rowid from t order by a limit 5", "select a from t order by a limit 5",
       "select rowid AS kv_key, a from t order by a limit 5"},
      {"select distinct a from t", "", "select distinct a from t", ""},
      {"select a from t union select b from u", "", "select a from t union select b from u", ""},
  };
  for (const Case& c : cases) {
    std::string sql = c.sql;
    std::string ordered = inTableOrder(sql, analyseQuery(sql));
    EXPECT_EQ(keysOnly(ordered, analyseQuery(ordered)), c.keys) << sql;
    EXPECT_EQ(withoutOrderBy(sql, analyseQuery(sql)), c.search) << sql;
    EXPECT_EQ(withKeyColumn(sql, analyseQuery(sql)), c.keyed) << sql;
  }
}

}  // namespace
}  // namespace kelvaro::detail
