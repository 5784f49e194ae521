// Loading pictures: JPEG through libjpeg (kept as JPEG data so a PDF embeds
// it unchanged), PNG through cairo, uncompressed BMP read here.
#include "platform/print/picture.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/print/picture_cairo.h"
#include "platform/print/print_errors.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

// Holds one reference to the surface and gives it up in the destructor. Copies of a Picture share
// one Data, so the image lives until the last copy is gone.
struct Picture::Data {
  std::filesystem::path file;
  cairo_surface_t* surface = nullptr;
  ~Data() {
    if (surface) cairo_surface_destroy(surface);
  }
};

// The surface is borrowed: the caller must not destroy it and must keep a Picture that shares it
// while using it.
cairo_surface_t* PictureAccess::surface(const Picture& picture) { return picture.data_->surface; }

namespace {

[[noreturn]] void invalid(const std::filesystem::path& file) {
  throw RuntimeError(print_err::kInvalidPicture, "Invalid picture: " + file.string());
}

// manager must stay the first member, because jpegFail turns libjpeg's pointer to it back into a
// pointer to the whole struct.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// Replaces libjpeg's default handler, which ends the process. An error handler must not return to
// the decoder, so this one jumps back into decodeJpeg.
void jpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

// Returns a surface the caller owns, or nullptr when libjpeg reports a fatal error.
cairo_surface_t* decodeJpeg(const std::vector<unsigned char>& bytes) {
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  // Set after jpeg_std_error, which fills in all the handlers and would overwrite it.
  error.manager.error_exit = jpegFail;
  // Only plain C objects live between setjmp and the decoder's longjmp.
  cairo_surface_t* volatile surface = nullptr;
  // The direct call yields 0 and decoding goes on; a jump from jpegFail arrives here again with 1.
  // surface is volatile so that a value assigned after setjmp can still be read and released here.
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    if (surface) cairo_surface_destroy(surface);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), bytes.size());
  jpeg_read_header(&info, TRUE);
  // Has to stand between reading the header, which picks a default, and starting the decoder. With
  // it, grayscale files also deliver the three bytes a pixel that the loop below expects.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, info.output_width, info.output_height);
  unsigned char* pixels = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // The row buffer comes from the decoder's image pool and is released with it, on the error path
  // too, so it needs no free of its own.
  JSAMPARRAY row =
      (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 3, 1);
  while (info.output_scanline < info.output_height) {
    // Taken before the read, because jpeg_read_scanlines advances output_scanline.
    const auto y = info.output_scanline;
    jpeg_read_scanlines(&info, row, 1);
    auto* out = reinterpret_cast<std::uint32_t*>(pixels + y * stride);
    // An RGB24 pixel is one 32-bit number with red in bits 16 to 23: the bytes 255, 128, 0 become
    // 0xFF8000.
    for (JDIMENSION x = 0; x < info.output_width; ++x)
      out[x] = (std::uint32_t{row[0][3 * x]} << 16) | (std::uint32_t{row[0][3 * x + 1]} << 8) | row[0][3 * x + 2];
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  cairo_surface_t* done = surface;
  // Cairo must be told that the pixels were written directly, past its own drawing calls.
  cairo_surface_mark_dirty(done);
  // Let the PDF carry the original JPEG data.
  auto* copy = static_cast<unsigned char*>(std::malloc(bytes.size()));
  // The surface outlives the caller's byte vector, so it gets a copy of its own. It comes from
  // malloc because cairo releases it through std::free.
  std::memcpy(copy, bytes.data(), bytes.size());
  cairo_surface_set_mime_data(done, CAIRO_MIME_TYPE_JPEG, copy, bytes.size(), std::free, copy);
  return done;
}

// Read position in a byte vector it does not own; it is needed only while decodePng runs.
struct PngSource {
  const std::vector<unsigned char>* bytes;
  std::size_t offset = 0;
};

cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
  auto* source = static_cast<PngSource*>(closure);
  // Cairo wants exactly length bytes or an error, so a truncated file fails here instead of being
  // partly read.
  if (source->offset + length > source->bytes->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, source->bytes->data() + source->offset, length);
  source->offset += length;
  return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* decodePng(const std::vector<unsigned char>& bytes) {
  PngSource source{&bytes};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readPng, &source);
  // Cairo reports failure through the surface's status, not a null pointer, so the error surface
  // is destroyed and turned into nullptr.
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) return surface;
  cairo_surface_destroy(surface);
  return nullptr;
}

