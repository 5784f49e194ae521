// Reading a scenario script into commands, checking every line first.
#include "app/script/script_parser.h"

#include <cctype>
#include <charconv>
#include <regex>

#include "platform/dialogs/dialog_service.h"
#include "platform/value/dates.h"
#include "platform/value/numbers.h"

namespace kelvaro::script {

namespace {

// The arguments a verb takes, in order.
enum class Arg {
  Form,     // a form
  Control,  // form.control or form.control(index)
  Target,   // a control, optionally with a property
  Text,     // one value
  Int,      // one whole number
  Texts,    // one or more values
  Lines,    // zero or more values
  Rest,     // one or more words, joined with spaces
  Answer,   // a message box answer: OK, Yes, No, Cancel, Retry, Abort, Ignore
};

// One row of the command table; LineParser reads the arguments in the order of args.
struct VerbSpec {
  std::string_view name;
  Verb verb;
  std::vector<Arg> args;
};

// Built on the first call and kept, so pointers to its rows stay valid. `expect` is not here
// because its shape depends on its subject; LineParser::parse handles it apart. A new verb needs a
// row here and one in ScriptRunner::handlerFor.
const std::vector<VerbSpec>& verbs() {
  static const std::vector<VerbSpec> table = {
      {"now", Verb::Now, {Arg::Rest}},
      {"screen", Verb::Screen, {Arg::Int, Arg::Int}},
      {"printers", Verb::Printers, {Arg::Texts}},
      {"file", Verb::File, {Arg::Text, Arg::Lines}},
      {"start", Verb::Start, {}},
      {"sql", Verb::Sql, {Arg::Text}},
      {"show", Verb::Show, {Arg::Form}},
      {"close", Verb::Close, {Arg::Form}},
      {"click", Verb::Click, {Arg::Control}},
      {"dblclick", Verb::DblClick, {Arg::Control}},
      {"set", Verb::Set, {Arg::Target, Arg::Text}},
      {"type", Verb::Type, {Arg::Control, Arg::Text}},
      {"key", Verb::Key, {Arg::Control, Arg::Int}},
      {"select", Verb::Select, {Arg::Control, Arg::Text}},
      {"grid", Verb::Grid, {Arg::Control, Arg::Int, Arg::Int}},
      {"tick", Verb::Tick, {Arg::Control}},
      {"answer", Verb::Answer, {Arg::Answer}},
      {"input", Verb::Input, {Arg::Text}},
      {"choose", Verb::Choose, {Arg::Text}},
      {"instance", Verb::Instance, {Arg::Text}},
  };
  return table;
}

struct NamedCompare {
  std::string_view name;
  Compare op;
};
constexpr NamedCompare kCompares[] = {
    {"==", Compare::Equal},         {"!=", Compare::NotEqual}, {"contains", Compare::Contains},
    {"matches", Compare::Matches},  {"<", Compare::Less},      {">", Compare::Greater},
};

struct NamedState {
  std::string_view name;
  StateCheck state;
};
constexpr NamedState kStates[] = {
    {"visible", StateCheck::Visible}, {"hidden", StateCheck::Hidden},   {"enabled", StateCheck::Enabled},
    {"disabled", StateCheck::Disabled}, {"loaded", StateCheck::Loaded}, {"unloaded", StateCheck::Unloaded},
};

// The cast matters: isalnum is undefined for a negative char, which bytes above 127 can be.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool isName(std::string_view s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!isNameChar(c)) return false;
  return true;
}

std::string trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return std::string(s);
}

// from_chars stops at the first character it cannot use, so the end is compared too: "12x" reads
// 12 but stops before the x and is refused. A number too large for int sets ec. "-1" is accepted,
// "+1" is not.
int parseInt(std::string_view text, int line, std::string_view what) {
  const std::string t = trimmed(text);
  int value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (t.empty() || ec != std::errc() || end != t.data() + t.size())
    throw ScriptError(line, std::string(what) + " must be a whole number, not \"" + std::string(text) + "\"");
  return value;
}

// One part of a reference: a name with its optional "(i, j)".
struct Part {
  std::string name;
  std::vector<int> args;
  // When set, args holds at least one index.
  bool hasArgs = false;
};

