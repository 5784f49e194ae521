// Sheet sizes and printable areas.
#include "platform/print/page_geometry.h"

#include <utility>

namespace kelvaro {

namespace {
constexpr double kMargin = kTwipsPerInch / 4;
}

PageGeometry pageGeometry(PaperSize paper, Orientation orientation) {
  // Letter 8.5 x 11 in; A4 210 x 297 mm.
  double width = paper == PaperSize::A4 ? 210.0 / 25.4 * kTwipsPerInch : 8.5 * kTwipsPerInch;
  double height = paper == PaperSize::A4 ? 297.0 / 25.4 * kTwipsPerInch : 11.0 * kTwipsPerInch;
  if (orientation == Orientation::Landscape) std::swap(width, height);
  return {width, height, kMargin, kMargin, width - 2 * kMargin, height - 2 * kMargin};
}

}  // namespace kelvaro
