// The port "LPT1", to which the cash drawer is connected. The one-line file
// "lpt1.txt" in the program's folder names what it reaches: a device path
// (created holding /dev/usb/lp0 when missing) or "cups:QUEUE", a CUPS queue
// that takes the bytes as a raw job.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

// The bytes that open the drawer: code 1 and the codes after it up to the
// first empty one, each a decimal byte value rounded to a whole number, then
// CR LF. Nothing at all when code 1 is empty or a code to send is not a
// number from 0 to 255.
std::string drawerCodeBytes(const std::vector<std::string>& codes);

class ParallelPort {
 public:
  // mappingFile: the program's folder / "lpt1.txt".
  explicit ParallelPort(std::filesystem::path mappingFile) : mappingFile_(std::move(mappingFile)) {}

  // What "LPT1" names now: the first line of the mapping file, trimmed.
  std::string target();
  // Opens the port, writes the bytes in one write and closes it. A missing or
  // unwritable device raises RuntimeError for the caller to report; nothing
  // else is affected.
  void write(std::string_view bytes);

  static constexpr const char* kDefaultDevice = "/dev/usb/lp0";

 private:
  std::filesystem::path mappingFile_;
};

}  // namespace kelvaro
