// Text files and file operations, with failures raised as the original's
// numbered file errors.
#include "platform/system/files.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

#include <unistd.h>

#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void raise(const std::error_code& ec, const fs::path& file) {
  std::error_code ignored;
  int number = 75;
  const char* text = "Path/File access error";
  if (ec == std::errc::no_such_file_or_directory) {
    bool folderThere = file.parent_path().empty() || fs::is_directory(file.parent_path(), ignored);
    number = folderThere ? err::kFileNotFound : 76;
    text = folderThere ? "File not found" : "Path not found";
  } else if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted) {
    number = 70;
    text = "Permission denied";
  }
  throw RuntimeError(number, text);
}

[[noreturn]] void raise(std::errc code, const fs::path& file) {
  raise(std::make_error_code(code), file);
}

// '*' any run, '?' one character, letters compared without regard to case.
bool matches(std::string_view name, std::string_view pattern) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*')
    return matches(name, pattern.substr(1)) || (!name.empty() && matches(name.substr(1), pattern));
  if (name.empty()) return false;
  bool same = pattern[0] == '?' || std::tolower(static_cast<unsigned char>(pattern[0])) ==
                                       std::tolower(static_cast<unsigned char>(name[0]));
  return same && matches(name.substr(1), pattern.substr(1));
}

}  // namespace

std::string readText(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) raise(std::errc::no_such_file_or_directory, file);
  std::ifstream in(file, std::ios::binary);
  if (!in) raise(std::errc::permission_denied, file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> readLines(const fs::path& file) {
  std::string text = readText(file);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::size_t stop = end > start && text[end - 1] == '\r' ? end - 1 : end;
    lines.push_back(text.substr(start, stop - start));
    start = end + 1;
  }
  return lines;
}

std::string readFirstLine(const fs::path& file) {
  std::vector<std::string> lines = readLines(file);
  return lines.empty() ? std::string() : lines.front();
}

void writeLines(const fs::path& file, const std::vector<std::string>& lines) {
  fs::path temporary = file;
  temporary += ".tmp" + std::to_string(::getpid());
  std::error_code ec;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) raise(folderExists(file.parent_path()) ? std::errc::permission_denied
                                                     : std::errc::no_such_file_or_directory,
                    file);
    for (const std::string& line : lines) out << line << "\r\n";
    out.close();
    if (!out) {
      fs::remove(temporary, ec);
      raise(std::errc::io_error, file);
    }
  }
  fs::rename(temporary, file, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    raise(ec, file);
  }
}

bool fileExists(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

bool folderExists(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder, ec);
}

void copyFile(const fs::path& from, const fs::path& to) {
  if (!fileExists(from)) raise(std::errc::no_such_file_or_directory, from);
  std::error_code ec;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (ec) raise(ec, to);
}

void deleteFile(const fs::path& file) {
  if (!fileExists(file)) raise(std::errc::no_such_file_or_directory, file);
  std::error_code ec;
  fs::remove(file, ec);
  if (ec) raise(ec, file);
}

void makeFolders(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) raise(ec, folder);
}

std::vector<std::string> listFiles(const fs::path& folder, std::string_view pattern) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) raise(std::errc::no_such_file_or_directory, folder / "");
  std::vector<std::string> names;
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (it->is_regular_file(ec) && matches(name, pattern)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace kelvaro