// Splits "TextMatrix(1,2)" at the bracket, position 10, into the name and the indexes 1 and 2. The
// parameter whole serves only the messages.
Part parsePart(std::string_view text, int line, std::string_view whole) {
  Part part;
  const std::size_t open = text.find('(');
  part.name = std::string(text.substr(0, open));
  if (!isName(part.name)) throw ScriptError(line, "bad name \"" + part.name + "\" in " + std::string(whole));
  if (open == std::string_view::npos) return part;
  if (text.back() != ')') throw ScriptError(line, "missing ) in " + std::string(whole));
  // Drops both brackets: in "TextMatrix(1,2)" it takes 15 - 10 - 2 = 3 characters, "1,2". The
  // check for a closing bracket above keeps this subtraction from going below zero.
  std::string_view inside = text.substr(open + 1, text.size() - open - 2);
  part.hasArgs = true;
  // Runs at least once, so "name()" passes an empty text to parseInt and is refused.
  while (true) {
    const std::size_t comma = inside.find(',');
    part.args.push_back(parseInt(inside.substr(0, comma), line, "an index"));
    if (comma == std::string_view::npos) break;
    inside.remove_prefix(comma + 1);
  }
  return part;
}

// Turns the tokens of one line into a Command. pos_ only moves forward, and each step either takes
// what it needs or throws with the line's number; a new parser is made for each line.
class LineParser {
 public:
  LineParser(std::vector<Token> tokens, int line) : tokens_(std::move(tokens)), line_(line) {}

  // The argument list of the verb drives the reading, then come the checks that belong to a single
  // verb, and finish() refuses leftover words.
  Command parse() {
    Command c;
    c.line = line_;
    const Token verb = next("a command");
    if (verb.quoted) fail("a line must start with a command, not a string");
    if (verb.text == "expect") {
      c.verb = Verb::Expect;
      parseExpect(c);
      finish();
      return c;
    }
    const VerbSpec* known = nullptr;
    for (const VerbSpec& s : verbs())
      if (s.name == verb.text) known = &s;
    if (!known) fail("unknown command \"" + verb.text + "\"");
    c.verb = known->verb;
    for (Arg arg : known->args) parseArg(c, arg);
    // A bare none means an empty list, while a quoted "none" remains a printer of that name. With
    // one value, lastQuoted_ still describes that value.
    if (c.verb == Verb::Printers && c.values.size() == 1 && c.values[0] == "none" && !lastQuoted_)
      c.values.clear();
    // Checked here so that a bad date is found before any command runs.
    if (c.verb == Verb::Now && !ParseDateTime(c.values[0])) fail("\"" + c.values[0] + "\" is not a date and time");
    if (c.verb == Verb::Instance && (c.values[0] != "running" || lastQuoted_))
      fail("instance takes the word running: instance running");
    finish();
    return c;
  }

 private:
  [[noreturn]] void fail(const std::string& message) const { throw ScriptError(line_, message); }

  bool atEnd() const { return pos_ >= tokens_.size(); }
  // Takes one token and remembers whether it was quoted. The parameter what completes the message:
  // `click` alone fails with "missing a control".
  Token next(std::string_view what) {
    if (atEnd()) fail("missing " + std::string(what));
    lastQuoted_ = tokens_[pos_].quoted;
    return tokens_[pos_++];
  }
  // Looks ahead without taking the token. A quoted string never counts as a keyword, so `expect
  // msg "contains"` looks for that text itself.
  bool nextIsWord(std::string_view word) const {
    return !atEnd() && !tokens_[pos_].quoted && tokens_[pos_].text == word;
  }
  void finish() const {
    if (!atEnd()) fail("unexpected \"" + tokens_[pos_].text + "\" at the end of the line");
  }

  Reference reference(std::string_view what) {
    const Token t = next(what);
    if (t.quoted) fail(std::string(what) + " is a name, not a string: " + t.text);
    return parseReference(t.text, line_);
  }
  // Refuses both a bare form and a reference with a property, for verbs that act on the control as
  // a whole.
  Reference controlReference() {
    Reference r = reference("a control");
    if (r.isForm() || !r.property.empty()) fail("expected form.control, not " + r.text);
    return r;
  }

