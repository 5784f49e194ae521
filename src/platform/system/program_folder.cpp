// The program's folder and the case-insensitive lookup of names inside it.
#include "platform/system/program_folder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "platform/value/names.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace fs = std::filesystem;

namespace {

const char* nonEmpty(const EnvLookup& env, const char* name) {
  const char* value = env(name);
  return value && *value ? value : nullptr;
}

// The entry of folder whose name equals part without regard to case, if any.
std::optional<std::string> findEntry(const fs::path& folder, const std::string& part) {
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
  std::optional<std::string> best;
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (sameName(name, part) && (!best || name < *best)) best = name;
  }
  return best;
}

}  // namespace

fs::path defaultProgramFolder(const EnvLookup& env) {
  if (const char* home = nonEmpty(env, "KELVARO_HOME")) return home;
  if (const char* data = nonEmpty(env, "XDG_DATA_HOME")) return fs::path(data) / "kelvaro";
  if (const char* home = nonEmpty(env, "HOME")) return fs::path(home) / ".local/share/kelvaro";
  throw RuntimeError(76, "Path not found");
}

fs::path resolveIgnoringCase(const fs::path& path) {
  fs::path result = path.root_path();
  // A path found as written is found piece by piece as written too: one look
  // then does for every piece.
  std::error_code ec;
  const bool found = fs::symlink_status(path, ec).type() != fs::file_type::not_found;
  bool parentExists = true;
  for (const fs::path& piece : path.relative_path()) {
    std::string part = piece.string();
    if (part.empty()) continue;  // a trailing separator
    fs::path exact = result / part;
    if (found || !parentExists || part == "." || part == ".." ||
        fs::symlink_status(exact, ec).type() != fs::file_type::not_found) {
      result = exact;
      continue;
    }
    std::optional<std::string> other = findEntry(result, part);
    result /= other ? *other : part;
    parentExists = other.has_value();
  }
  return result;
}

// A relative folder is taken from the working directory at start, so that
// the paths the settings files hold stay valid.
ProgramFolder::ProgramFolder(fs::path root) : root_(std::move(root)) {
  std::error_code ec;
  if (root_.is_relative()) root_ = fs::absolute(root_, ec).lexically_normal();
  if (ec) throw RuntimeError(76, "Path not found: " + root_.string());
  fs::create_directories(root_, ec);
  if (ec) throw RuntimeError(76, "Path not found: " + root_.string());
}

ProgramFolder ProgramFolder::fromEnvironment() {
  return ProgramFolder(defaultProgramFolder([](const char* name) { return std::getenv(name); }));
}

fs::path ProgramFolder::resolve(std::string_view name) const {
  std::string text(name);
  bool absolute = !text.empty() && text[0] == '/';
  if (text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':')
    text.erase(0, 2);  // a drive letter: no drives here, the folder stands in
  std::replace(text.begin(), text.end(), '\\', '/');
  if (absolute) return resolveIgnoringCase(text);
  text.erase(0, text.find_first_not_of('/'));
  return resolveIgnoringCase(text.empty() ? root_ : root_ / text);
}

}  // namespace kelvaro
