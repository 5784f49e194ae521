// The printers collection and the choice of the current printer.
#include "platform/print/printers.h"

#include "platform/print/font_library.h"
#include "platform/print/print_errors.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

// Builds printer lists and keeps one Printer pointed at an entry of the installed list. Selection
// by index and by name both end in setDevice, which takes its own copy of the entry, so replacing
// the list does not change the chosen device by itself. That is why setInstalled clears the device
// before it chooses again.
PrinterSetup listedPrinters(const std::vector<std::string>& deviceNames) {
  PrinterSetup setup;
  for (const auto& name : deviceNames) setup.printers.push_back({name, PrinterKind::Cups, PaperSize::Letter});
  if (!deviceNames.empty()) setup.defaultDevice = deviceNames.front();
  return setup;
}

// fonts_ is declared before printer_, so the library already exists when the printer takes its
// share of it.
Printers::Printers(PrinterSetup setup, std::shared_ptr<JobSink> sink)
    : fonts_(std::make_shared<FontLibrary>()), printer_(fonts_, std::move(sink)) {
  setInstalled(std::move(setup));
}

void Printers::setInstalled(PrinterSetup setup) {
  installed_ = std::move(setup.printers);
  printer_.setDevice(std::nullopt);
  if (installed_.empty()) return;
  // With the device just cleared, a default of "Default" fails here like an unlisted name, and the
  // first printer is taken. The return above keeps setCurrent(0) from raising on an empty list.
  if (!selectDevice(setup.defaultDevice)) setCurrent(0);
}

const InstalledPrinter& Printers::item(std::int64_t index) const {
  if (index < 0 || index >= count()) throw RuntimeError(print_err::kSubscriptOutOfRange, "Subscript out of range");
  return installed_[static_cast<std::size_t>(index)];
}

void Printers::setCurrent(std::int64_t index) { printer_.setDevice(item(index)); }

bool Printers::selectDevice(std::string_view deviceName) {
  if (deviceName == "Default") return printer_.device().has_value();
  for (const auto& candidate : installed_) {
    if (candidate.deviceName != deviceName) continue;
    printer_.setDevice(candidate);
    return true;
  }
  return false;
}

}  // namespace kelvaro
