// Error numbers the printer object raises, as the original numbered them.
#pragma once

namespace kelvaro::print_err {

constexpr int kSubscriptOutOfRange = 9;
constexpr int kDeviceIoError = 57;
constexpr int kDeviceUnavailable = 68;
constexpr int kPathFileAccessError = 75;
constexpr int kInvalidPropertyValue = 380;
constexpr int kInvalidPicture = 481;
constexpr int kPrinterError = 482;

}  // namespace kelvaro::print_err
