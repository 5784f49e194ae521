// Reading PDFs back with poppler-utils for the output tests.
#pragma once

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace kelvaro::test {

// The standard output of a shell command.
inline std::string commandOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

// The text of each page as `pdftotext -fixed 6` lays it out (a 6-point column,
// Courier New 10).
inline std::vector<std::string> pdfPages(const std::filesystem::path& pdf) {
  const std::string text = commandOutput("pdftotext -fixed 6 '" + pdf.string() + "' - 2>&1");
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1)
    pages.push_back(text.substr(start, feed - start));
  return pages;
}

// A word of a PDF page with its box in points, as `pdftotext -bbox` gives it.
struct PdfWord {
  int page;
  double xMin, yMin, xMax, yMax;
  std::string text;
};

inline std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf) {
  const std::string html = commandOutput("pdftotext -bbox '" + pdf.string() + "' - 2>&1");
  std::vector<PdfWord> words;
  int page = -1;
  const std::regex item(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (std::sregex_iterator it(html.begin(), html.end(), item), end; it != end; ++it) {
    if ((*it)[1].length() == 0) {
      ++page;
      continue;
    }
    words.push_back(
        {page, std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
  }
  return words;
}

}  // namespace kelvaro::test
