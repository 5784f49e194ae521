// App: everything one run of the program shares, in place of the original's
// global variables. One App per program run, one per test; nothing global
// outside it.
//
//   app.folder().resolve("terminal.txt")          the program's folder
//   app.clock(), app.dialogs(), app.printers() ...  the services
//   app.forms().get<fraMenu>()                      the form registry
//   app.dbMain                                      the shared connection
//   app.state<CoreSettings>().strCurrencySymbol     an area's typed state
//   app.variables().get("strCurrencySymbol")        the same by name
//   app.changed("tblunits")                         the open windows showing a table refresh
//   if (!app.guard("cmdSave_Click", [&] { ... })) return;   the error convention
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/app/change_notices.h"
#include "platform/app/variables.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/forms/form_registry.h"
#include "platform/print/printers.h"
#include "platform/system/clipboard.h"
#include "platform/system/clock.h"
#include "platform/system/instance_lock.h"
#include "platform/system/program_folder.h"
#include "platform/system/screen.h"
#include "platform/system/shell.h"

namespace kelvaro {

class WriteKey;
struct ToldOutcome;

// The services an App runs on. The dialogs must be given; the others default
// to the system's printers (jobs saved by "PDF" in the folder "printouts" or
// sent to CUPS), the system clock, a 1024 x 768 screen, an in-memory
// clipboard and the desktop shell.
struct AppServices {
  std::unique_ptr<DialogService> dialogs;
  std::unique_ptr<Printers> printers;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Screen> screen;
  std::unique_ptr<Clipboard> clipboard;
  std::unique_ptr<Shell> shell;
};

namespace detail {
// A number of its own for each area's state type, given at its first use:
// the App finds a state by it without hashing the type's name.
std::size_t NextStateSlot();
template <class T>
std::size_t StateSlot() {
  static const std::size_t slot = NextStateSlot();
  return slot;
}
}  // namespace detail

// The text of the "Error Reporting" box: three lines separated by CR.
std::string errorReportText(std::int64_t number, std::string_view description, std::string_view source);

class App {
 public:
  App(ProgramFolder folder, AppServices services);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The program's folder; path() is its text (App.Path).
  const ProgramFolder& folder() const { return folder_; }
  std::string path() const { return folder_.root().string(); }

  Clock& clock() { return *services_.clock; }
  Screen& screen() { return *services_.screen; }
  Clipboard& clipboard() { return *services_.clipboard; }
  Shell& shell() { return *services_.shell; }
  DialogService& dialogs() { return *services_.dialogs; }
  Printers& printers() { return *services_.printers; }
  FormRegistry& forms() { return *forms_; }
  // The change notices the open windows subscribe to (change_notices.h).
  ChangeNotices& notices() { return *notices_; }
  // Tells the open windows that subscribed to the table that it changed.
  void changed(std::string_view table) { notices_->changed(table); }

  // The shared connection; the start-up and OpenMainDatabase replace it.
  std::unique_ptr<Database> dbMain;

  // The shared variables and flags by name; the areas bind their members.
  VariableTable& variables() { return variables_; }

  // The App's one instance of an area's state struct, made on first use
  // (with the App when T takes one). A T with a member
  // `void bindVariables(VariableTable&)` binds its variables then.
  template <class T>
  T& state();

  // True when another instance runs on the program's folder. The first call
  // that finds none takes the folder's lock and keeps it for the App's life.
  bool anotherInstanceRunning();

