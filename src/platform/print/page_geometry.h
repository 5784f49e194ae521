// Paper sizes, orientation and the printable area of a page, in twips
// (1/1440 inch) as the printer object measures everything.
#pragma once

namespace kelvaro {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;

enum class PaperSize { Letter, A4 };
// The original's values: 1 portrait, 2 landscape.
enum class Orientation { Portrait = 1, Landscape = 2 };

struct PageGeometry {
  double paperWidth = 0;  // whole sheet
  double paperHeight = 0;
  double marginLeft = 0;  // the printable area starts here
  double marginTop = 0;
  double printableWidth = 0;
  double printableHeight = 0;

  friend bool operator==(const PageGeometry&, const PageGeometry&) = default;
};

// The sheet in the given orientation with a quarter-inch unprintable margin
// on every side, as laser printers report it.
PageGeometry pageGeometry(PaperSize paper, Orientation orientation);

}  // namespace kelvaro
