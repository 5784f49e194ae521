// The "PDF" printer, CUPS output and the choice between them.
#include "platform/print/output_sinks.h"

#include <cstdio>
#include <system_error>

#include "platform/print/cups_client.h"
#include "platform/print/pdf_renderer.h"
#include "platform/print/print_errors.h"
#include "platform/value/dates.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace {

// "yyyy-mm-dd_hh-mm-ss" of a point in time.
std::string fileStamp(DateTime when) {
  const CalendarFields f = SplitDateTime(when);
  char buffer[40];
  // Zero padding gives each field a fixed width, so month 3 prints as 03 and file names sort in
  // time order.
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d_%02d-%02d-%02d", f.year, f.month, f.day, f.hour, f.minute,
                f.second);
  return buffer;
}

}  // namespace

PdfFolderSink::PdfFolderSink(std::filesystem::path folder, std::function<DateTime()> now)
    : folder_(std::move(folder)), now_(std::move(now)) {}

void PdfFolderSink::deliver(const PrintJob& job) {
  std::error_code error;
  // Creates missing parent folders too. A folder that is already there is no error, so this can
  // run before every job.
  std::filesystem::create_directories(folder_, error);
  if (error) throw RuntimeError(print_err::kPathFileAccessError, "Path/File access error: " + folder_.string());
  // The clock is read once, before the search, so the names tried below differ only in their
  // counter.
  const std::string stamp = fileStamp(now_());
  std::filesystem::path file;
  // Two jobs within one second share a stamp: the first takes _1, the second finds it on disk and
  // takes _2.
  for (int counter = 1;; ++counter) {
    file = folder_ / (stamp + "_" + std::to_string(counter) + ".pdf");
    if (!std::filesystem::exists(file)) break;
  }
  writePdf(job, file);
  // Reached only when writePdf did not throw, so after a failed job lastFile() still names the
  // previous one.
  lastFile_ = file;
}

std::string CupsSink::jobTitle(const PrintJob& job) const {
  return job.documentName.empty() ? programTitle_ : programTitle_ + " - " + job.documentName;
}

void CupsSink::deliver(const PrintJob& job) {
  // The PDF is rendered completely before the call, so a rendering error means nothing is
  // submitted.
  submitCupsJob(job.printer.deviceName, jobTitle(job), kCupsPdf, pdfBytes(job));
}

void DeviceSink::deliver(const PrintJob& job) {
  // There is no default case: a new PrinterKind needs its own case here, or its jobs are dropped
  // without an error.
  switch (job.printer.kind) {
    case PrinterKind::PdfFolder:
      pdfFolder_.deliver(job);
      break;
    case PrinterKind::Cups:
      cups_.deliver(job);
      break;
  }
}

}  // namespace kelvaro
