// Where the program's jobs go: the built-in "PDF" printer saves each job as a
// PDF in the printouts folder; a CUPS destination gets the PDF as a job;
// DeviceSink chooses between them by the job's printer.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/print/print_job.h"
#include "platform/value/variant.h"

namespace kelvaro {

// The folder beside the program where the "PDF" printer saves its jobs.
inline constexpr const char* kPrintoutsFolder = "printouts";

class PdfFolderSink : public JobSink {
 public:
  // now: the program's clock; names the files.
  PdfFolderSink(std::filesystem::path folder, std::function<DateTime()> now);
  // Writes folder/"yyyy-mm-dd_hh-mm-ss_N.pdf", N the first free counter from 1.
  void deliver(const PrintJob& job) override;
  const std::filesystem::path& lastFile() const { return lastFile_; }

 private:
  std::filesystem::path folder_;
  std::function<DateTime()> now_;
  std::filesystem::path lastFile_;
};

class CupsSink : public JobSink {
 public:
  explicit CupsSink(std::string programTitle) : programTitle_(std::move(programTitle)) {}
  // Submits the job's PDF to the queue named by its printer; the job title is
  // the program title, then " - " and the document name when there is one.
  void deliver(const PrintJob& job) override;
  std::string jobTitle(const PrintJob& job) const;

 private:
  std::string programTitle_;
};

class DeviceSink : public JobSink {
 public:
  DeviceSink(std::filesystem::path printoutsFolder, std::string programTitle, std::function<DateTime()> now)
      : pdfFolder_(std::move(printoutsFolder), std::move(now)), cups_(std::move(programTitle)) {}
  void deliver(const PrintJob& job) override;
  PdfFolderSink& pdfFolder() { return pdfFolder_; }

 private:
  PdfFolderSink pdfFolder_;
  CupsSink cups_;
};

}  // namespace kelvaro
