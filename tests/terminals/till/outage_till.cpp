// A till that keeps selling through a database outage, as a cashier would:
//   outage-till HOME SALE.scn EVENTS AFTER [starting]
// HOME is the program folder (its path file names the shop's database);
// SALE.scn one cash sale, run again and again through the real windows
// after the start-up and the log-in. Each sale told completed writes "sold"
// to EVENTS. After a failure the till closes the sale's windows, opens the
// sales screen again when it closed and clears the ticket the failed sale
// left on it, as the cashier would, without a new program run. Each of these
// steps and each sale is done when it showed no box it did not expect; one
// that stopped writes "error" with every message box it showed ("box
// TITLE|TEXT", each followed by "shown MS", the steady clock's milliseconds
// when it showed), or "silent" with the script and line of the command that
// failed when none showed.
// Ends with 0 once AFTER sales were completed after its last failure, 1 when
// none came within two minutes. A till `starting` while the server is out of
// reach may be asked "Database Server" at its start, which takes the box's
// default; each such box is written as "waited\tshown MS\tanswer ANSWER".
// Run by a test, its connections are watched: a shop table changed outside
// a row write or a named reason ends it with 3.
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/script/script_parser.h"
#include "app/script/script_runner.h"
#include "core/database/database_files.h"
#include "core/database/open_database.h"
#include "core/database/settings_files.h"
#include "platform/app/scripted_app.h"
#include "platform/data/row_write_reason.h"
#include "shell/startup/startup.h"
#include "shell/system_forms.h"

namespace {

using namespace kelvaro;
using namespace std::chrono_literals;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One line per box, its carriage returns and line ends made spaces.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

int sellThroughOutage(int argc, char** argv) {
  if (argc != 5 && !(argc == 6 && std::string(argv[5]) == "starting")) {
    std::cerr << "usage: outage-till HOME SALE.scn EVENTS AFTER [starting]\n";
    return 2;
  }
  const bool starting = argc == 6;
  const std::string saleFile = argv[2];
  const int wanted = std::stoi(argv[4]);
  std::ofstream events(argv[3]);
  script::ScriptProgram program;
  program.prepare = [](App& app) { PrepareSystem(app); };
  program.startUp = [](App& app) { StartUp(app); };
  program.databasePath = [](App& app) { return ResolveDatabasePath(app); };
  program.openDatabase = [](App& app, const std::filesystem::path& file) { return OpenDatabase(app, file); };
  ScriptedApp session(argv[1]);
  script::ScriptRunner runner(session, program);
  const script::Script opening = script::parseScript(
      "now 12/17/2026 18:30:00\nprinters \"PDF\"\nstart\nclick fraMenu.cmdSales\nclick fraSales2.cmdMgr\n", "opening");
  const script::Script sale = script::parseScript(readFile(saleFile), saleFile);
  // After a failure: the sale's windows still open are closed, and the sales
  // screen is opened again and logged in. The menu chooser stays open, holding
  // the sales screen, when its list of menus could not be read.
  const char* const kSaleWindows[] = {"fraReceipt", "fraQuick", "fraMenuSelect", "fraSaleType"};
  // A ticket the failed sale left on the sales screen is cleared from it, as
  // the cashier does: a new one is deleted after the question; one stored
  // further (the sale's commit reached the server as it went) leaves the
  // screen without it.
  const script::Script ticketOnScreen = script::parseScript("expect fraSales2.txtSInvoice.Text != \"\"\n", "ticket");
  const script::Script clearTicket = script::parseScript(
      "answer Yes\nclick fraSales2.cmdSClear\nexpect fraSales2.txtSInvoice.Text == \"\"\n", "clear");
  const std::string kDeleteQuestion = "Are you sure you want to delete this Invoice?";
  const script::Script reopen = script::parseScript("click fraMenu.cmdSales\nclick fraSales2.cmdMgr\n", "reopen");
  // Ends each step: a box the step showed and did not expect fails it. Run
  // after a failed step too, it moves the runner's check of boxes past the
  // step's boxes, so that the next step answers only for its own.
  const script::Script noBox = script::parseScript("expect nomsg\n", "no box");
  const auto milliseconds = [](std::chrono::steady_clock::time_point t) {
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count());
  };
  try {
    for (const script::Command& c : opening.commands) runner.run(c);
    if (starting) {
      for (const DialogRecord& box : session.dialogs().log()) {
        if (box.kind != DialogRecord::Kind::Message) continue;
        if (box.title != "Database Server") throw std::runtime_error("box " + box.title + "|" + oneLine(box.text));
        events << "waited\tshown " << milliseconds(box.shown) << "\tanswer " << box.answer << std::endl;
      }
      try {
        for (const script::Command& c : noBox.commands) runner.run(c);  // moves past the boxes
      } catch (const std::exception&) {
      }
    }
    for (const script::Command& c : noBox.commands) runner.run(c);
  } catch (const std::exception& e) {
    std::cerr << "the opening failed: " << e.what() << "\n";
    return 1;
  }

