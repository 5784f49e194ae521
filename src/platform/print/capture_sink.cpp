// Captured jobs and their plain-text rendering.
#include "platform/print/capture_sink.h"

#include <algorithm>
#include <cmath>

#include "platform/print/font_library.h"
#include "platform/value/utf8.h"

namespace kelvaro {

std::vector<TextRun> textRuns(const PrintedPage& page) {
  std::vector<TextRun> runs;
  for (const PageItem& item : page.items)
    if (const auto* run = std::get_if<TextRun>(&item)) runs.push_back(*run);
  return runs;
}

std::string pageText(const PrintedPage& page, FontLibrary& fonts) {
  std::vector<TextRun> runs = textRuns(page);
  std::stable_sort(runs.begin(), runs.end(), [](const TextRun& a, const TextRun& b) { return a.y < b.y; });
  std::string out;
  double previousY = 0;
  double previousHeight = 0;
  for (std::size_t first = 0; first < runs.size();) {
    std::size_t end = first;
    double height = 0;
    std::u32string line;
    for (; end < runs.size() && std::abs(runs[end].y - runs[first].y) < 0.5; ++end) {
      const TextRun& run = runs[end];
      const FontMetrics& metrics = fonts.metrics(run.font);
      height = std::max(height, metrics.lineHeight);
      const auto column = static_cast<std::size_t>(std::max(0L, std::lround(run.x / metrics.columnWidth)));
      const std::u32string text = utf8::decode(run.text);
      if (line.size() < column + text.size()) line.resize(column + text.size(), U' ');
      line.replace(column, text.size(), text);
    }
    const double gap = runs[first].y - previousY;
    const double pitch = previousHeight > 0 ? previousHeight : height;
    const long blanks = std::lround(gap / pitch) - (previousHeight > 0 ? 1 : 0);
    out.append(static_cast<std::size_t>(std::max(0L, blanks)), '\n');
    while (!line.empty() && line.back() == U' ') line.pop_back();
    out += utf8::encode(line) + "\n";
    previousY = runs[first].y;
    previousHeight = height;
    first = end;
  }
  return out;
}

void CaptureSink::deliver(const PrintJob& job) { jobs_.push_back(job); }

std::vector<std::string> CaptureSink::pageTexts() const {
  std::vector<std::string> texts;
  for (const PrintJob& job : jobs_)
    for (const PrintedPage& page : job.pages) texts.push_back(pageText(page, *job.fonts));
  return texts;
}

std::string CaptureSink::takePrintedText() {
  std::string text;
  for (; taken_ < jobs_.size(); ++taken_)
    for (const PrintedPage& page : jobs_[taken_].pages) text += pageText(page, *jobs_[taken_].fonts);
  return text;
}

void CaptureSink::clear() {
  jobs_.clear();
  taken_ = 0;
}

}  // namespace kelvaro
