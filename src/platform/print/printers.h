// The installed printers by device name and the current printer object.
//
// The program wires the system's printers and the device sink:
//   Printers printers(systemPrinters(),
//                     std::make_shared<DeviceSink>(folder / "printouts", "Kelvaro", [&] { return clock.now(); }));
// tests and scenario scripts name their printers and capture the jobs:
//   auto capture = std::make_shared<CaptureSink>();
//   Printers printers(listedPrinters({"PDF", "Kitchen"}), capture);
// and a report prints through the current printer:
//   Printer& p = printers.printer();
//   p.setFontName("Courier New"); p.setFontSize(9);
//   p.print({spc(2), "Total", tab(40), amount});
//   p.endDoc();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print/print_job.h"
#include "platform/print/printer.h"

namespace kelvaro {

struct PrinterSetup {
  std::vector<InstalledPrinter> printers;  // in the system's order
  std::string defaultDevice;               // current at start-up; the first printer when not listed
};

// CUPS destinations (without instances) followed by the built-in "PDF";
// the CUPS default destination is the default, else "PDF".
PrinterSetup systemPrinters();

// Printers that exist by name only, for tests and scenario scripts; the first is the default.
PrinterSetup listedPrinters(const std::vector<std::string>& deviceNames);

class Printers {
 public:
  Printers(PrinterSetup setup, std::shared_ptr<JobSink> sink);

  std::int64_t count() const { return static_cast<std::int64_t>(installed_.size()); }
  // Printers(index), from 0; RuntimeError 9 "Subscript out of range" past the end.
  const InstalledPrinter& item(std::int64_t index) const;
  const std::vector<InstalledPrinter>& installed() const { return installed_; }
  // Replaces the installed printers; their default becomes current.
  void setInstalled(PrinterSetup setup);

  // Set Printer = Printers(index).
  void setCurrent(std::int64_t index);
  // Makes the first printer whose device name equals the name exactly current;
  // "Default" leaves the current printer. True when the named printer (or for
  // "Default" any printer) is current afterwards.
  bool selectDevice(std::string_view deviceName);

  Printer& printer() { return printer_; }
  const Printer& printer() const { return printer_; }
  const std::shared_ptr<FontLibrary>& fonts() const { return fonts_; }

 private:
  std::vector<InstalledPrinter> installed_;
  std::shared_ptr<FontLibrary> fonts_;
  Printer printer_;
};

}  // namespace kelvaro
