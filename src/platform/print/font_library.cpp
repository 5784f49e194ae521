// Font lookup through fontconfig and text measurement with cairo scaled fonts.
#include "platform/print/font_library.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/print/font_faces.h"
#include "platform/print/font_library_cairo.h"
#include "platform/print/print_errors.h"
#include "platform/print/text_lines.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "platform/value/utf8.h"

#if defined(__SANITIZE_ADDRESS__)
// fontconfig (2.14) leaks a buffer of its default substitution once per
// process; keep LeakSanitizer's reports to our own leaks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace kelvaro {

namespace {

// Finds an installed font for a name and style and measures text with it in twips. Impl keeps two
// caches: face() asks fontconfig for each name and style, and scaledFont() builds on it a font of
// one pixel size with its metrics. layout() places the glyphs of a line in device pixels, which
// the public methods turn into twips; at 600 dpi a pixel is 1440 / 600 = 2.4 twips. Entries stay
// until the library is destroyed, so a reference from metrics() is valid that long.
constexpr double kTwipsPerPixel = 1440.0 / FontLibrary::kDeviceDpi;

// 10 points are 83.33 pixels, so 83. The result is part of the cache key, so sizes that round
// alike, such as 10 and 10.01, share one font. Tiny sizes still get one pixel.
int emPixels(double points) {
  return std::max(1, static_cast<int>(std::lround(points * FontLibrary::kDeviceDpi / 72.0)));
}

using FaceKey = std::tuple<std::string, bool, bool>;  // lower-case name, bold, italic

// Holds one cairo reference, which ~Impl gives back; copies of this struct do not add another.
struct Face {
  cairo_font_face_t* cairo = nullptr;
  std::string family;
};

struct Scaled {
  cairo_scaled_font_t* font = nullptr;
  FontMetrics metrics;
};

}  // namespace

struct FontLibrary::Impl {
  std::map<FaceKey, Face> faces;
  std::map<std::pair<FaceKey, int>, Scaled> scaled;

  ~Impl() {
    for (auto& [key, entry] : scaled) cairo_scaled_font_destroy(entry.font);
    for (auto& [key, entry] : faces) cairo_font_face_destroy(entry.cairo);
  }

  // Lower case lets "Arial" and "ARIAL" share an entry. The size is left out, because one face
  // serves all sizes.
  static FaceKey keyOf(const FontSpec& font) { return {LCase(font.name), font.bold, font.italic}; }

