// Running a script: dispatch by verb, errors of the system turned into a
// failure of the line, the script's own database connection, and the check
// of unused answers at the end.
#include "app/script/script_runner.h"

#include <utility>

#include "platform/data/database.h"
#include "platform/system/files.h"
#include "platform/value/runtime_error.h"

namespace kelvaro::script {

void openMainDatabase(App& app) {
  app.dbMain = Database::open(app.folder().resolve(kMainDatabaseFileName), true);
}

ScriptRunner::ScriptRunner(ScriptedApp& session, ScriptProgram program)
    : session_(session), program_(std::move(program)) {
  // Uses the member, because the parameter program has already been moved from.
  if (program_.prepare) program_.prepare(session_.app());
}

// Maps a verb to its method, or to null when it has no row. Each verb the parser can produce needs
// a row, since run calls the result directly.
ScriptRunner::Handler ScriptRunner::handlerFor(Verb verb) {
  struct Entry {
    Verb verb;
    Handler handler;
  };
  static constexpr Entry kHandlers[] = {
      {Verb::Now, &ScriptRunner::now},           {Verb::Screen, &ScriptRunner::screen},
      {Verb::Printers, &ScriptRunner::printers}, {Verb::File, &ScriptRunner::file},
      {Verb::Start, &ScriptRunner::start},       {Verb::Sql, &ScriptRunner::sql},
      {Verb::Show, &ScriptRunner::show},         {Verb::Close, &ScriptRunner::close},
      {Verb::Click, &ScriptRunner::click},       {Verb::DblClick, &ScriptRunner::dblClick},
      {Verb::Set, &ScriptRunner::set},           {Verb::Type, &ScriptRunner::type},
      {Verb::Key, &ScriptRunner::key},           {Verb::Select, &ScriptRunner::select},
      {Verb::Grid, &ScriptRunner::grid},         {Verb::Tick, &ScriptRunner::tick},
      {Verb::Answer, &ScriptRunner::answer},     {Verb::Input, &ScriptRunner::input},
      {Verb::Choose, &ScriptRunner::choose},     {Verb::Instance, &ScriptRunner::instance},
      {Verb::Expect, &ScriptRunner::expect},
  };
  for (const Entry& e : kHandlers)
    if (e.verb == verb) return e.handler;
  return nullptr;
}

// Opens a new connection that the caller owns; it ends with the returned pointer.
std::unique_ptr<Database> ScriptRunner::openDatabase() {
  App& app = session_.app();
  const std::filesystem::path file =
      program_.databasePath ? program_.databasePath(app) : app.folder().resolve(kMainDatabaseFileName);
  // A server's database (an address) is made by the runner before the script.
  const bool address = Database::isServerAddress(file.native());
  // A file is made only before `start`; after it, a missing file is left missing, since the
  // program itself should have made it. An address is not a file, so it skips this test.
  if (!started_ && !address && !fileExists(file)) {
    if (program_.prepareDatabase)
      program_.prepareDatabase(app, file);
    else
      Database::open(file, true);
  }
  return program_.openDatabase ? program_.openDatabase(app, file) : Database::open(file);
}

// A failing command throws, so finish() runs only after all of them passed.
void ScriptRunner::run(const Script& script) {
  for (const Command& c : script.commands) run(c);
  finish();
}

// Sets line_ first, because fail() takes the line from it. Errors other than ScriptError are
// turned into one for this line. A command that raised nothing still fails if a message box came
// up without a queued answer.
void ScriptRunner::run(const Command& command) {
  line_ = command.line;
  try {
    (this->*handlerFor(command.verb))(command);
  } catch (const ScriptError&) {
    // Already carries its line; the handlers below would wrap it a second time.
    throw;
  } catch (const RuntimeError& e) {
    fail("error " + std::to_string(e.number()) + ": " + e.description());
  } catch (const std::exception& e) {
    fail(std::string("error: ") + e.what());
  }
  if (const std::optional<DialogRecord> box = session_.dialogs().takeUnanswered())
    fail("the message box \"" + box->title + "\" (\"" + box->text + "\") came with no answer queued; it took " +
         box->answer);
}

void ScriptRunner::finish() {
  const auto& log = session_.dialogs().log();
  auto usedOf = [&](auto isKind) {
    std::size_t used = 0;
    for (const DialogRecord& r : log)
      if (r.scripted && isKind(r.kind)) ++used;
    return used;
  };
  using K = DialogRecord::Kind;
  const struct {
    const std::vector<int>& lines;
    std::size_t used;
    const char* what;
  } queues[] = {
      {answerLines_, usedOf([](K k) { return k == K::Message; }), "answer for a message box"},
      {inputLines_, usedOf([](K k) { return k == K::Input; }), "input for an input box"},
      {chooseLines_, usedOf([](K k) { return k == K::OpenFile || k == K::SaveFile; }), "choice for a file dialog"},
  };
  // Stops at the first queue with something left over, message box answers before inputs and file
  // choices.
  for (const auto& q : queues) {
    if (q.used < q.lines.size()) {
      // Points the error at the command that queued the answer, not at the last command run.
      line_ = q.lines[q.used];
      fail(std::string("the ") + q.what + " was never used: no such dialog came");
    }
  }
}

void ScriptRunner::fail(const std::string& message) const { throw ScriptError(line_, message); }

}  // namespace kelvaro::script
