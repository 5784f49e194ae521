// ScriptRunner: carries out a parsed scenario script against a ScriptedApp,
// command by command, and stops at the first one that fails (ScriptError with
// its line). Actions drive the forms through their user entry points; checks
// read forms, the database, the printed pages, files and variables without
// loading anything.
//
// Beside the commands of the design's list:
//
//   sql "UPDATE tblstatus ..."     before `start` too: the database the start-up
//                                  will use is made first when missing (as the
//                                  program's repair would make it), so the
//                                  start-up finds it and takes no repair road
//   expect sql "SELECT ..." == "1" likewise; `sql` and `expect sql` open their
//                                  own connection to the database in use for
//                                  each command and close it right after, so
//                                  they work whether or not dbMain is open and
//                                  never hold the file between commands
//   instance running               another instance holds the program folder's
//                                  lock until the script ends: `start` meets a
//                                  second instance
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/script/script.h"
#include "app/script/script_parser.h"
#include "app/script/script_program.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"
#include "platform/system/instance_lock.h"

namespace kelvaro::script {

class ScriptRunner {
 public:
  // The program prepares the App here (its forms, its state).
  ScriptRunner(ScriptedApp& session, ScriptProgram program);

  // Runs every command, then finish().
  void run(const Script& script);
  void run(const Command& command);
  // The end of a script: an answer queued for a dialog that never came fails.
  void finish();

 private:
  using Handler = void (ScriptRunner::*)(const Command&);
  static Handler handlerFor(Verb verb);

  // Actions (script_actions.cpp)
  void now(const Command& c);
  void screen(const Command& c);
  void printers(const Command& c);
  void file(const Command& c);
  void start(const Command& c);
  void sql(const Command& c);
  void show(const Command& c);
  void close(const Command& c);
  void click(const Command& c);
  void dblClick(const Command& c);
  void set(const Command& c);
  void type(const Command& c);
  void key(const Command& c);
  void select(const Command& c);
  void grid(const Command& c);
  void tick(const Command& c);
  void answer(const Command& c);
  void input(const Command& c);
  void choose(const Command& c);
  void instance(const Command& c);

  // Checks (script_expect.cpp)
  void expect(const Command& c);
  void expectValue(const Command& c);
  void expectState(const Command& c);
  void expectMsg(const Command& c);
  void expectNoMsg(const Command& c);
  std::string subjectValue(const Command& c);
  std::string subjectName(const Command& c) const;

  // The script's own connection to the database in use, for one command
  // (script_runner.cpp). Before `start` a missing file is made first.
  std::unique_ptr<Database> openDatabase();

  // Forms and controls by reference (script_targets.cpp)
  Form& loadedForm(const Reference& r) const;
  Control* findControl(const Form& form, const Reference& r) const;  // null: none of that name
  Control& control(const Reference& r) const;
  Variant read(const Reference& r) const;
  void write(const Reference& r, const Variant& value) const;
  [[noreturn]] void fail(const std::string& message) const;

  ScriptedApp& session_;
  ScriptProgram program_;
  int line_ = 0;  // of the command running
  bool started_ = false;  // `start` has run
  std::unique_ptr<InstanceLock> otherInstance_;  // held by `instance running`
  std::size_t msgSeen_ = 0;  // dialog log entries already checked by expect msg / nomsg
  // Lines of the answers queued, per kind, to name the first one never used.
  std::vector<int> answerLines_, inputLines_, chooseLines_;
};

}  // namespace kelvaro::script
