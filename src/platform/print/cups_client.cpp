// Job submission and the destination list through libcups.
#include "platform/print/cups_client.h"

#include <cups/cups.h>

#include "platform/print/print_errors.h"
#include "platform/print/printers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// Sends data to a CUPS queue as a job of one document, and builds the printer list from the
// destinations CUPS reports. submitCupsJob must create the job, start the document, write the data
// and finish it in that order; failures end in cupsFailed, which throws. systemPrinters has
// paperOf choose the paper of each destination and adds a PDF entry of its own. Requests use the
// default connection, whose server useCupsServer sets.
[[noreturn]] void cupsFailed(const std::string& what) {
  throw RuntimeError(print_err::kPrinterError, "Printer error: " + what + ": " + cupsLastErrorString(), "CUPS");
}

// Ignores case and looks anywhere in the name, so both "A4" and "iso_a4_210x297mm" match; null
// does not.
bool mentionsA4(const char* value) { return value && LCase(value).find("a4") != std::string::npos; }

// A4 when the destination's default media (its own option, else what the
// printer reports) is A4; Letter otherwise.
PaperSize paperOf(cups_dest_t* dest) {
  if (mentionsA4(cupsGetOption("media", dest->num_options, dest->options))) return PaperSize::A4;
  // Asking a printer found on the network would set up a temporary queue for it.
  const char* temporary = cupsGetOption("printer-is-temporary", dest->num_options, dest->options);
  if (temporary && std::string_view(temporary) == "true") return PaperSize::Letter;
  cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
  if (!info) return PaperSize::Letter;
  ipp_attribute_t* media = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media");
  // The attribute belongs to info, so the answer is worked out before info is freed.
  const bool a4 = media && mentionsA4(ippGetString(media, 0, nullptr));
  cupsFreeDestInfo(info);
  return a4 ? PaperSize::A4 : PaperSize::Letter;
}

}  // namespace

void useCupsServer(const std::string& server) { cupsSetServer(server.c_str()); }

void submitCupsJob(const std::string& queue, const std::string& title, const char* format, std::string_view data) {
  const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), title.c_str(), 0, nullptr);
  // Job ids start above 0; 0 means that no job exists, so there is nothing to cancel.
  if (job == 0) cupsFailed("cannot create a job on \"" + queue + "\"");
  if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.c_str(), job, title.c_str(), format, 1) != HTTP_STATUS_CONTINUE) {
    // The job already exists on the server by now and would stay there without its document.
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), job, 0);
    cupsFailed("cannot send the job to \"" + queue + "\"");
  }
  if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, data.data(), data.size()) != HTTP_STATUS_CONTINUE) {
    // Ends the open document request first, so that the cancel can go over the same connection.
    cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str());
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), job, 0);
    cupsFailed("cannot send the job to \"" + queue + "\"");
  }
  // The IPP success codes are the lowest values, up to this one; anything above is an error.
  if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE)
    cupsFailed("the job on \"" + queue + "\" was refused");
}

PrinterSetup systemPrinters() {
  PrinterSetup setup;
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  for (int i = 0; i < count; ++i) {
    cups_dest_t& dest = dests[i];
    // An instance is a saved set of options for a queue under the same name, so listing it would
    // repeat that name.
    if (dest.instance) continue;
    setup.printers.push_back({dest.name, PrinterKind::Cups, paperOf(&dest)});
    if (dest.is_default) setup.defaultDevice = dest.name;
  }
  cupsFreeDests(count, dests);
  // Added last and without condition, so the list is never empty and the default below always has
  // an entry.
  setup.printers.push_back({"PDF", PrinterKind::PdfFolder, PaperSize::Letter});
  if (setup.defaultDevice.empty()) setup.defaultDevice = "PDF";
  return setup;
}

}  // namespace kelvaro
