// The parser of scenario scripts: one command a line, `#` starts a comment,
// strings in double quotes with \" and \\ inside (any other backslash stays
// as written, so "backup\units.csv" needs no doubling). A bare word also
// serves as a value (a number, a date, an answer); parentheses keep their
// spaces, so "form.flxg.TextMatrix(1, 2)" is one word. Every line is checked
// before anything runs: a syntax error names its line.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/script.h"

namespace kelvaro::script {

// A line the script cannot take, when it is read or when it runs.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

struct Token {
  std::string text;
  bool quoted = false;
};

// The words and strings of one line, without its comment.
std::vector<Token> tokenize(std::string_view line, int lineNumber);

// "form.control(1).Prop(2,3)" as a Reference.
Reference parseReference(std::string_view text, int lineNumber);

// The commands of a whole script; ScriptError at the first bad line.
Script parseScript(std::string_view text, std::string fileName);

}  // namespace kelvaro::script
