// PDF output through a cairo PDF surface. Text is drawn glyph by glyph at the
// positions the printer measured, so the PDF matches the captured layout.
#include "platform/print/pdf_renderer.h"

#include <cairo-pdf.h>

#include <fstream>

#include "platform/print/font_library.h"
#include "platform/print/font_library_cairo.h"
#include "platform/print/picture_cairo.h"
#include "platform/print/print_errors.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace {

// Write callback for the cairo stream surface. The closure is the result string in pdfBytes, which
// must outlive the surface because cairo may still write while finishing it.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Visitor for std::visit with one overload for each alternative of PageItem; a new kind of item
// does not compile until it has an overload here. Coordinates are twips from the corner of the
// printable area, because pdfBytes has already scaled and moved the context.
struct PageDrawer {
  cairo_t* cr;
  FontLibrary& fonts;

  void operator()(const TextRun& run) {
    const FontMetrics& metrics = fonts.metrics(run.font);
    std::vector<cairo_glyph_t> glyphs = FontLibraryAccess::glyphs(fonts, run.font, run.text);
    // Cairo places glyphs by their baseline, while run.y is the top of the line, so the ascent is
    // added.
    const double baseline = run.y + metrics.ascent;
    for (auto& glyph : glyphs) {
      // The glyphs arrive with offsets from the start of the text; this moves them to the run's
      // place on the page.
      glyph.x += run.x;
      glyph.y = baseline;
    }
    cairo_set_font_face(cr, FontLibraryAccess::face(fonts, run.font));
    // User units are twips, so a 10 point font is set as 200 units, which the page scale of 1/20
    // brings back to 10 points.
    cairo_set_font_size(cr, run.font.size * kTwipsPerPoint);
    cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
    if (run.font.underline) {
      const double width = fonts.textWidth(run.font, run.text);
      cairo_rectangle(cr, run.x, baseline + metrics.underlinePosition, width, metrics.underlineThickness);
      cairo_fill(cr);
    }
  }

  void operator()(const PrintedPicture& box) {
    cairo_surface_t* image = PictureAccess::surface(box.picture);
    const int width = box.picture.widthPixels();
    const int height = box.picture.heightPixels();
    // A zero scale cannot be inverted and would put the context into an error state, so empty
    // boxes are skipped before the transform is touched.
    if (width <= 0 || height <= 0 || box.width == 0 || box.height == 0) return;
    // Save and restore keep the picture's shift, scale and source from reaching the items drawn
    // after it.
    cairo_save(cr);
    cairo_translate(cr, box.x, box.y);
    // Maps image pixels to twips: 300 pixels across a box 1440 twips wide gives 4.8 twips a pixel.
    // The two axes scale independently.
    cairo_scale(cr, box.width / width, box.height / height);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
  }

  void operator()(const Rule& rule) {
    cairo_set_line_width(cr, rule.width);
    cairo_move_to(cr, rule.x1, rule.y1);
    cairo_line_to(cr, rule.x2, rule.y2);
    cairo_stroke(cr);
  }
};

}  // namespace

std::string pdfBytes(const PrintJob& job) {
  std::string out;
  // The surface needs a size at creation, even for a job with no pages; the loop below sets the
  // size again for each page.
  const PageGeometry first = job.pages.empty() ? PageGeometry{} : job.pages.front().geometry;
  // PDF surfaces are measured in points: a Letter width of 12240 twips becomes 612.
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(appendBytes, &out, first.paperWidth / kTwipsPerPoint,
                                                                 first.paperHeight / kTwipsPerPoint);
  if (!job.documentName.empty())
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, job.documentName.c_str());
  // Repeats the whole page sequence, so two copies of three pages come out as 1 2 3 1 2 3.
  for (int copy = 0; copy < job.copies; ++copy) {
    for (const PrintedPage& page : job.pages) {
      const PageGeometry& g = page.geometry;
      // Must come before any drawing on the page, since the size applies to the page about to be
      // drawn.
      cairo_pdf_surface_set_size(surface, g.paperWidth / kTwipsPerPoint, g.paperHeight / kTwipsPerPoint);
      cairo_t* cr = cairo_create(surface);
      cairo_scale(cr, 1.0 / kTwipsPerPoint, 1.0 / kTwipsPerPoint);  // user units are twips
      cairo_translate(cr, g.marginLeft, g.marginTop);
      cairo_rectangle(cr, 0, 0, g.printableWidth, g.printableHeight);
      cairo_clip(cr);
      cairo_set_source_rgb(cr, 0, 0, 0);
      PageDrawer drawer{cr, *job.fonts};
      for (const PageItem& item : page.items) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        std::visit(drawer, item);
      }
      cairo_show_page(cr);
      cairo_destroy(cr);
    }
  }
  // Finishing writes the remaining PDF data through appendBytes, so the status and the string are
  // complete only after this call. The status is read before the surface is destroyed.
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS)
    throw RuntimeError(print_err::kPrinterError, std::string("Printer error: ") + cairo_status_to_string(status));
  return out;
}

void writePdf(const PrintJob& job, const std::filesystem::path& file) {
  // Rendered before the file is opened, so a rendering error does not truncate an existing file.
  const std::string bytes = pdfBytes(job);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer. The stream keeps any earlier failure, so the single test below
  // covers opening, writing and closing.
  out.close();
  if (!out) throw RuntimeError(print_err::kPathFileAccessError, "Path/File access error: " + file.string());
}

}  // namespace kelvaro
