// Drawer code bytes and the "LPT1" port.
#include "platform/print/cash_drawer_port.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>

#include "platform/print/cups_client.h"
#include "platform/print/print_errors.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace {

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

std::optional<unsigned char> byteOf(const std::string& code) {
  const std::optional<double> value = ParseNumber(code);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  const double whole = std::nearbyint(*value);  // halves to even, as the original rounded
  if (whole < 0 || whole > 255) return std::nullopt;
  return static_cast<unsigned char>(whole);
}

}  // namespace

std::string drawerCodeBytes(const std::vector<std::string>& codes) {
  std::string bytes;
  for (const std::string& raw : codes) {
    const std::string code = trimmed(raw);
    if (code.empty()) break;
    const auto byte = byteOf(code);
    if (!byte) return {};
    bytes.push_back(static_cast<char>(*byte));
  }
  if (bytes.empty()) return {};
  return bytes + "\r\n";
}

std::string ParallelPort::target() {
  // Made new, never through a link or over a file.
  if (const int fd = ::open(mappingFile_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      fd >= 0) {
    const std::string line = std::string(kDefaultDevice) + "\n";
    const bool whole = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ::close(fd);
    if (!whole) ::unlink(mappingFile_.c_str());
  }
  std::ifstream in(mappingFile_);
  std::string line;
  std::getline(in, line);
  return trimmed(line);
}

void ParallelPort::write(std::string_view bytes) {
  const std::string device = target();
  if (device.rfind("cups:", 0) == 0) {
    submitCupsJob(device.substr(5), "LPT1", kCupsRaw, bytes);
    return;
  }
  if (device.empty())
    throw RuntimeError(print_err::kDeviceUnavailable, "Device unavailable: \"LPT1\" names no device", "LPT1");
  // Only a device takes the drawer's bytes, never a file (a shop's file
  // named by mistake would grow by them), a pipe or a folder. Never create a
  // file in place of a device; never wait on a busy printer.
  const auto noDevice = [&] {
    return RuntimeError(print_err::kDeviceUnavailable,
                        "Device unavailable: " + device + " is not a device; \"LPT1\" writes only to a device or "
                        "to a printer queue (cups:QUEUE)",
                        "LPT1");
  };
  struct stat st {};
  if (::stat(device.c_str(), &st) == 0 && !S_ISCHR(st.st_mode)) throw noDevice();
  const int fd = ::open(device.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    throw RuntimeError(print_err::kDeviceUnavailable, "Device unavailable: " + device + ": " + std::strerror(errno),
                       "LPT1");
  if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) {
    ::close(fd);
    throw noDevice();
  }
  const ssize_t written = bytes.empty() ? 0 : ::write(fd, bytes.data(), bytes.size());
  const int writeError = errno;
  ::close(fd);
  if (written != static_cast<ssize_t>(bytes.size()))
    throw RuntimeError(print_err::kDeviceIoError, "Device I/O error: " + device + ": " + std::strerror(writeError),
                       "LPT1");
}

}  // namespace kelvaro