  Face& face(const FontSpec& font) {
    const FaceKey key = keyOf(font);
    auto found = faces.find(key);
    if (found != faces.end()) return found->second;

    const std::string wanted(InstalledFamily(font.name));
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // fontconfig needs both substitutions, the configured rules and then the defaults, before it
    // can match.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // This gives the nearest font, not necessarily the one asked for, so an unknown name usually
    // still prints in some other family.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) throw RuntimeError(print_err::kPrinterError, "Printer error: no font for \"" + font.name + "\"");

    Face entry;
    FcChar8* family = nullptr;
    // The string belongs to match and is copied before match is destroyed.
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
      entry.family = reinterpret_cast<const char*>(family);
    entry.cairo = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);
    return faces.emplace(key, entry).first->second;
  }

  Scaled& scaledFont(const FontSpec& font) {
    const auto key = std::make_pair(keyOf(font), emPixels(font.size));
    auto found = scaled.find(key);
    if (found != scaled.end()) return found->second;

    cairo_matrix_t fontMatrix, ctm;
    cairo_matrix_init_scale(&fontMatrix, key.second, key.second);
    cairo_matrix_init_identity(&ctm);
    cairo_font_options_t* options = cairo_font_options_create();
    // Rounds each advance to whole pixels, while the outlines stay unhinted. Courier New at 10
    // points advances 50 pixels, which is 120 twips.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    Scaled entry;
    entry.font = cairo_scaled_font_create(face(font).cairo, &fontMatrix, &ctm, options);
    cairo_font_options_destroy(options);
    // cairo reports failure through an error object, not null. Throwing before the emplace keeps a
    // failed font out of the cache.
    if (cairo_scaled_font_status(entry.font) != CAIRO_STATUS_SUCCESS) {
      cairo_scaled_font_destroy(entry.font);
      throw RuntimeError(print_err::kPrinterError, "Printer error: cannot load the font \"" + font.name + "\"");
    }

    cairo_font_extents_t extents;
    cairo_scaled_font_extents(entry.font, &extents);
    FontMetrics& m = entry.metrics;
    m.ascent = extents.ascent * kTwipsPerPixel;
    m.descent = extents.descent * kTwipsPerPixel;
    m.lineHeight = extents.height * kTwipsPerPixel;

    double averagePixels = 0;
    // The FreeType face may be used only between lock and unlock, so the values taken from it are
    // worked out in here.
    if (FT_Face ft = cairo_ft_scaled_font_lock_face(entry.font)) {
      const double pixelsPerUnit = static_cast<double>(key.second) / ft->units_per_EM;
      if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2)); os2 && os2->xAvgCharWidth > 0)
        averagePixels = std::round(os2->xAvgCharWidth * pixelsPerUnit);
      // FreeType counts upwards from the baseline, so a line below it is negative; the minus makes
      // the distance positive.
      m.underlinePosition = -ft->underline_position * pixelsPerUnit * kTwipsPerPixel;
      // At least one device pixel, 2.4 twips, so that a small font keeps a visible underline.
      m.underlineThickness = std::max(1.0, ft->underline_thickness * pixelsPerUnit) * kTwipsPerPixel;
      cairo_ft_scaled_font_unlock_face(entry.font);
    }
    // Without a usable average width in the font's OS/2 table, the advance of "x" stands in for
    // it.
    if (averagePixels <= 0) {
      cairo_text_extents_t x;
      cairo_scaled_font_text_extents(entry.font, "x", &x);
      averagePixels = x.x_advance;
    }
    m.columnWidth = averagePixels * kTwipsPerPixel;
    return scaled.emplace(key, entry).first->second;
  }

  // Glyphs of one line with x in device pixels; the extra last entry holds
  // the end of the line.
  std::vector<cairo_glyph_t> layout(const FontSpec& font, std::string_view text) {
    cairo_scaled_font_t* sf = scaledFont(font).font;
    const std::string valid = utf8::encode(utf8::decode(text));  // malformed bytes print as U+FFFD
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    std::vector<cairo_glyph_t> out;
    if (cairo_scaled_font_text_to_glyphs(sf, 0, 0, valid.data(), static_cast<int>(valid.size()), &glyphs, &count,
                                         nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
      throw RuntimeError(print_err::kPrinterError, "Printer error: cannot lay out text");
    out.assign(glyphs, glyphs + count);
    cairo_text_extents_t extents{};
    if (count > 0) cairo_scaled_font_glyph_extents(sf, glyphs, count, &extents);
    cairo_glyph_free(glyphs);
    // Only x matters in this entry. An empty line has just this one, at 0, so callers can use
    // back() without a check.
    out.push_back({0, extents.x_advance, 0});
    return out;
  }
};

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {}
FontLibrary::~FontLibrary() = default;

const FontMetrics& FontLibrary::metrics(const FontSpec& font) { return impl_->scaledFont(font).metrics; }

double FontLibrary::textWidth(const FontSpec& font, std::string_view text) {
  double widest = 0;
  // Each line is laid out from x 0, so the x of its last entry is its width.
  for (std::string_view line : textLines(text))
    widest = std::max(widest, impl_->layout(font, line).back().x * kTwipsPerPixel);
  return widest;
}

double FontLibrary::textHeight(const FontSpec& font, std::string_view text) {
  return static_cast<double>(textLines(text).size()) * metrics(font).lineHeight;
}

std::vector<double> FontLibrary::advances(const FontSpec& font, std::string_view text) {
  const auto glyphs = impl_->layout(font, text);
  std::vector<double> out;
  // The end entry gives the last glyph its advance: x values 0, 50 and 100 stand for two glyphs of
  // 120 twips each.
  for (std::size_t i = 0; i + 1 < glyphs.size(); ++i) out.push_back((glyphs[i + 1].x - glyphs[i].x) * kTwipsPerPixel);
  return out;
}

std::string FontLibrary::family(const FontSpec& font) { return impl_->face(font).family; }

// The library keeps its reference; a caller that needs the face for longer than the library lives
// must take its own.
cairo_font_face_t* FontLibraryAccess::face(FontLibrary& fonts, const FontSpec& font) {
  return fonts.impl_->face(font).cairo;
}

std::vector<cairo_glyph_t> FontLibraryAccess::glyphs(FontLibrary& fonts, const FontSpec& font, std::string_view text) {
  auto glyphs = fonts.impl_->layout(font, text);
  // Drops the end entry, which is a position and not a glyph to draw.
  glyphs.pop_back();
  for (auto& glyph : glyphs) glyph.x *= kTwipsPerPixel;
  return glyphs;
}

}  // namespace kelvaro