  // Form, Control and Target overwrite c.target, so a verb can have only one of them. The other
  // kinds append to c.values in the order written, which is the order the handlers find them in.
  void parseArg(Command& c, Arg arg) {
    switch (arg) {
      case Arg::Form: {
        Reference r = reference("a form");
        if (!r.isForm()) fail("expected a form name, not " + r.text);
        c.target = std::move(r);
        break;
      }
      case Arg::Control:
        c.target = controlReference();
        break;
      case Arg::Target: {
        Reference r = reference("a control");
        if (r.isForm()) fail("expected form.control, not " + r.text);
        c.target = std::move(r);
        break;
      }
      case Arg::Text:
        c.values.push_back(next("a value").text);
        break;
      case Arg::Int:
        // Stored as text again after the check, in plain form: "007" becomes "7".
        c.values.push_back(std::to_string(parseInt(next("a number").text, line_, "a number")));
        break;
      case Arg::Texts:
        // Takes the one value that is required, then falls through to collect the others.
        c.values.push_back(next("a value").text);
        [[fallthrough]];
      // None is allowed here: `file a.txt` leaves just the file name in values.
      case Arg::Lines:
        while (!atEnd()) c.values.push_back(next("a value").text);
        break;
      case Arg::Rest: {
        // Words are joined with single spaces, so a date and a time written as two words become
        // one value, whatever the spacing between them.
        std::string joined = next("a value").text;
        while (!atEnd()) joined += " " + next("a value").text;
        c.values.push_back(std::move(joined));
        break;
      }
      case Arg::Answer: {
        const std::string name = next("an answer").text;
        const auto answer = answerFromName(name);
        if (!answer) fail("unknown answer \"" + name + "\" (OK, Cancel, Abort, Retry, Ignore, Yes, No)");
        // Stores the spelling of answerName, not the word as written.
        c.values.push_back(std::string(answerName(*answer)));
        break;
      }
    }
  }

  // The first word picks the shape. States, msg, nomsg, nofile and `file NAME exists` are complete
  // in themselves and return early; the other subjects go on to parseComparison. Keywords are
  // tried before references, so a form's name that equals a keyword cannot stand alone as a
  // subject.
  void parseExpect(Command& c) {
    Expectation& e = c.expectation;
    const Token first = next("what to expect");
    if (!first.quoted) {
      for (const NamedState& s : kStates) {
        if (first.text != s.name) continue;
        e.kind = Expectation::Kind::State;
        e.state = s.state;
        Reference r = reference("a form or control");
        if (!r.property.empty()) fail("expected a form or a control, not " + r.text);
        c.target = std::move(r);
        return;
      }
      if (first.text == "msg") {
        e.kind = Expectation::Kind::Msg;
        // With neither word, e.op keeps the default that Expectation gives it.
        if (nextIsWord("contains") || nextIsWord("matches")) {
          // The empty description is never shown, as nextIsWord has just seen the token.
          e.op = next("").text == "contains" ? Compare::Contains : Compare::Matches;
        }
        e.expected = next("the message text").text;
        checkRegex(e);
        if (nextIsWord("title")) {
          // Steps over the word title itself; the text after it is the value.
          ++pos_;
          e.title = next("the title").text;
        }
        return;
      }
      if (first.text == "nomsg") {
        e.kind = Expectation::Kind::NoMsg;
        return;
      }
      if (first.text == "nofile") {
        e.kind = Expectation::Kind::NoFile;
        e.subjectText = next("a file name").text;
        return;
      }
      if (first.text == "file") {
        e.subject = Expectation::Subject::File;
        e.subjectText = next("a file name").text;
        // Without exists, the file becomes the left side of a comparison.
        if (nextIsWord("exists")) {
          ++pos_;
          e.kind = Expectation::Kind::FileExists;
          return;
        }
      } else if (first.text == "sql") {
        e.subject = Expectation::Subject::Sql;
        e.subjectText = next("the SQL").text;
      } else if (first.text == "printed") {
        e.subject = Expectation::Subject::Printed;
      } else if (first.text == "var") {
        e.subject = Expectation::Subject::Var;
        e.subjectText = next("a variable name").text;
        if (!isName(e.subjectText)) fail("bad variable name \"" + e.subjectText + "\"");
      } else {
        // A form's property, as in "form.Caption", has two parts and so comes back with Caption in
        // control and property empty. The parser cannot tell it from a control; that is left to
        // the code that reads it.
        Reference r = parseReference(first.text, line_);
        if (r.isForm()) fail("expected form.control.Prop or form.Prop, not " + r.text);
        c.target = std::move(r);
      }
    } else {
      fail("expect needs a subject before the string \"" + first.text + "\"");
    }
    e.kind = Expectation::Kind::Value;
    parseComparison(e);
  }

  // Reads the operator and the expected value. The operator must be a bare word: a quoted "==" is
  // refused.
  void parseComparison(Expectation& e) {
    const Token op = next("a comparison (==, !=, contains, matches, <, >)");
    const NamedCompare* found = nullptr;
    for (const NamedCompare& k : kCompares)
      if (!op.quoted && op.text == k.name) found = &k;
    if (!found) fail("unknown comparison \"" + op.text + "\" (==, !=, contains, matches, <, >)");
    e.op = found->op;
    e.expected = next("the expected value").text;
    checkRegex(e);
    // Only the expected side can be checked now; the actual value is not known until the script
    // runs.
    if ((e.op == Compare::Less || e.op == Compare::Greater) && !ParseNumber(e.expected))
      fail("< and > compare numbers, not \"" + e.expected + "\"");
  }

