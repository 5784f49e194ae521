// Reading PDFs back with poppler-utils for the output tests.
#pragma once

#include <cstdio>
#include <filesystem>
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
  // Lines look like: <word xMin="18.0" yMin="20.1" xMax="52.2" yMax="31.5">Total</word>
  auto attribute = [](const std::string& tag, const std::string& name) {
    const auto at = tag.find(name + "=\"") + name.size() + 2;
    return std::stod(tag.substr(at, tag.find('"', at) - at));
  };
  std::vector<PdfWord> words;
  int page = -1;
  for (std::size_t at = 0; (at = html.find('<', at)) != std::string::npos; ++at) {
    if (html.compare(at, 6, "<page ") == 0) ++page;
    if (html.compare(at, 6, "<word ") != 0) continue;
    const std::size_t close = html.find('>', at);
    const std::string tag = html.substr(at, close - at);
    const std::string text = html.substr(close + 1, html.find("</word>", close) - close - 1);
    words.push_back({page, attribute(tag, "xMin"), attribute(tag, "yMin"), attribute(tag, "xMax"),
                     attribute(tag, "yMax"), text});
  }
  return words;
}

}  // namespace kelvaro::test
