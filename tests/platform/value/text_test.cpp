// Text functions: trimming, case, substrings by character, searching and codes.
#include <gtest/gtest.h>

#include "fixtures/error_number.h"
#include "platform/value/names.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

using testing::errorNumberOf;

// Names match without regard to the case of ASCII letters, and of nothing
// else: bytes that differ by the case bit but are no letters stay apart.
TEST(Text, SameNameFoldsAsciiLettersOnly) {
  const struct {
    const char *a, *b;
    bool same;
  } cases[] = {{"EmpID", "empid", true}, {"tbl_Pay2", "TBL_PAY2", true}, {"", "", true},
               {"Name", "Names", false}, {"@", "`", false},          {"[", "{", false},
               {"^", "~", false},        {"\xc3\xa9", "\xc3\x89", false}};
  for (const auto& c : cases) EXPECT_EQ(sameName(c.a, c.b), c.same) << c.a << " / " << c.b;
}

// Trim functions remove blanks only, not tabs.
TEST(Text, TrimRemovesBlanks) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(LTrim("  a b  "), "a b  ");
  EXPECT_EQ(RTrim("  a b  "), "  a b");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("\tx\t"), "\tx\t");
}

// Case conversion covers ASCII and accented Latin letters; proper case starts each word.
TEST(Text, CaseConversions) {
  EXPECT_EQ(UCase("Crème brûlée 2x"), "CRÈME BRÛLÉE 2X");
  EXPECT_EQ(LCase("JALAPEÑO Dip"), "jalapeño dip");
  EXPECT_EQ(ProperCase("hELLO wORLD  o'neil"), "Hello World  O'neil");
  EXPECT_EQ(ProperCase("new\tyork"), "New\tYork");
}

// Left, Right, Mid and Len count characters, not bytes.
TEST(Text, SubstringsCountCharacters) {
  const std::string s = "Café crème";
  EXPECT_EQ(Len(s), 10);
  EXPECT_EQ(Left(s, 4), "Café");
  EXPECT_EQ(Right(s, 5), "crème");
  EXPECT_EQ(Mid(s, 4, 3), "é c");
  EXPECT_EQ(Mid(s, 6), "crème");
  EXPECT_EQ(Mid(s, 20), "");
  EXPECT_EQ(Left(s, 50), s);
  EXPECT_EQ(Right("abc", 0), "");
}

// Negative lengths and a start below 1 raise error 5.
TEST(Text, InvalidArgumentsRaiseError5) {
  EXPECT_EQ(errorNumberOf([] { Left("abc", -1); }), err::kInvalidProcedureCall);
  EXPECT_EQ(errorNumberOf([] { Mid("abc", 0); }), err::kInvalidProcedureCall);
  EXPECT_EQ(errorNumberOf([] { Mid("abc", 1, -2); }), err::kInvalidProcedureCall);
  EXPECT_EQ(errorNumberOf([] { InStr("abc", "b", 0); }), err::kInvalidProcedureCall);
  EXPECT_EQ(errorNumberOf([] { Space(-1); }), err::kInvalidProcedureCall);
  EXPECT_EQ(errorNumberOf([] { Asc(""); }), err::kInvalidProcedureCall);
}

// InStr and InStrRev give 1-based character positions, 0 when absent.
TEST(Text, SearchPositions) {
  const std::tuple<const char*, const char*, std::int64_t, bool, std::int64_t> forward[] = {
      {"hello", "l", 1, false, 3},  {"hello", "l", 4, false, 4}, {"hello", "L", 1, false, 0},
      {"hello", "L", 1, true, 3},   {"hello", "z", 1, false, 0}, {"hello", "", 2, false, 2},
      {"hello", "o", 9, false, 0},  {"çaça", "a", 3, false, 4},  {"", "", 1, false, 1}};
  for (const auto& [hay, needle, start, nocase, expected] : forward) {
    EXPECT_EQ(InStr(hay, needle, start, nocase), expected) << hay << " / " << needle;
  }
  EXPECT_EQ(InStrRev("a\\b\\c.txt", "\\"), 4);
  EXPECT_EQ(InStrRev("a\\b\\c.txt", "\\", 3), 2);
  EXPECT_EQ(InStrRev("abcabc", "BC", -1, true), 5);
  EXPECT_EQ(InStrRev("abc", "x"), 0);
}

// Replace changes every occurrence, exact case; an empty find changes nothing.
TEST(Text, ReplaceAll) {
  EXPECT_EQ(Replace("O'Brien's", "'", ""), "OBriens");
  EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(Replace("Abc abc", "abc", "x"), "Abc x");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

// Space, String, Asc and Chr.
TEST(Text, CharactersAndCodes) {
  EXPECT_EQ(Space(3), "   ");
  EXPECT_EQ(String(4, "-="), "----");
  EXPECT_EQ(Asc("A"), 65);
  EXPECT_EQ(Asc("é!"), 0xE9);
  EXPECT_EQ(Chr(65), "A");
  EXPECT_EQ(Chr(13) + Chr(10), "\r\n");
  EXPECT_EQ(Chr(0xE9), "é");
}

}  // namespace
}  // namespace kelvaro
