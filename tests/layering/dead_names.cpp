// The names a header declares that nothing uses: a function or accessor
// declared and never defined, or defined and never called. Every word of
// the .cpp and .h files under the folders given is counted (comments left
// out); a name declared in a header under the first folder is unused when
// it occurs no more often than its declaration and definition make it: once
// for one defined where it is declared, twice for one declared there. A
// name overriding another (override) is used by its base's callers.
// Prints each as "file:line: name" and exits 1 when any is found.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The text without its comments, its line ends kept.
std::string withoutComments(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "//") == 0) {
      while (i < text.size() && text[i] != '\n') ++i;
      if (i < text.size()) out += '\n';
    } else if (text.compare(i, 2, "/*") == 0) {
      const std::size_t end = text.find("*/", i + 2);
      const std::size_t stop = end == std::string::npos ? text.size() : end + 2;
      for (; i < stop; ++i)
        if (text[i] == '\n') out += '\n';
      --i;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

void countWords(const std::string& text, std::unordered_map<std::string, int>& counts) {
  for (std::size_t i = 0; i < text.size();) {
    if (!isWordChar(text[i]) || std::isdigit(static_cast<unsigned char>(text[i]))) {
      while (i < text.size() && isWordChar(text[i])) ++i;  // a number's digits and suffix
      if (i < text.size() && !isWordChar(text[i])) ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && isWordChar(text[i])) ++i;
    ++counts[text.substr(start, i - start)];
  }
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool isSource(const fs::path& path) { return path.extension() == ".cpp" || path.extension() == ".h"; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: dead_names FOLDER [FOLDER...]\n";
    return 2;
  }
  std::unordered_map<std::string, int> counts;
  std::vector<std::pair<fs::path, std::string>> headers;
  for (int a = 1; a < argc; ++a) {
    for (const auto& entry : fs::recursive_directory_iterator(argv[a])) {
      if (!entry.is_regular_file() || !isSource(entry.path())) continue;
      std::string text = withoutComments(readFile(entry.path()));
      countWords(text, counts);
      if (a == 1 && entry.path().extension() == ".h") headers.emplace_back(entry.path(), std::move(text));
    }
  }

  // A declaration's line: words before a name and its opening parenthesis.
  static const std::regex declaration(
      R"(^\s*(?:(?:static|virtual|inline|constexpr|explicit|friend|\[\[nodiscard\]\])\s+)*)"
      R"([A-Za-z_][\w:<>,\s*&]*?[\s*&](\w+)\s*\((.*)$)");
  static const std::unordered_set<std::string> notNames = {"return", "if",     "while",    "for",
                                                           "switch", "else",   "case",     "new",
                                                           "delete", "throw",  "sizeof",   "decltype",
                                                           "using",  "typedef", "alignas", "static_assert"};
  int found = 0;
  for (const auto& [path, text] : headers) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      if (line.find("override") != std::string::npos) continue;
      const std::size_t first = line.find_first_not_of(" \t");
      if (first == std::string::npos || line[first] == '#') continue;
      std::smatch m;
      if (!std::regex_match(line, m, declaration)) continue;
      const std::string name = m[1];
      if (notNames.contains(name) || name.starts_with("operator")) continue;
      const bool defined = m[2].str().find('{') != std::string::npos;
      if (counts[name] <= (defined ? 1 : 2)) {
        std::cout << path.generic_string() << ':' << number << ": " << name << " is never used\n";
        ++found;
      }
    }
  }
  return found == 0 ? 0 : 1;
}
