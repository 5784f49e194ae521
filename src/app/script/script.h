// A scenario script once parsed: one Command per line that holds one, with
// its line number, its verb and its checked arguments. The parser builds it;
// the runner carries it out.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kelvaro::script {

// form, form.Prop, form.control, form.control(index), form.control.Prop,
// form.control(index).Prop(i), form.grid.TextMatrix(r,c). A reference of one
// part after the form ("form.X") names a control X, or else the form's own
// property X; that is decided when it runs, against the form.
struct Reference {
  std::string form;
  std::string control;  // empty: the form itself
  int index = -1;       // the element of a control array; -1 none
  std::string property;  // empty: the control itself (or its default property)
  std::vector<int> args;  // the property's indexes
  std::string text;       // as written, for messages

  bool isForm() const { return control.empty(); }
};

enum class Verb {
  Now, Screen, Printers, File, Start, Sql, Show, Close, Click, DblClick, Set, Type, Key, Select,
  Grid, Tick, Answer, Input, Choose, Instance, Expect
};

enum class Compare { Equal, NotEqual, Contains, Matches, Less, Greater };
enum class StateCheck { Visible, Hidden, Enabled, Disabled, Loaded, Unloaded };

// What an expect line checks.
struct Expectation {
  enum class Kind {
    Value,       // SUBJECT OP "value"
    State,       // visible|hidden|enabled|disabled|loaded|unloaded REF
    Msg,         // msg [contains|matches] "text" [title "title"]
    NoMsg,       // nomsg
    FileExists,  // file "name" exists
    NoFile,      // nofile "name"
  };
  // The subject of a Value check: a property, the first column of a query,
  // the pages printed since the last check, a file's content, a variable.
  enum class Subject { Property, Sql, Printed, File, Var };

  Kind kind = Kind::Value;
  Subject subject = Subject::Property;
  std::string subjectText;  // the SQL, the file name or the variable name
  Compare op = Compare::Equal;
  std::string expected;               // the value, or the message text
  std::optional<std::string> title;  // msg ... title "..."
  StateCheck state = StateCheck::Visible;
};

struct Command {
  int line = 0;
  Verb verb = Verb::Start;
  std::optional<Reference> target;  // the form or control acted on or checked
  std::vector<std::string> values;  // the other arguments, as text
  Expectation expectation;          // for Verb::Expect
};

struct Script {
  std::string fileName;
  std::vector<Command> commands;
};

}  // namespace kelvaro::script
