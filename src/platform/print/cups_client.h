// Submitting data to a CUPS queue with libcups (the server of CUPS_SERVER or
// cupsSetServer, else the local one) and listing its destinations.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

inline constexpr const char* kCupsPdf = "application/pdf";
inline constexpr const char* kCupsRaw = "application/vnd.cups-raw";

// Sends later requests of this thread to the given CUPS server (a socket
// path or host:port) in place of the configured one.
void useCupsServer(const std::string& server);

// Raises RuntimeError 482 "Printer error: ..." with CUPS's reason on failure.
void submitCupsJob(const std::string& queue, const std::string& title, const char* format, std::string_view data);

}  // namespace kelvaro
