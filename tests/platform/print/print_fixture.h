// A printer on a listed printer whose jobs go to a capture sink.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/print/capture_sink.h"
#include "platform/print/printers.h"

namespace kelvaro::test {

// A picture file of the test data (4 x 3 pixels each), found from the
// source tree's absolute path (__FILE__ may be relative to the build folder).
inline std::filesystem::path testPicture(const char* name) {
  return std::filesystem::path(KELVARO_TESTS_DIR) / "platform" / "print" / "pictures" / name;
}

class CapturedPrinter : public ::testing::Test {
 protected:
  std::shared_ptr<CaptureSink> capture = std::make_shared<CaptureSink>();
  Printers printers{listedPrinters({"Office", "Kitchen"}), capture};
  Printer& printer = printers.printer();

  // The printer in "Courier New" at the given size.
  void courier(double size = 10) {
    printer.setFontName("Courier New");
    printer.setFontSize(size);
  }
  // The runs of page `page` (from 0) of the only job, after endDoc().
  std::vector<TextRun> runs(std::size_t page = 0) {
    printer.endDoc();
    EXPECT_EQ(capture->jobs().size(), 1u);
    return textRuns(capture->jobs().at(0).pages.at(page));
  }
};

}  // namespace kelvaro::test
