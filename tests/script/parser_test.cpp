// The scenario script parser: words and strings, references, the commands
// with their arguments, and the syntax errors that name their line.
#include <gtest/gtest.h>

#include "app/script/script_parser.h"

namespace kelvaro::script {
namespace {

// Feeds script text straight to tokenize, parseReference and parseScript and compares the parts
// they return, with no form, database or runner involved. The tests climb from single words,
// through references, to whole scripts and the errors they raise. Where many inputs share one
// check, a struct describes a row, a parameterized test reads it through GetParam, and the list
// after it supplies the rows. To cover a new shape, add a row rather than a test.
std::vector<std::string> texts(std::string_view line) {
  std::vector<std::string> out;
  for (const Token& t : tokenize(line, 1)) out.push_back(t.text);
  return out;
}

// Quotes hold spaces and the two escapes; other backslashes stay; # ends the line.
TEST(ScriptTokens, StringsEscapesCommentsAndParentheses) {
  EXPECT_EQ(texts(R"(set f.t "a \"b\" \\ c" # note)"), (std::vector<std::string>{"set", "f.t", R"(a "b" \ c)"}));
  EXPECT_EQ(texts(R"(file "backup\units.csv" "")"), (std::vector<std::string>{"file", R"(backup\units.csv)", ""}));
  // A space inside parentheses does not split the word and is dropped, so the whole reference
  // arrives as one token.
  EXPECT_EQ(texts("expect f.g.TextMatrix(1, 2) == x"),
            (std::vector<std::string>{"expect", "f.g.TextMatrix(1,2)", "==", "x"}));
  EXPECT_TRUE(texts("   # only a comment").empty());
  // The text is x in both cases. Only this flag separates a quoted word from a bare one, which the
  // parser needs to tell the keyword none from a printer named "none".
  EXPECT_TRUE(tokenize(R"(input "x")", 1)[1].quoted);
  EXPECT_FALSE(tokenize("input x", 1)[1].quoted);
}

// One reference and its expected parts: an empty string marks an absent part, and index -1 means
// that no index was written.
struct RefCase {
  const char* text;
  const char* form;
  const char* control;
  int index;
  const char* property;
  std::vector<int> args;
};

class ScriptReferences : public ::testing::TestWithParam<RefCase> {};

// Each shape of reference splits into form, control, index, property and indexes.
TEST_P(ScriptReferences, SplitIntoParts) {
  const RefCase& c = GetParam();
  const Reference r = parseReference(c.text, 1);
  EXPECT_EQ(r.form, c.form);
  EXPECT_EQ(r.control, c.control);
  EXPECT_EQ(r.index, c.index);
  EXPECT_EQ(r.property, c.property);
  EXPECT_EQ(r.args, c.args);
  EXPECT_EQ(r.text, c.text);
}

// A second part goes into control even when it reads like a property, as Caption does here,
// because the parser has no forms to look it up in. Parentheses after the control give index,
// those after the property give args: f.lst(1).ItemData(0) yields index 1 and args {0}.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ScriptReferences,
    ::testing::Values(RefCase{"fraMenu", "fraMenu", "", -1, "", {}},
                      RefCase{"fraMenu.Caption", "fraMenu", "Caption", -1, "", {}},
                      RefCase{"fraMenu.cmdTab(3)", "fraMenu", "cmdTab", 3, "", {}},
                      RefCase{"f.txtEmpID.Text", "f", "txtEmpID", -1, "Text", {}},
                      RefCase{"f.lst.List(2)", "f", "lst", -1, "List", {2}},
                      RefCase{"f.flxg.TextMatrix(3,0)", "f", "flxg", -1, "TextMatrix", {3, 0}},
                      RefCase{"f.lst(1).ItemData(0)", "f", "lst", 1, "ItemData", {0}}));

// Malformed references are syntax errors.
TEST(ScriptReferences, MalformedOnesAreRejected) {
  // In turn: an index on a form, two indexes on a control, a fourth part, a name starting with a
  // digit, an index that is no number, an empty part, and a parenthesis without its partner.
  for (const char* bad : {"f(1)", "f.c(1,2)", "a.b.c.d", "f.1c", "f.c(x)", "f..c", "f.c(", "f.c)"}) {
    EXPECT_THROW(parseReference(bad, 1), ScriptError) << bad;
  }
}

// Blank and comment lines are skipped; each command keeps its own line number and arguments.
TEST(ScriptParse, CommandsKeepLinesAndArguments) {
  const Script s = parseScript(
      "# set-up\nnow 12/17/2026 18:30:00\n\nprinters none\nprinters \"none\"\nanswer yes\n"
      "grid f.flxg 3 0\nfile \"t.txt\" \"a\" \"b\"\ninstance running\n",
      "x.scn");
  ASSERT_EQ(s.commands.size(), 7u);
  EXPECT_EQ(s.commands[0].line, 2);
  // The date and the time are two words on the line but are joined into one value.
  EXPECT_EQ(s.commands[0].values, std::vector<std::string>{"12/17/2026 18:30:00"});
  // Bare none means an empty printer list; the quoted one on the next line is a printer's name.
  EXPECT_TRUE(s.commands[1].values.empty());
  EXPECT_EQ(s.commands[2].values, std::vector<std::string>{"none"});
  // The script wrote yes; the answer is stored in its standard spelling.
  EXPECT_EQ(s.commands[3].values, std::vector<std::string>{"Yes"});
  EXPECT_EQ(s.commands[4].target->control, "flxg");
  EXPECT_EQ(s.commands[4].values, (std::vector<std::string>{"3", "0"}));
  EXPECT_EQ(s.commands[5].values, (std::vector<std::string>{"t.txt", "a", "b"}));
  EXPECT_EQ(s.commands[6].verb, Verb::Instance);
}

// subjectText holds the SQL, file name or variable name, and stays empty for a property. For a
// message check, expected holds the message text.
struct ExpectCase {
  const char* line;
  Expectation::Kind kind;
  Expectation::Subject subject;
  Compare op;
  const char* subjectText;
  const char* expected;
};

class ScriptExpectations : public ::testing::TestWithParam<ExpectCase> {};

// Each form of expect reads into its kind, subject, comparison and values.
TEST_P(ScriptExpectations, ReadIntoTheirParts) {
  const ExpectCase& c = GetParam();
  // The expectation is copied because the parsed Script is a temporary that ends with this
  // statement; at(0) throws if no command was read.
  const Expectation e = parseScript(c.line, "x.scn").commands.at(0).expectation;
  EXPECT_EQ(e.kind, c.kind);
  EXPECT_EQ(e.subject, c.subject);
  EXPECT_EQ(e.op, c.op);
  EXPECT_EQ(e.subjectText, c.subjectText);
  EXPECT_EQ(e.expected, c.expected);
}

using K = Expectation::Kind;
using S = Expectation::Subject;
// Rows that make no comparison still list Property and Equal, the values left in the unused
// fields, since the test checks every field. In the last matches row, \r stays a backslash and an
// r, leaving its meaning to the regular expression.
INSTANTIATE_TEST_SUITE_P(
    Forms, ScriptExpectations,
    ::testing::Values(
        ExpectCase{R"(expect f.t.Text != "a")", K::Value, S::Property, Compare::NotEqual, "", "a"},
        ExpectCase{"expect f.t.Value > 2.5", K::Value, S::Property, Compare::Greater, "", "2.5"},
        ExpectCase{R"(expect sql "SELECT 1" == "1")", K::Value, S::Sql, Compare::Equal, "SELECT 1", "1"},
        ExpectCase{R"(expect printed contains "NEW SALE")", K::Value, S::Printed, Compare::Contains, "", "NEW SALE"},
        ExpectCase{R"(expect file "a.csv" matches "^Cup")", K::Value, S::File, Compare::Matches, "a.csv", "^Cup"},
        ExpectCase{R"(expect file "a.csv" exists)", K::FileExists, S::File, Compare::Equal, "a.csv", ""},
        ExpectCase{R"(expect nofile "a.csv")", K::NoFile, S::Property, Compare::Equal, "a.csv", ""},
        ExpectCase{R"(expect var strX < 3)", K::Value, S::Var, Compare::Less, "strX", "3"},
        ExpectCase{R"(expect msg "Hi" title "T")", K::Msg, S::Property, Compare::Equal, "", "Hi"},
        ExpectCase{R"(expect msg matches "^A\r" title "T")", K::Msg, S::Property, Compare::Matches, "", "^A\\r"},
        ExpectCase{"expect nomsg", K::NoMsg, S::Property, Compare::Equal, "", ""}));

// Message titles and state checks keep what they name.
TEST(ScriptParse, MsgTitleAndStateTarget) {
  const Script s = parseScript("expect msg \"Hi\" title \"T\"\nexpect disabled f.cmdTab(2)\n", "x.scn");
  EXPECT_EQ(s.commands[0].expectation.title, "T");
  EXPECT_EQ(s.commands[1].expectation.state, StateCheck::Disabled);
  EXPECT_EQ(s.commands[1].target->index, 2);
}

// message needs to be only a part of the error text, so wording around it may change.
struct BadLine {
  const char* script;
  int line;
  const char* message;
};

class ScriptSyntaxErrors : public ::testing::TestWithParam<BadLine> {};

// A bad line fails before anything runs, naming its line and what is wrong.
TEST_P(ScriptSyntaxErrors, NameTheLine) {
  const BadLine& c = GetParam();
  try {
    parseScript(c.script, "x.scn");
    // Reached only when the parser accepted the line; without it such a row would pass unnoticed.
    FAIL() << "accepted: " << c.script;
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.line(), c.line);
    EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
  }
}

// Regular expressions, dates and the numbers used with < are checked while parsing, so these rows
// need no form to exist. The quoted "set" and "running" show that keywords count only when bare.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptSyntaxErrors,
    ::testing::Values(BadLine{"start\nfrobnicate f.x", 2, "unknown command \"frobnicate\""},
                      BadLine{"click", 1, "missing a control"},
                      BadLine{"start now", 1, "unexpected \"now\""},
                      BadLine{"answer Maybe", 1, "unknown answer \"Maybe\""},
                      BadLine{"now 13/45/2026", 1, "not a date"},
                      BadLine{"input \"open", 1, "missing closing quote"},
                      BadLine{"screen wide 600", 1, "whole number"},
                      BadLine{"click f.cmd.Caption", 1, "expected form.control"},
                      BadLine{"show f.cmd", 1, "expected a form name"},
                      BadLine{"expect f == \"x\"", 1, "form.control.Prop or form.Prop"},
                      BadLine{"expect f.t.Text is \"x\"", 1, "unknown comparison \"is\""},
                      BadLine{"expect f.t.Text < abc", 1, "compare numbers"},
                      BadLine{"expect f.t.Text matches \"(\"", 1, "bad regular expression"},
                      BadLine{"expect visible f.t.Text", 1, "a form or a control"},
                      BadLine{"\"set\" f.t x", 1, "must start with a command"},
                      BadLine{"instance", 1, "missing a value"},
                      BadLine{"instance stopped", 1, "instance takes the word running"},
                      BadLine{"instance \"running\"", 1, "instance takes the word running"}));

}  // namespace
}  // namespace kelvaro::script
