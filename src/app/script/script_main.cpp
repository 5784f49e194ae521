// The scenario runner's command line, its folder and its report.
#include "app/script/script_main.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <utility>

#include "app/script/script_runner.h"
#include "app/script/script_server.h"
#include "platform/data/row_write_reason.h"

namespace kelvaro::script {

namespace {

// The parsed command line; when error is not empty the other fields are not used.
struct Options {
  std::string file;
  std::optional<std::filesystem::path> home;
  std::string server;  // --server: a database server's address, or @FILE holding it
  bool keep = false;
  std::string error;
};

const char* const kUsage = "usage: kelvaro-script FILE.scn [--home DIR] [--keep] [--server ADDRESS|@FILE]\n";

// Scans to the end even after an error, so the last one found is reported: "a.scn b.scn" gives
// "unexpected argument b.scn". A missing script is named only when nothing else went wrong.
Options parseOptions(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--home") {
      if (i + 1 >= args.size() || args[i + 1].empty()) o.error = "--home needs a folder";
      else o.home = args[++i];
    } else if (a == "--server") {
      // The bounds test must come before args[i + 1] is read. Taking the value with ++i keeps the
      // loop from seeing it again as the script's name.
      if (i + 1 >= args.size() || args[i + 1].empty()) o.error = "--server needs an address";
      else o.server = args[++i];
    } else if (a == "--keep") {
      o.keep = true;
    } else if (a.starts_with("-") || !o.file.empty()) {
      o.error = "unexpected argument " + a;
    } else {
      o.file = a;
    }
  }
  if (o.file.empty() && o.error.empty()) o.error = "no script given";
  return o;
}

// A new folder under the system's temporary folder.
std::filesystem::path makeTempFolder() {
  // mkdtemp writes the real name over the six X's, so it needs a writable buffer and not a
  // literal.
  std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-script-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

}  // namespace

int runScriptProgram(const std::vector<std::string>& args, const ScriptProgram& program, std::ostream& out,
                     std::ostream& err) {
  const Options options = parseOptions(args);
  if (!options.error.empty()) {
    err << "kelvaro-script: " << options.error << "\n" << kUsage;
    return kBadCommandLine;
  }
  std::ifstream in(options.file, std::ios::binary);
  if (!in) {
    err << "kelvaro-script: cannot read " << options.file << "\n";
    return kBadCommandLine;
  }
  std::stringstream text;
  text << in.rdbuf();

  // Stays 0 unless a ScriptError supplies a line; the report then leaves out the line number.
  int line = 0;
  std::string failure;
  // In a test run every connection is watched, and a shop table changed
  // outside a row write or a named reason fails the script.
  const ProgramRowWriteWatch watch;
  // Declared outside the try so that the clean-up below sees it; still empty when parsing failed.
  std::filesystem::path folder;
  try {
    // Parsing comes first, so a syntax error leaves no folder and no server database behind.
    const Script script = parseScript(text.str(), options.file);
    folder = options.home ? *options.home : makeTempFolder();
    // Declared before session and runner: locals are destroyed in reverse order, so the server
    // database outlives the App that uses it.
    std::optional<ServerScratch> scratch;
    if (!options.server.empty()) {
      std::string address = options.server;
      if (address.starts_with("@")) {
        std::ifstream named(address.substr(1));
        std::getline(named, address);
        if (address.empty()) throw std::runtime_error("no server address in " + options.server.substr(1));
      }
      scratch.emplace(address, program.prepareServerDatabase);
    }
    ScriptedApp session(folder);
    // A box that offers a choice the script did not answer fails its line.
    session.dialogs().refuseUnanswered(true);
    if (scratch) {
      if (!program.useServerDatabase) throw std::runtime_error("this runner has no database on a server");
      // Must precede the runner, whose constructor already calls program.prepare.
      program.useServerDatabase(session.app(), scratch->address());
    }
    ScriptRunner runner(session, program);
    runner.run(script);
  } catch (const ScriptError& e) {
    // Caught before std::exception, its base, or the line would be lost.
    line = e.line();
    failure = e.what();
  } catch (const std::exception& e) {
    failure = e.what();
  }
  // The script's own failure wins; the watch is asked only when the script passed.
  if (failure.empty()) failure = watch.first();
  // A folder given with --home is never removed.
  if (!options.home && !folder.empty()) {
    if (options.keep) {
      out << "kelvaro-script: the program's folder was kept: " << folder.string() << "\n";
    } else {
      // With an error code, a failed removal neither throws nor changes the result.
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    }
  }
  if (!failure.empty()) {
    // Gives "a.scn:12: message" when the line is known, otherwise "a.scn: message".
    err << options.file << (line > 0 ? ":" + std::to_string(line) : std::string()) << ": " << failure << "\n";
    return kScriptFailed;
  }
  out << options.file << ": passed\n";
  return 0;
}

int runScriptProgram(int argc, char** argv, const ScriptProgram& program) {
  return runScriptProgram(std::vector<std::string>(argv + 1, argv + argc), program, std::cout, std::cerr);
}

}  // namespace kelvaro::script