  const auto deadline = std::chrono::steady_clock::now() + 120s;
  int afterFailure = 0;
  bool failing = false;
  // Runs `s`; false, with the boxes it showed written to the events, when a
  // step failed. `question`, when given, is a box the step may show first.
  // Answers the step queued for dialogs that never came are dropped.
  auto attemptAsking = [&](const script::Script& s, const std::string& question) {
    const auto& log = session.dialogs().log();
    const std::size_t first = log.size();
    const auto firstBox = [&]() -> const DialogRecord* {
      for (std::size_t i = first; i < log.size(); ++i)
        if (log[i].kind == DialogRecord::Kind::Message) return &log[i];
      return nullptr;
    };
    std::string failure;
    try {
      for (const script::Command& c : s.commands) runner.run(c);
      if (const DialogRecord* box = firstBox(); box && !question.empty() && box->text == question)
        for (const script::Command& c : script::parseScript("expect msg \"" + question + "\"\n", "asked").commands)
          runner.run(c);
      for (const script::Command& c : noBox.commands) runner.run(c);
    } catch (const script::ScriptError& e) {
      failure = s.fileName + " line " + std::to_string(e.line()) + ": " + oneLine(e.what());
    } catch (const std::exception& e) {
      failure = oneLine(e.what());
    }
    session.dialogs().dropAnswers();
    if (failure.empty()) return true;
    try {
      for (const script::Command& c : noBox.commands) runner.run(c);
    } catch (const std::exception&) {
    }
    std::string event = "error";
    for (std::size_t i = first; i < log.size(); ++i)
      if (log[i].kind == DialogRecord::Kind::Message)
        event += "\tbox " + oneLine(log[i].title) + "|" + oneLine(log[i].text) + "\tshown " + milliseconds(log[i].shown);
    if (event == "error") event += "\tsilent " + failure;
    events << event << std::endl;
    std::cerr << event << " (" << failure << ")\n";  // the terminal's log
    return false;
  };
  auto attempt = [&](const script::Script& s) { return attemptAsking(s, {}); };
  // True when `s` holds; nothing is written.
  auto holds = [&](const script::Script& s) {
    try {
      for (const script::Command& c : s.commands) runner.run(c);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  };
  // A till that waited at its start sells the wanted sales after the waits.
  bool sawFailure = starting && !session.dialogs().messages().empty();
  while (std::chrono::steady_clock::now() < deadline) {
    if (failing) {
      std::this_thread::sleep_for(100ms);
      std::string closing;
      for (const char* name : kSaleWindows)
        if (session.app().forms().find(name)) closing += std::string("close ") + name + "\n";
      if (!attempt(script::parseScript(closing, "closing"))) continue;
      if (!session.app().forms().find("fraSales2") && !attempt(reopen)) continue;
      if (holds(ticketOnScreen) && !attemptAsking(clearTicket, kDeleteQuestion)) continue;
      failing = false;
    }
    if (!attempt(sale)) {
      failing = sawFailure = true;
      afterFailure = 0;
      continue;
    }
    events << "sold" << std::endl;
    std::cerr << "sold\n";
    if (sawFailure && ++afterFailure >= wanted) return 0;
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const kelvaro::ProgramRowWriteWatch watch;
  const int code = sellThroughOutage(argc, argv);
  return watch.first().empty() ? code : 3;
}
