// The capture sink of tests and scenario scripts: keeps every delivered job
// and renders each page as plain text for golden comparisons.
#pragma once

#include <string>
#include <vector>

#include "platform/print/print_job.h"

namespace kelvaro {

// A page as plain text: one line for each y that holds text, in order of y;
// each run placed at the column of its x on a fixed-pitch grid, the average
// character width of the font that prints most of the page's characters
// (a run's characters follow one another from there); vertical gaps become
// blank lines counted in the height of the line above (the first line's
// own height above it); trailing blanks
// dropped; every line ends with "\n".
std::string pageText(const PrintedPage& page, FontLibrary& fonts);

// The text runs of a page in print order.
std::vector<TextRun> textRuns(const PrintedPage& page);

class CaptureSink : public JobSink {
 public:
  void deliver(const PrintJob& job) override;

  const std::vector<PrintJob>& jobs() const { return jobs_; }
  // The text of every page of every job, in order (each page once, whatever the copies).
  std::vector<std::string> pageTexts() const;
  // The text of the pages delivered since the last call.
  std::string takePrintedText();
  void clear();

 private:
  std::vector<PrintJob> jobs_;
  std::size_t taken_ = 0;  // jobs already returned by takePrintedText()
};

}  // namespace kelvaro
