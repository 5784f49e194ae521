// The checks: a value compared (property, query, printed text, file,
// variable), the state of a form or control, the message boxes shown, and
// files present or absent. A failed check reads
// "expected <what> but saw <what was there>".
#include <regex>

#include "app/script/script_runner.h"
#include "platform/system/files.h"
#include "platform/value/numbers.h"

namespace kelvaro::script {

namespace {

// In quotes, with line breaks shown as \r and \n so a failure reads on one line.
std::string inQuotes(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out + "\"";
}

std::string_view compareName(Compare op) {
  switch (op) {
    case Compare::Equal: return "==";
    case Compare::NotEqual: return "!=";
    case Compare::Contains: return "contains";
    case Compare::Matches: return "matches";
    case Compare::Less: return "<";
    case Compare::Greater: return ">";
  }
  return "";
}

// Numbers for < and >: the seen value must be one too.
bool holds(Compare op, const std::string& seen, const std::string& expected) {
  switch (op) {
    case Compare::Equal: return seen == expected;
    case Compare::NotEqual: return seen != expected;
    case Compare::Contains: return seen.find(expected) != std::string::npos;
    case Compare::Matches: return std::regex_search(seen, std::regex(expected));
    case Compare::Less:
    case Compare::Greater: {
      const auto a = ParseNumber(seen);
      const auto b = ParseNumber(expected);
      return a && b && (op == Compare::Less ? *a < *b : *a > *b);
    }
  }
  return false;
}

std::string describeMessage(const DialogRecord& r) {
  return inQuotes(r.text) + " title " + inQuotes(r.title);
}

}  // namespace

void ScriptRunner::expect(const Command& c) {
  using K = Expectation::Kind;
  const Expectation& e = c.expectation;
  switch (e.kind) {
    case K::Value: return expectValue(c);
    case K::State: return expectState(c);
    case K::Msg: return expectMsg(c);
    case K::NoMsg: return expectNoMsg(c);
    case K::FileExists:
      if (!fileExists(session_.app().folder().resolve(e.subjectText)))
        fail("expected file " + inQuotes(e.subjectText) + " to exist but saw no such file");
      return;
    case K::NoFile:
      if (fileExists(session_.app().folder().resolve(e.subjectText)))
        fail("expected no file " + inQuotes(e.subjectText) + " but saw it");
      return;
  }
}

std::string ScriptRunner::subjectName(const Command& c) const {
  const Expectation& e = c.expectation;
  switch (e.subject) {
    case Expectation::Subject::Property: return c.target->text;
    case Expectation::Subject::Sql: return "sql " + inQuotes(e.subjectText);
    case Expectation::Subject::Printed: return "printed";
    case Expectation::Subject::File: return "file " + inQuotes(e.subjectText);
    case Expectation::Subject::Var: return "var " + e.subjectText;
  }
  return "";
}

std::string ScriptRunner::subjectValue(const Command& c) {
  const Expectation& e = c.expectation;
  App& app = session_.app();
  switch (e.subject) {
    case Expectation::Subject::Property:
      return read(*c.target).toTextOrEmpty();
    case Expectation::Subject::Sql:
      return openDatabase()->scalar(e.subjectText).toTextOrEmpty();
    case Expectation::Subject::Printed:
      return session_.printed().takePrintedText();
    case Expectation::Subject::File: {
      const auto path = app.folder().resolve(e.subjectText);
      if (!fileExists(path)) fail("expected " + subjectName(c) + " " + std::string(compareName(e.op)) + " " +
                                  inQuotes(e.expected) + " but saw no such file");
      return readText(path);
    }
    case Expectation::Subject::Var:
      if (!app.variables().contains(e.subjectText)) fail("no shared variable is named " + e.subjectText);
      return app.variables().get(e.subjectText).toTextOrEmpty();
  }
  return "";
}

void ScriptRunner::expectValue(const Command& c) {
  const Expectation& e = c.expectation;
  const std::string seen = subjectValue(c);
  if (!holds(e.op, seen, e.expected))
    fail("expected " + subjectName(c) + " " + std::string(compareName(e.op)) + " " + inQuotes(e.expected) +
         " but saw " + inQuotes(seen));
}

// What the user sees: a control shows through its containers on a visible
// form, and is enabled through its containers on an enabled form.
void ScriptRunner::expectState(const Command& c) {
  const Reference& r = *c.target;
  FormRegistry& forms = session_.app().forms();
  if (!forms.has(r.form)) fail("unknown form " + r.form);
  const Form* form = forms.find(r.form);
  const Control* ctl = form && !r.isForm() ? findControl(*form, r) : nullptr;
  const StateCheck s = c.expectation.state;
  const bool aboutLoading = s == StateCheck::Loaded || s == StateCheck::Unloaded;
  if (!aboutLoading && !r.isForm() && !form) fail("form " + r.form + " is not loaded");
  if (!aboutLoading && !r.isForm() && !ctl) fail("form " + r.form + " has no control " + r.text);

  bool visible = false, enabled = false, loaded = false;
  if (r.isForm()) {
    loaded = form != nullptr;
    visible = form && form->visible();
    enabled = form && form->enabled();
  } else {
    loaded = ctl != nullptr;
    visible = ctl && ctl->isShowing() && form->visible();
    enabled = ctl && ctl->isEnabledAll();
  }
  struct Row {
    StateCheck state;
    bool holds;
    const char* expected;
    const char* otherwise;
  };
  const Row rows[] = {
      {StateCheck::Visible, visible, "visible", "hidden"},   {StateCheck::Hidden, !visible, "hidden", "visible"},
      {StateCheck::Enabled, enabled, "enabled", "disabled"}, {StateCheck::Disabled, !enabled, "disabled", "enabled"},
      {StateCheck::Loaded, loaded, "loaded", "unloaded"},    {StateCheck::Unloaded, !loaded, "unloaded", "loaded"},
  };
  for (const Row& row : rows)
    if (row.state == s && !row.holds)
      fail("expected " + r.text + " " + row.expected + " but saw it " + row.otherwise);
}

// A message box with this text (and title) shown since the last check; the
// check moves past it, so several boxes are checked in the order shown.
// `contains` and `matches` serve for texts of several lines ("\r" in a regex).
void ScriptRunner::expectMsg(const Command& c) {
  const Expectation& e = c.expectation;
  const auto& log = session_.dialogs().log();
  std::string seen;
  for (std::size_t i = msgSeen_; i < log.size(); ++i) {
    const DialogRecord& r = log[i];
    if (r.kind != DialogRecord::Kind::Message) continue;
    if (holds(e.op, r.text, e.expected) && (!e.title || r.title == *e.title)) {
      msgSeen_ = i + 1;
      return;
    }
    seen += (seen.empty() ? "" : ", ") + describeMessage(r);
  }
  const std::string how = e.op == Compare::Equal ? "" : std::string(compareName(e.op)) + " ";
  fail("expected msg " + how + inQuotes(e.expected) + (e.title ? " title " + inQuotes(*e.title) : "") + " but saw " +
       (seen.empty() ? "no message box" : seen));
}

void ScriptRunner::expectNoMsg(const Command&) {
  const auto& log = session_.dialogs().log();
  std::string seen;
  for (std::size_t i = msgSeen_; i < log.size(); ++i)
    if (log[i].kind == DialogRecord::Kind::Message) seen += (seen.empty() ? "" : ", ") + describeMessage(log[i]);
  msgSeen_ = log.size();
  if (!seen.empty()) fail("expected no message box but saw " + seen);
}

}  // namespace kelvaro::script
