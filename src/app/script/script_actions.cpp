// The commands that act: set-up before start-up, the start-up itself, SQL,
// the user's actions on forms and controls, and the answers for dialogs.
#include <filesystem>
#include <memory>

#include "app/script/script_runner.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/system/files.h"
#include "platform/value/dates.h"

namespace kelvaro::script {

namespace {

int number(const std::string& text) { return std::stoi(text); }

}  // namespace

void ScriptRunner::now(const Command& c) { session_.clock().set(*ParseDateTime(c.values[0])); }

void ScriptRunner::screen(const Command& c) {
  const int width = number(c.values[0]);
  const int height = number(c.values[1]);
  if (width <= 0 || height <= 0) fail("the screen size must be positive");
  session_.screen().set(width, height);
}

void ScriptRunner::printers(const Command& c) { session_.app().printers().setInstalled(listedPrinters(c.values)); }

// One line of the file for each value after the name.
void ScriptRunner::file(const Command& c) {
  const std::filesystem::path path = session_.app().folder().resolve(c.values[0]);
  makeFolders(path.parent_path());
  writeLines(path, std::vector<std::string>(c.values.begin() + 1, c.values.end()));
}

void ScriptRunner::start(const Command&) {
  App& app = session_.app();
  started_ = true;
  if (program_.startUp)
    program_.startUp(app);
  else
    openMainDatabase(app);
}

// Another terminal's statements: this terminal takes their change notices
// at once, as it would by its next action (a file has none to take).
void ScriptRunner::sql(const Command& c) {
  const RowWriteReason reason("rests on no row read: the script's own statement, another terminal's write it stands for");
  openDatabase()->executeScript(c.values[0]);
  if (Database* own = session_.app().dbMain.get(); own && !own->inTransaction()) TakeChangeNotices(*own);
}

void ScriptRunner::show(const Command& c) {
  Form* form = session_.app().forms().get(c.target->form);
  if (!form) fail("unknown form " + c.target->form);
  form->show();
}

// As the user closes the window: QueryUnload may refuse, which is no failure.
void ScriptRunner::close(const Command& c) { loadedForm(*c.target).userClose(); }

void ScriptRunner::click(const Command& c) {
  if (!control(*c.target).userClick()) fail("cannot click " + c.target->text + ": hidden or disabled");
}

void ScriptRunner::dblClick(const Command& c) {
  if (!control(*c.target).userDblClick()) fail("cannot double-click " + c.target->text + ": hidden or disabled");
}

// By code, as the system sets a value: Change runs when it changes.
void ScriptRunner::set(const Command& c) { write(*c.target, Variant(c.values[0])); }

void ScriptRunner::type(const Command& c) {
  if (!control(*c.target).userType(c.values[0])) fail("cannot type into " + c.target->text + ": hidden or disabled");
}

void ScriptRunner::key(const Command& c) {
  if (!control(*c.target).userKey(number(c.values[0])))
    fail("cannot press a key in " + c.target->text + ": hidden or disabled");
}

void ScriptRunner::select(const Command& c) {
  auto* list = dynamic_cast<ListControl*>(&control(*c.target));
  if (!list) fail(c.target->text + " is not a list or combo box");
  if (list->findItem(c.values[0]) < 0) fail(c.target->text + " has no entry \"" + c.values[0] + "\"");
  if (!list->userPick(std::string_view(c.values[0])))
    fail("cannot select in " + c.target->text + ": hidden or disabled");
}

void ScriptRunner::grid(const Command& c) {
  auto* g = dynamic_cast<Grid*>(&control(*c.target));
  if (!g) fail(c.target->text + " is not a grid");
  const int row = number(c.values[0]);
  const int col = number(c.values[1]);
  if (row < 0 || row >= g->rows() || col < 0 || col >= g->cols())
    fail(c.target->text + " has no cell (" + c.values[0] + ", " + c.values[1] + ")");
  if (!g->userClickCell(row, col)) fail("cannot click " + c.target->text + ": hidden or disabled");
}

// Fires the timer once; the clock does not move (use `now`).
void ScriptRunner::tick(const Command& c) {
  auto* timer = dynamic_cast<Timer*>(&control(*c.target));
  if (!timer) fail(c.target->text + " is not a timer");
  if (!timer->tick()) fail("timer " + c.target->text + " is not running (disabled or Interval 0)");
}

void ScriptRunner::answer(const Command& c) {
  session_.dialogs().answer(*answerFromName(c.values[0]));
  answerLines_.push_back(c.line);
}

void ScriptRunner::input(const Command& c) {
  session_.dialogs().input(c.values[0]);
  inputLines_.push_back(c.line);
}

// A second lock object on the program's folder, as another instance of the
// program would hold, kept until the script ends.
void ScriptRunner::instance(const Command&) {
  auto lock = std::make_unique<InstanceLock>(session_.app().folder().root());
  if (!lock->acquired()) fail("the program's folder is already locked by an instance");
  otherInstance_ = std::move(lock);
}

// A name without a folder lies in the program's folder; "" cancels.
void ScriptRunner::choose(const Command& c) {
  const std::string& path = c.values[0];
  session_.dialogs().choose(path.empty() ? path : session_.app().folder().resolve(path).string());
  chooseLines_.push_back(c.line);
}

}  // namespace kelvaro::script