  void checkRegex(const Expectation& e) const {
    if (e.op != Compare::Matches) return;
    try {
      // Built only to see whether it throws, then discarded, so that a bad pattern fails at
      // parsing and not in the middle of a run.
      std::regex check(e.expected);
    } catch (const std::regex_error&) {
      fail("bad regular expression \"" + e.expected + "\"");
    }
  }

  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
  int line_;
  // Whether the token last taken by next() was quoted; it lets parse() tell a keyword from a
  // string with the same text.
  bool lastQuoted_ = false;
};

}  // namespace

// Blank and comment lines give no tokens. A # starts a comment only outside strings and
// parentheses. Spaces inside parentheses are dropped, so "TextMatrix(1, 2)" comes out as
// "TextMatrix(1,2)".
std::vector<Token> tokenize(std::string_view line, int lineNumber) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      // Marked as quoted from the start and added even when empty, so "" counts as a value.
      Token t{"", true};
      ++i;
      while (true) {
        if (i >= line.size()) throw ScriptError(lineNumber, "missing closing quote");
        const char d = line[i++];
        if (d == '"') break;
        // Only these two pairs lose their backslash. A string that ends in a backslash must double
        // it, because a single one would escape the closing quote and the line would fail.
        if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          t.text += line[i++];
        } else {
          t.text += d;
        }
      }
      tokens.push_back(std::move(t));
    } else {
      Token t;
      int depth = 0;
      while (i < line.size()) {
        const char d = line[i];
        // A space or # ends the word only outside parentheses.
        if (depth == 0 && (std::isspace(static_cast<unsigned char>(d)) || d == '#')) break;
        if (d == '"') throw ScriptError(lineNumber, "a quote inside the word \"" + t.text + "\"");
        if (d == '(') ++depth;
        if (d == ')') --depth;
        if (!std::isspace(static_cast<unsigned char>(d))) t.text += d;
        ++i;
      }
      // Above zero a closing bracket is missing, below zero there is one too many.
      if (depth != 0) throw ScriptError(lineNumber, "unbalanced parentheses in \"" + t.text + "\"");
      tokens.push_back(std::move(t));
    }
  }
  return tokens;
}

// Splits at dots outside parentheses into form, control and property: "frm.txt(1).Text(2,3)" gives
// form frm, control txt with index 1, and property Text with arguments 2 and 3. An empty piece, as
// in "frm..Text", is refused by parsePart as a bad name.
Reference parseReference(std::string_view text, int lineNumber) {
  std::vector<std::string_view> pieces;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')') --depth;
    if (text[i] == '.' && depth == 0) {
      pieces.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  // Adds the last piece, or the whole text when it has no dot, so parts[0] below exists even for
  // an empty text.
  pieces.push_back(text.substr(start));
  if (pieces.size() > 3) throw ScriptError(lineNumber, "too many parts in " + std::string(text));

  std::vector<Part> parts;
  for (std::string_view p : pieces) parts.push_back(parsePart(p, lineNumber, text));
  Reference r;
  r.text = std::string(text);
  if (parts[0].hasArgs) throw ScriptError(lineNumber, "a form takes no index: " + r.text);
  r.form = parts[0].name;
  if (parts.size() >= 2) {
    r.control = parts[1].name;
    if (parts[1].args.size() > 1) throw ScriptError(lineNumber, "a control takes one index: " + r.text);
    // r.index is left at its default when no index was written, so a control without an index
    // differs from one with an index only if that default does.
    if (parts[1].hasArgs) r.index = parts[1].args[0];
  }
  if (parts.size() == 3) {
    r.property = parts[2].name;
    r.args = parts[2].args;
  }
  return r;
}

// Cuts the text at each newline; a last line without one is taken whole. A carriage return before
// the newline counts as a space in tokenize.
Script parseScript(std::string_view text, std::string fileName) {
  Script script{std::move(fileName), {}};
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank lines are skipped, so that reported lines match the file.
    ++lineNumber;
    std::vector<Token> tokens = tokenize(line, lineNumber);
    if (tokens.empty()) continue;
    script.commands.push_back(LineParser(std::move(tokens), lineNumber).parse());
  }
  return script;
}

}  // namespace kelvaro::script
