// Fonts of printed text: maps the font names the system uses to installed
// font files and measures text with the real glyph metrics.
//
// Metrics follow a 600 dpi printer, as the original measured on the device:
// the em is a whole number of device pixels and every glyph advance is rounded
// to a pixel, so "Courier New" at 10 points is exactly 120 twips a character.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print/font_spec.h"

namespace kelvaro {

// Vertical and horizontal measures of one font, in twips.
struct FontMetrics {
  double ascent = 0;  // top of the line to the baseline
  double descent = 0;
  double lineHeight = 0;         // the height of one line of text
  double columnWidth = 0;        // average character width: the column of Tab and the print zones
  double underlinePosition = 0;  // below the baseline
  double underlineThickness = 0;
};

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  const FontMetrics& metrics(const FontSpec& font);
  // The width of the widest line of the text.
  double textWidth(const FontSpec& font, std::string_view text);
  // One line height for each line of the text (an empty text is one line).
  double textHeight(const FontSpec& font, std::string_view text);
  // The advance of every character (code point) of a one-line text.
  std::vector<double> advances(const FontSpec& font, std::string_view text);
  // The family of the font file that prints this font, e.g. "Liberation Mono".
  std::string family(const FontSpec& font);

  static constexpr double kDeviceDpi = 600.0;

 private:
  friend struct FontLibraryAccess;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kelvaro
