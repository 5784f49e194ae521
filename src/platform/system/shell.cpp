// Desktop and recording shells.
#include "platform/system/shell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include "platform/system/files.h"
#include "platform/value/runtime_error.h"

// Starts programs with posix_spawnp, or only records what was asked. The desktop side sends open()
// through start() with xdg-open and keeps the pid of each started child, so that later requests
// and the destructor can collect those that ended. A child gets this process's environment through
// environ.
extern char** environ;

namespace kelvaro {

DesktopShell::~DesktopShell() { reapFinished(); }

// Children are not waited for; those that ended are collected at the next
// request so they don't linger.
void DesktopShell::reapFinished() {
  // WNOHANG gives 0 only while the child still runs; its pid (it ended) or -1 (no such child)
  // drops it from the list.
  std::erase_if(children_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

void DesktopShell::start(const std::string& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& workingFolder) {
  reapFinished();
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into words, so words must not grow or change from here until the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!workingFolder.empty())
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
  pid_t pid = 0;
  int failed = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) throw RuntimeError(err::kFileNotFound, "File not found");
  children_.push_back(pid);
}

void DesktopShell::open(const std::string& target) { start("xdg-open", {target}); }

void RecordingShell::start(const std::string& program, const std::vector<std::string>& arguments,
                           const std::filesystem::path& workingFolder) {
  requests_.push_back({Request::Kind::Start, program, arguments, workingFolder, {}});
}

void RecordingShell::open(const std::string& target) {
  // An address names no file and is recorded with empty content.
  std::string content = fileExists(target) ? readText(target) : std::string();
  requests_.push_back({Request::Kind::Open, target, {}, {}, std::move(content)});
}

}  // namespace kelvaro