  // Runs an operation under the error convention: a failure stops it (a
  // Database::Transaction it holds rolls back as the error passes), the
  // "Error Reporting" box shows the error, and the result is false. A
  // RuntimeError shows its own number, description and source; any other
  // exception shows 51 and its text, with the given source.
  template <class F>
  bool guard(std::string_view source, F&& operation);
  // guard() for a save whose one write ends what it writes (an Add, a Save,
  // a Delete): a write the server stored but whose answer the connection lost
  // is done (true), after its box, so that the window goes on as saved and
  // the next press does not store it again.
  template <class F>
  bool guardSave(std::string_view source, F&& operation);
  // Shows the "Error Reporting" box, with only an OK button. The loss of
  // the database server is shown once in a step (the step's later
  // operations meet the same loss), and not at all while a
  // QuietConnectionLoss is alive.
  void reportError(std::int64_t number, std::string_view description, std::string_view source);
  // The box of a write whose commit answer was lost (WriteOutcome::NotKnown):
  // what the connection said, and that the user looks before pressing again.
  void reportNotKnown(const WriteKey& key);
  // The box of a write refused as changed elsewhere (its told text); false
  // for any other outcome, nothing shown.
  bool tellChangedElsewhere(const ToldOutcome& written);
  // The end of a step (a user's action): its next loss is shown again.
  void stepEnded() { connectionLossShown_ = false; }
  // Whether this step has shown the loss of the database server.
  bool connectionLossShown() const { return connectionLossShown_; }
  // For background work (a timer's checks): a lost server is not reported;
  // the work tries again later, and the user's next action shows the state.
  class QuietConnectionLoss {
   public:
    explicit QuietConnectionLoss(App& app) : app_(app) { ++app_.connectionLossQuiet_; }
    ~QuietConnectionLoss() { --app_.connectionLossQuiet_; }
    QuietConnectionLoss(const QuietConnectionLoss&) = delete;
    QuietConnectionLoss& operator=(const QuietConnectionLoss&) = delete;

   private:
    App& app_;
  };

  // While alive, the loss of the database server is shown with this note
  // after the server's words (what the step had stored before it).
  class ConnectionLossNote {
   public:
    ConnectionLossNote(App& app, std::string note) : app_(app), note_(std::move(note)) {
      previous_ = std::exchange(app_.connectionLossNote_, &note_);
    }
    ~ConnectionLossNote() { app_.connectionLossNote_ = previous_; }
    ConnectionLossNote(const ConnectionLossNote&) = delete;
    ConnectionLossNote& operator=(const ConnectionLossNote&) = delete;

   private:
    App& app_;
    std::string note_;
    const std::string* previous_ = nullptr;
  };

 private:
  void reportCurrentException(std::string_view source);
  void reportNotKnown(const RuntimeError& lost);

  ProgramFolder folder_;
  AppServices services_;
  std::unique_ptr<InstanceLock> instanceLock_;
  VariableTable variables_;
  // Area states in order of creation. Members go in reverse order: the
  // forms first, then the states (whose record sets use dbMain), dbMain last.
  std::vector<std::shared_ptr<void>> states_;
  std::vector<void*> stateBySlot_;  // by detail::StateSlot; null where none was made
  std::unique_ptr<FormRegistry> forms_;
  std::unique_ptr<ChangeNotices> notices_;  // goes before the forms it observes
  bool connectionLossShown_ = false;
  int connectionLossQuiet_ = 0;
  const std::string* connectionLossNote_ = nullptr;
};

template <class T>
T& App::state() {
  const std::size_t slot = detail::StateSlot<T>();
  if (slot < stateBySlot_.size() && stateBySlot_[slot]) return *static_cast<T*>(stateBySlot_[slot]);
  std::shared_ptr<T> made;
  if constexpr (std::is_constructible_v<T, App&>)
    made = std::make_shared<T>(*this);
  else
    made = std::make_shared<T>();
  T& result = *made;
  states_.push_back(std::move(made));
  if (slot >= stateBySlot_.size()) stateBySlot_.resize(slot + 1, nullptr);
  stateBySlot_[slot] = &result;
  if constexpr (requires { result.bindVariables(variables_); }) result.bindVariables(variables_);
  return result;
}

template <class F>
bool App::guard(std::string_view source, F&& operation) {
  try {
    std::forward<F>(operation)();
    return true;
  } catch (...) {
    reportCurrentException(source);
    return false;
  }
}

template <class F>
bool App::guardSave(std::string_view source, F&& operation) {
  try {
    std::forward<F>(operation)();
    return true;
  } catch (const StoredAnswerLost&) {
    reportCurrentException(source);
    return true;
  } catch (...) {
    reportCurrentException(source);
    return false;
  }
}

}  // namespace kelvaro