// Reads size bytes, lowest first, by walking down from the highest: 0x36 0x04 gives 0x0436, which
// is 1078. It checks no bounds; the caller must know the bytes exist.
std::uint32_t little(const std::vector<unsigned char>& b, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | b[at + i];
  return value;
}

// Uncompressed BMP of 1, 4, 8, 24 or 32 bits a pixel.
cairo_surface_t* decodeBmp(const std::vector<unsigned char>& b) {
  // The 14-byte file header plus the 40-byte info header; all the fixed fields read below lie
  // within them.
  if (b.size() < 54) return nullptr;
  const std::uint32_t dataOffset = little(b, 10, 4);
  const std::uint32_t headerSize = little(b, 14, 4);
  const auto width = static_cast<std::int32_t>(little(b, 18, 4));
  const auto rawHeight = static_cast<std::int32_t>(little(b, 22, 4));
  const std::uint32_t bits = little(b, 28, 2);
  const std::uint32_t compression = little(b, 30, 4);
  const bool bitfields32 = compression == 3 && bits == 32;
  // A negative height is valid and means the rows are stored top down. The limits also keep the
  // negation and the size products below in range.
  if (width <= 0 || rawHeight == 0 || width > 30000 || rawHeight > 30000 || rawHeight < -30000) return nullptr;
  if ((compression != 0 && !bitfields32) || (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32))
    return nullptr;
  const int height = rawHeight < 0 ? -rawHeight : rawHeight;
  // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, which round up to 3
  // units or 12 bytes.
  const std::size_t rowBytes = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  // Covers all rows at once, so the pixel loop reads row data without further checks. The palette
  // is not covered and is checked at each lookup.
  if (dataOffset + rowBytes * height > b.size()) return nullptr;
  const std::size_t paletteAt = 14 + headerSize;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  unsigned char* pixels = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    // Rows usually run bottom up, so the top line of the image, y = 0, is read from the last row
    // of the file.
    const std::size_t row = dataOffset + rowBytes * (rawHeight < 0 ? y : height - 1 - y);
    auto* out = reinterpret_cast<std::uint32_t*>(pixels + y * stride);
    for (int x = 0; x < width; ++x) {
      std::size_t bgr;  // where the pixel's blue, green, red bytes are
      if (bits >= 24) {
        bgr = row + x * (bits / 8);
      } else {
        const std::size_t bit = static_cast<std::size_t>(x) * bits;
        const unsigned byte = b[row + bit / 8];
        // The leftmost pixel sits in the highest bits. At 4 bits a pixel, x = 0 shifts by 4 and
        // takes the upper half of the byte, x = 1 shifts by 0 and takes the lower half.
        const unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        bgr = paletteAt + index * 4;
        // An index can point past the end of the file; the half-filled surface is released before
        // giving up.
        if (bgr + 3 > b.size()) {
          cairo_surface_destroy(surface);
          return nullptr;
        }
      }
      out[x] = (std::uint32_t{b[bgr + 2]} << 16) | (std::uint32_t{b[bgr + 1]} << 8) | b[bgr];
    }
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace

Picture Picture::load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RuntimeError(err::kFileNotFound, "File not found: " + file.string());
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  cairo_surface_t* surface = nullptr;
  // The format is chosen by the first bytes, so the file's extension plays no part.
  if (bytes.size() > 3 && bytes[0] == 0xFF && bytes[1] == 0xD8)
    surface = decodeJpeg(bytes);
  else if (bytes.size() > 8 && std::memcmp(bytes.data(), "\x89PNG", 4) == 0)
    surface = decodePng(bytes);
  else if (bytes.size() > 2 && bytes[0] == 'B' && bytes[1] == 'M')
    surface = decodeBmp(bytes);
  // Reached with nullptr both for an unknown signature and for a decoder that failed, so both
  // raise the same error.
  if (!surface) invalid(file);
  auto data = std::make_shared<Data>();
  data->file = file;
  data->surface = surface;
  return Picture(std::move(data));
}

const std::filesystem::path& Picture::file() const { return data_->file; }
int Picture::widthPixels() const { return cairo_image_surface_get_width(data_->surface); }
int Picture::heightPixels() const { return cairo_image_surface_get_height(data_->surface); }

}  // namespace kelvaro
