// Internal to the print folder: the cairo side of FontLibrary, for the PDF
// renderer. Not included by public headers.
#pragma once

#include <cairo.h>

#include <string_view>
#include <vector>

#include "platform/print/font_library.h"

namespace kelvaro {

struct FontLibraryAccess {
  // The face that prints this font (owned by the library).
  static cairo_font_face_t* face(FontLibrary& fonts, const FontSpec& font);
  // The glyphs of a one-line text with x offsets in twips from its start.
  static std::vector<cairo_glyph_t> glyphs(FontLibrary& fonts, const FontSpec& font, std::string_view text);
};

}  // namespace kelvaro
