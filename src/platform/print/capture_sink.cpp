// Captured jobs and their plain-text rendering.
#include "platform/print/capture_sink.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/print/font_library.h"
#include "platform/value/utf8.h"

namespace kelvaro {

// Keeps delivered print jobs and turns their pages into rows of characters on request. pageText
// picks out a page's text runs, sorts them by y, takes one column width for the whole page and
// writes the runs into rows. CaptureSink renders nothing on delivery; pageTexts renders all the
// jobs it holds at each call, while takePrintedText goes on from the job where it last stopped.
std::vector<TextRun> textRuns(const PrintedPage& page) {
  std::vector<TextRun> runs;
  for (const PageItem& item : page.items)
    if (const auto* run = std::get_if<TextRun>(&item)) runs.push_back(*run);
  return runs;
}

namespace {

// The column width of the font that prints the most characters on the page.
double pagePitch(const std::vector<TextRun>& runs, FontLibrary& fonts) {
  std::map<double, std::size_t> characters;  // column width -> characters printed in it
  for (const TextRun& run : runs) characters[fonts.metrics(run.font).columnWidth] += utf8::decode(run.text).size();
  double pitch = 0;
  std::size_t most = 0;
  // The map runs from narrow to wide and only a higher count wins, so on a tie the narrower width
  // stays: 40 characters at 120 twips beat 40 at 144.
  for (const auto& [width, count] : characters)
    if (count > most) std::tie(pitch, most) = std::tie(width, count);
  return pitch;
}

}  // namespace

std::string pageText(const PrintedPage& page, FontLibrary& fonts) {
  std::vector<TextRun> runs = textRuns(page);
  // The sort must be stable: runs with the same y stay in print order, so where two overlap the
  // later one overwrites the earlier.
  std::stable_sort(runs.begin(), runs.end(), [](const TextRun& a, const TextRun& b) { return a.y < b.y; });
  const double pitch = pagePitch(runs, fonts);
  std::string out;
  double previousY = 0;
  double previousHeight = 0;
  for (std::size_t first = 0; first < runs.size();) {
    std::size_t end = first;
    double height = 0;
    std::u32string line;
    // Runs share a row only when their y is exactly equal; a slight difference starts a new row.
    for (; end < runs.size() && runs[end].y == runs[first].y; ++end) {
      const TextRun& run = runs[end];
      height = std::max(height, fonts.metrics(run.font).lineHeight);
      // With a pitch of 120, x = 1440 gives column 12; an x left of the page goes to column 0.
      const auto column = static_cast<std::size_t>(std::max(0L, std::lround(run.x / pitch)));
      const std::u32string text = utf8::decode(run.text);
      if (line.size() < column + text.size()) line.resize(column + text.size(), U' ');
      line.replace(column, text.size(), text);
    }
    // Blank lines for the gap above, counted in the height of the line before.
    const double gap = runs[first].y - previousY;
    // After a row at y 480 with height 240, a row at y 960 is 2 heights down, so 1 blank line. As
    // the first row, y 480 would give 2, since no row takes up part of the gap.
    const long blanks = previousHeight > 0 ? std::lround(gap / previousHeight) - 1 : std::lround(gap / height);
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
  // Must go back with the list, or takePrintedText would skip as many new jobs as it had returned
  // before.
  taken_ = 0;
}

}  // namespace kelvaro
