// Exchange and backup files as text.
#include "core/text_files.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <unordered_set>
#include <utility>

#include "core/database/program_files.h"
#include "core/database/shop_files.h"
#include "core/field_limits.h"
#include "platform/app/app.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "platform/value/utf8.h"

namespace kelvaro {
namespace {

// Raises 75 for a path that is no regular file, before anything opens it.
void RefuseIrregularFile(const std::filesystem::path& file) {
  // A path that names nothing gives an empty text here and passes, so a missing file is reported
  // by the failed open that follows, as 53 and not as 75.
  if (const std::string what = NotARegularFileText(file); !what.empty())
    throw RuntimeError(75, "Path/File access error", file.string() + " " + what);
}

// SkippedRecords::add keeps this many reasons and SkippedText lists this many. The two must agree,
// or the "... and N more" line would count wrongly.
constexpr std::size_t kProblemsShown = 20;
constexpr std::string_view kCrLf = "\r\n";

// The length of the valid UTF-8 sequence at s[i], 0 when there is none.
std::size_t utf8Length(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  if (b < 0x80) return 1;
  std::size_t n;
  char32_t cp;
  // The lead byte gives the sequence's length and its first payload bits. A continuation byte
  // standing alone (0x80 to 0xBF) or a byte from 0xF8 up matches no pattern and gives 0.
  if ((b & 0xE0) == 0xC0) n = 2, cp = b & 0x1F;
  else if ((b & 0xF0) == 0xE0) n = 3, cp = b & 0x0F;
  else if ((b & 0xF8) == 0xF0) n = 4, cp = b & 0x07;
  else return 0;
  // A sequence cut by the end of `s` counts as invalid and its bytes would be read as
  // Windows-1252, so a caller working in blocks must not cut inside a character.
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Indexed by n: the smallest code point that needs n bytes. C1 81 carries 0x41, which is below
  // 0x80 and fits one byte, so the pair is refused as overlong; surrogates and values past
  // 0x10FFFF are refused too.
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < smallest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

// Windows-1252's characters for the bytes 0x80 to 0x9F; its five unassigned
// bytes (0 here) are read as their own code and have no character to write.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t cp1252Char(unsigned char b) {
  if (b < 0x80 || b >= 0xA0) return b;
  const char32_t c = kCp1252High[b - 0x80];
  return c == 0 ? b : c;
}

// The inverse of cp1252Char, except for the unassigned bytes: 0x81 reads as U+0081, but U+0081
// gives no byte here, so a text holding it is written in UTF-8.
std::optional<char> cp1252Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == c && c != 0) return static_cast<char>(0x80 + i);
  return std::nullopt;
}

// UTF-16 code units from two bytes each, in the byte order given, appended
// to `out` as UTF-8 (an unpaired surrogate as U+FFFD); returns how many
// bytes were used: an odd last byte or a high surrogate at the end waits for
// more.
std::size_t appendUtf16(std::string_view bytes, bool bigEndian, bool atEnd, std::string& out) {
  // Reads bytes i and i + 1 unchecked; each use below tests first that both exist.
  const auto unit = [&](std::size_t i) -> char32_t {
    const auto b0 = static_cast<unsigned char>(bytes[i]), b1 = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (char32_t{b0} << 8) | b1 : (char32_t{b1} << 8) | b0;
  };
  std::size_t i = 0;
  while (i + 1 < bytes.size()) {
    const char32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 3 >= bytes.size() && !atEnd) break;
      // At the end of the input a missing second half becomes 0, which fails the range test below.
      // The high surrogate alone is then replaced and only its own two bytes are used, so whatever
      // follows is read as a unit of its own.
      const char32_t low = i + 3 < bytes.size() ? unit(i + 2) : 0;
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // For D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        out += utf8::encode(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        i += 4;
        continue;
      }
      out += utf8::encode(char32_t{0xFFFD});
    } else {
      out += utf8::encode(u >= 0xDC00 && u <= 0xDFFF ? char32_t{0xFFFD} : u);
    }
    i += 2;
  }
  // With atEnd set nothing is left waiting: a single last byte becomes one U+FFFD and the whole
  // input counts as used.
  if (atEnd && i < bytes.size()) {
    out += utf8::encode(char32_t{0xFFFD});
    i = bytes.size();
  }
  return i;
}

enum class Bom { None, Utf8, Utf16Le, Utf16Be };

Bom bomOf(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return Bom::Utf8;
  if (bytes.starts_with("\xFF\xFE")) return Bom::Utf16Le;
  if (bytes.starts_with("\xFE\xFF")) return Bom::Utf16Be;
  return Bom::None;
}

std::size_t bomLength(Bom bom) { return bom == Bom::Utf8 ? 3 : bom == Bom::None ? 0 : 2; }

// Bytes without a byte-order mark: UTF-8 kept, other bytes as Windows-1252;
// appended to `out`.
void appendDecoded(std::string_view bytes, std::string& out) {
  out.reserve(out.size() + bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t ascii = i;
    while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
    if (ascii > i) {  // a run of plain ASCII at once
      out.append(bytes.substr(i, ascii - i));
      i = ascii;
      continue;
    }
    // Validity is decided character by character, so one text may mix both encodings. In E9
    // followed by "s", E9 announces three bytes but "s" continues nothing, so E9 alone is read as
    // U+00E9 and the scan goes on at "s".
    if (const std::size_t n = utf8Length(bytes, i)) {
      out.append(bytes.substr(i, n));
      i += n;
      continue;
    }
    out += utf8::encode(cp1252Char(static_cast<unsigned char>(bytes[i++])));
  }
}

std::string decodeBytes(std::string_view bytes) {
  std::string out;
  appendDecoded(bytes, out);
  return out;
}

}  // namespace

std::string DecodeTextFile(std::string_view bytes) {
  const Bom bom = bomOf(bytes);
  bytes.remove_prefix(bomLength(bom));
  if (bom != Bom::Utf16Le && bom != Bom::Utf16Be) return decodeBytes(bytes);
  std::string out;
  out.reserve(bytes.size());
  // The count returned can be dropped, because with atEnd true every byte is used.
  appendUtf16(bytes, bom == Bom::Utf16Be, true, out);
  return out;
}

bool IsBinaryText(std::string_view text) {
  return text.substr(0, kTextProbe).find('\0') != std::string_view::npos;
}

namespace {

// In UTF-16 without a mark most characters of a Latin text have a NUL
// byte on the same side of each pair, and the other side almost never.
TextFault faultOfNuls(const std::size_t (&nuls)[2], std::size_t size) {
  if (nuls[0] + nuls[1] == 0) return TextFault::None;
  const std::size_t pairs = size / 2;
  const std::size_t many = std::max(nuls[0], nuls[1]), few = std::min(nuls[0], nuls[1]);
  // For 8,000 bytes (4,000 pairs), one side needs at least 2,000 NULs and the other at most a
  // twentieth of that side's. Plain Latin text has 4,000 and 0 and is UTF-16; one stray NUL is
  // Binary. The test for pairs > 0 makes a lone NUL byte Binary as well.
  return pairs > 0 && 2 * many >= pairs && 20 * few <= many ? TextFault::Utf16WithoutMark : TextFault::Binary;
}

// The NULs of bytes that stand `from` bytes after the text's start, by the
// side of their pair.
void countNuls(std::string_view bytes, std::size_t from, std::size_t (&nuls)[2]) {
  // Adding `from` keeps the sides the same across blocks: when a block starts at an odd offset,
  // its first byte is the second half of a pair.
  for (std::size_t i = bytes.find('\0'); i != std::string_view::npos; i = bytes.find('\0', i + 1))
    ++nuls[(from + i) % 2];
}

// An input stream over bytes held elsewhere, read in place.
class BytesInBuffer : public std::streambuf {
 public:
  explicit BytesInBuffer(std::string_view bytes) {
    char* start = const_cast<char*>(bytes.data());  // only read: the get area is never written
    // The whole view is the get area and nothing refills it, so reading past its last byte is the
    // end of the file. The bytes must outlive the stream.
    setg(start, start, start + bytes.size());
  }
};

class BytesInStream : public std::istream {
 public:
  // The istream base is built before buffer_ exists, so it starts with no buffer and therefore in
  // a bad state. rdbuf() then attaches the finished buffer and clears that state; without the call
  // every read would fail.
  explicit BytesInStream(std::string_view bytes) : std::istream(nullptr), buffer_(bytes) { rdbuf(&buffer_); }

 private:
  BytesInBuffer buffer_;
};

}  // namespace

TextFault FindTextFault(std::string_view bytes, std::size_t probe) {
  const Bom bom = bomOf(bytes);
  if (bom == Bom::Utf16Le || bom == Bom::Utf16Be) {
    // The mark's two bytes and `probe` units of two bytes each, 16,002 bytes for a probe of 8,000.
    // Decoding first matters: the zero halves of Latin letters vanish, so a NUL that remains is a
    // real U+0000.
    const std::string text = DecodeTextFile(bytes.substr(0, 2 + 2 * probe));
    const bool nul = std::string_view(text).substr(0, probe).find('\0') != std::string_view::npos;
    return nul ? TextFault::Binary : TextFault::None;
  }
  // The mark goes before the NULs are counted, so that even and odd places are those of the text
  // itself; the reader's whole-file count starts at the same place.
  bytes.remove_prefix(bomLength(bom));
  bytes = bytes.substr(0, probe);
  std::size_t nuls[2] = {0, 0};
  countNuls(bytes, 0, nuls);
  return faultOfNuls(nuls, bytes.size());
}

std::string_view TextFaultText(TextFault fault) {
  switch (fault) {
    case TextFault::None:
      break;
    case TextFault::Binary:
      return "is not a text file";
    case TextFault::Utf16WithoutMark:
      return "is UTF-16 text without its byte-order mark";
  }
  return "is a text file";
}

bool IsBinaryFile(std::string_view bytes) { return FindTextFault(bytes) != TextFault::None; }

bool HoldsNonTextCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (NonTextCharacterAt(text, i) > 0) return true;
  return false;
}

TextFileReader::TextFileReader(const std::filesystem::path& file, TextCheck check, std::size_t block)
    : check_(check), block_(block) {
  RefuseIrregularFile(file);
  // Opened as binary so that line ends reach the reader untouched on platforms that translate them
  // in text mode; lineEnd() depends on it.
  auto in = std::make_unique<std::ifstream>(file, std::ios::binary);
  if (!*in) throw RuntimeError(53, "File not found", file.string());
  in_ = std::move(in);
  start();
}

TextFileReader::TextFileReader(std::unique_ptr<std::istream> in, TextCheck check, std::size_t block)
    : in_(std::move(in)), check_(check), block_(block) {
  // The first blocks are read during construction, so a read error (57) can already come from
  // here, and binary() is settled before the first line is asked for.
  start();
}

TextFileReader TextFileReader::fromBytes(std::string bytes, TextCheck check, std::size_t block) {
  return TextFileReader(std::make_unique<std::istringstream>(std::move(bytes)), check, block);
}

TextFileReader TextFileReader::overBytes(std::string_view bytes, TextCheck check, std::size_t block) {
  return TextFileReader(std::make_unique<BytesInStream>(bytes), check, block);
}

// Moving member by member keeps a reader working: the stream stays at its heap address behind in_,
// and lineEnd_ and lineEndBefore_ view string literals, not buffer_.
TextFileReader::TextFileReader(TextFileReader&&) noexcept = default;
TextFileReader& TextFileReader::operator=(TextFileReader&&) noexcept = default;
TextFileReader::~TextFileReader() = default;

// The byte-order mark chooses the decoding; the first block tells binary data.
void TextFileReader::start() {
  // Reads enough for the probe of a UTF-16 file, which takes two bytes a unit. One block of the
  // default size is enough, smaller blocks take several rounds, and a short file ends the loop
  // when fill() gives false.
  while (buffer_.size() < 2 + 2 * kTextProbe && fill()) {
  }
  binary_ = FindTextFault(buffer_) != TextFault::None;
  if (encoding_ == Encoding::Bytes) {
    const Bom bom = bomOf(buffer_);
    if (bom == Bom::Utf16Le || bom == Bom::Utf16Be) {
      encoding_ = bom == Bom::Utf16Le ? Encoding::Utf16Le : Encoding::Utf16Be;
      // Up to here fill() has gathered raw bytes. They move to pending_ and buffer_ is refilled
      // with decoded text, so that from now on at_ and the line scan work on UTF-8.
      pending_ = buffer_.substr(2);
      buffer_.clear();
      pending_.erase(0, appendUtf16(pending_, encoding_ == Encoding::Utf16Be, ended_, buffer_));
      count(buffer_, {});
    } else {
      // The UTF-8 mark stays in buffer_ and is stepped over; the next fill() drops it with the
      // rest of what was read.
      at_ = bomLength(bom);
      count({}, std::string_view(buffer_).substr(at_));
    }
  }
  // Until now fill() counted no NULs, because the encoding and the mark's length were not known
  // and the first blocks are counted once above. From here on it counts each block itself.
  started_ = true;
}

void TextFileReader::count(std::string_view decoded, std::string_view raw) {
  if (check_ != TextCheck::Whole) return;
  // UTF-16 text arrives as `decoded`, where any NUL is a fault at once. Other files arrive as
  // `raw`, where the side of each NUL must be kept to tell the two faults apart.
  if (decoded.find('\0') != std::string_view::npos) decodedNul_ = true;
  countNuls(raw, counted_, nuls_);
  counted_ += raw.size();
}

bool TextFileReader::fill() {
  if (ended_) return false;
  // A block at a time: a file of any size takes a few of them in memory.
  std::string block(block_, '\0');
  in_->read(block.data(), static_cast<std::streamsize>(block.size()));
  // Reaching the end of the file in the middle of a block sets eof and fail but not bad, so a
  // short last block passes and only a real read error raises 57.
  if (in_->bad()) throw RuntimeError(57, "Device I/O error");
  block.resize(static_cast<std::size_t>(in_->gcount()));
  // An empty block also counts as the end, so that the loops calling fill() stop even when a
  // stream gives nothing without reporting eof.
  ended_ = in_->eof() || block.empty();
  // Dropping the used part keeps the buffer near one block in size, but it shifts every offset a
  // caller holds into buffer_; a caller must work out its offsets again after fill().
  if (at_ > 0) {  // what was read already goes
    buffer_.erase(0, at_);
    at_ = 0;
  }
  if (encoding_ == Encoding::Bytes) {
    buffer_ += block;
    if (started_) count({}, block);
  } else {
    const std::size_t from = buffer_.size();
    pending_ += block;
    // The bytes left over from the last block stand in front of the new ones, so a cut pair is
    // joined. ended_ was set above, so after the last block nothing keeps waiting.
    pending_.erase(0, appendUtf16(pending_, encoding_ == Encoding::Utf16Be, ended_, buffer_));
    count(std::string_view(buffer_).substr(from), {});
  }
  return !block.empty() || !buffer_.empty();
}

void TextFileReader::refuseFault() {
  if (check_ != TextCheck::Whole) return;
  // Behind a UTF-16 mark a NUL can only mean Binary, so the rest of the file need not be read.
  if (decodedNul_) throw TextFaultError(TextFault::Binary);
  if (nuls_[0] + nuls_[1] == 0) return;
  // Which fault it is depends on the NULs of the whole file: the rest is
  // counted a block at a time, nothing of it kept.
  std::string block(block_, '\0');
  while (!ended_) {
    in_->read(block.data(), static_cast<std::streamsize>(block.size()));
    if (in_->bad()) throw RuntimeError(57, "Device I/O error");
    const auto got = static_cast<std::size_t>(in_->gcount());
    ended_ = in_->eof() || got == 0;
    count({}, std::string_view(block).substr(0, got));
  }
  // The counts stay as they are and ended_ is now true, so a further call raises the same fault
  // again without reading.
  throw TextFaultError(faultOfNuls(nuls_, counted_));
}

bool TextFileReader::next(std::string& line) {
  // Checked before a line is given out, so no line comes from a buffer in which a NUL has already
  // been counted.
  refuseFault();
  std::size_t end = at_;
  for (;;) {
    while (end < buffer_.size() && buffer_[end] != '\r' && buffer_[end] != '\n') ++end;
    // A CR as the last character read may be the first half of a CR LF.
    const bool found = end < buffer_.size() && !(buffer_[end] == '\r' && end + 1 == buffer_.size());
    // A CR that is the last character of the whole file leaves `found` false, but ended_ stops the
    // loop and the code below still takes the CR as the line's end.
    if (found || ended_) break;
    // With at_ 100 and end 130, 30 characters are already scanned. fill() moves the line to the
    // front, at_ becomes 0 and the scan resumes at 30, so a line spanning many blocks is not
    // scanned again from its start.
    const std::size_t scanned = end - at_;  // the block read drops what was taken before at_
    fill();
    refuseFault();
    end = at_ + scanned;
  }
  // Text that ends with a line end gives no extra empty line: "a\r\n" is one line, then false. An
  // empty file gives none.
  if (at_ >= buffer_.size()) return false;
  const std::string_view raw = std::string_view(buffer_).substr(at_, end - at_);
  line.clear();  // its room kept for the line
  if (encoding_ == Encoding::Bytes)
    appendDecoded(raw, line);
  else
    line.append(raw);
  if (!heldText_ && line.find_first_not_of(" \t") != std::string::npos) heldText_ = true;
  at_ = end;
  lineEnded_ = at_ < buffer_.size();
  lineEndBefore_ = lineEnd_;
  lineEnd_ = {};
  if (lineEnded_) {
    const bool crLf = buffer_[at_] == '\r' && at_ + 1 < buffer_.size() && buffer_[at_ + 1] == '\n';
    lineEnd_ = crLf ? "\r\n" : buffer_[at_] == '\r' ? "\r" : "\n";
    at_ += lineEnd_.size();
  }
  ++lineNumber_;
  return true;
}

bool TextFileReader::nextText(std::string& text) {
  refuseFault();
  for (;;) {
    while (!ended_ && buffer_.size() - at_ < block_) {
      fill();
      refuseFault();
    }
    // Raw bytes are cut after a byte below 0x80, which no character's bytes
    // run across and whose decoding waits on nothing after it; decoded
    // UTF-16 holds whole characters only.
    std::size_t end = buffer_.size();
    // If the buffer ends in "caf" and C3, the part stops after "f", and C3 waits for the A9 of the
    // next block.
    if (!ended_ && encoding_ == Encoding::Bytes)
      while (end > at_ && static_cast<unsigned char>(buffer_[end - 1]) >= 0x80) --end;
    if (end == at_ && !ended_) {  // no such byte yet: read on
      fill();
      refuseFault();
      continue;
    }
    if (at_ >= buffer_.size()) return false;
    const std::string_view raw = std::string_view(buffer_).substr(at_, end - at_);
    text = encoding_ == Encoding::Bytes ? decodeBytes(raw) : std::string(raw);
    at_ = end;
    if (!heldText_ && text.find_first_not_of(" \t\r\n") != std::string::npos) heldText_ = true;
    // The cut may fall between a CR and its LF, so the next part can begin with the LF. Line
    // numbers and lineEnd() are left to next() and do not change here.
    lineEnded_ = text.ends_with('\r') || text.ends_with('\n');
    return true;
  }
}

namespace {
// The list SkippedRecordsText gives of `count` records passed over, the
// first of them `shown`.
std::string SkippedText(const std::vector<std::string>& shown, std::int64_t count, std::string_view closing) {
  std::string text;
  // `shown` may be a complete list or one already cut short, so the limit is applied here too. For
  // 23 records, 20 lines are followed by "... and 3 more".
  for (std::size_t i = 0; i < shown.size() && i < kProblemsShown; ++i) text += shown[i] + "\r\n";
  if (count > static_cast<std::int64_t>(kProblemsShown))
    text += "... and " + std::to_string(count - static_cast<std::int64_t>(kProblemsShown)) + " more\r\n";
  return text + std::string(closing);
}
}  // namespace

std::string ImportedCountText(std::int64_t stored, std::string_view record) {
  // `record` is the singular word and gets a plain "s" for every count but 1, so 0 reads "0 plates
  // imported."
  return std::to_string(stored) + " " + std::string(record) + (stored == 1 ? "" : "s") + " imported.";
}

std::string ImportedCountText(std::int64_t stored, std::string_view record, const std::vector<std::string>& problems,
                              std::string_view closing) {
  if (problems.empty()) return ImportedCountText(stored, record);
  return ImportedCountText(stored, record) + "\r\n" + SkippedRecordsText(problems, closing);
}

std::string ImportedCountText(std::int64_t stored, std::string_view record, const SkippedRecords& skipped,
                              std::string_view closing) {
  if (skipped.empty()) return ImportedCountText(stored, record);
  return ImportedCountText(stored, record) + "\r\n" + SkippedRecordsText(skipped, closing);
}

std::string EncodeWindows1252OrUtf8(std::string_view utf8Text) {
  std::string out;
  out.reserve(utf8Text.size());
  for (std::size_t i = 0; i < utf8Text.size();) {
    const auto b = static_cast<unsigned char>(utf8Text[i]);
    if (b < 0x80) {
      out += utf8Text[i++];
      continue;
    }
    // Gathers a character's continuation bytes: E2 82 AC decodes to U+20AC, which is byte 0x80 in
    // Windows-1252.
    std::size_t n = 1;
    while (i + n < utf8Text.size() && (static_cast<unsigned char>(utf8Text[i + n]) & 0xC0) == 0x80) ++n;
    const std::u32string c = utf8::decode(utf8Text.substr(i, n));
    const auto byte = c.size() == 1 ? cp1252Byte(c[0]) : std::nullopt;
    // One character without a byte discards everything encoded so far, since a file has a single
    // encoding. The mark in front is how PutRecordParts learns of it.
    if (!byte) return "\xEF\xBB\xBF" + std::string(utf8Text);
    out += *byte;
    i += n;
  }
  return out;
}

std::int64_t PutRecordParts(const std::vector<std::int64_t>& ids, bool windows1252,
                            const std::function<bool(std::int64_t id, std::string& record)>& recordOf,
                            const std::function<void(std::string_view)>& put, const std::function<void()>& startOver) {
  constexpr std::size_t kPartBytes = 1 << 20;
  bool utf8 = !windows1252;
  std::int64_t records = 0;
  // Runs twice at most, because the second pass has utf8 set and cannot ask for another. recordOf
  // is then called again for ids it has already given, and the count starts over.
  for (bool again = true; again;) {
    again = false;
    records = 0;
    std::string part, record;
    if (utf8 && windows1252) part = "\xEF\xBB\xBF";
    for (const std::int64_t id : ids) {
      record.clear();
      if (!recordOf(id, record)) continue;
      ++records;
      if (utf8) {
        part += record;
      } else {
        const std::string encoded = EncodeWindows1252OrUtf8(record);
        if (encoded.starts_with("\xEF\xBB\xBF")) {
          // Parts may already have gone to `put` in Windows-1252; startOver has to discard them
          // before the UTF-8 pass begins.
          startOver();
          utf8 = again = true;
          break;
        }
        part += encoded;
      }
      // Parts are cut between records, so one can exceed the size by most of a record. The text
      // lives only for the length of the call, so `put` must use or copy it before returning.
      if (part.size() >= kPartBytes) put(std::exchange(part, {}));
    }
    if (!again && !part.empty()) put(part);
  }
  return records;
}

// The lines are views into `text`, which must outlive them.
std::vector<std::string_view> SplitTextLines(std::string_view text, LineEnds ends) {
  std::vector<std::string_view> lines;
  // Settled once for the whole text: "a\nb\r\nc" gives "a\nb" and "c" with CrLfFirst, but "a", "b"
  // and "c" with Any.
  const bool crlfOnly = ends == LineEnds::CrLfFirst && text.find(kCrLf) != std::string_view::npos;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    if (crlfOnly) {
      end = text.find(kCrLf, start);
    } else {  // one pass for either line end (find_first_of would search the set at every byte)
      while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
      if (end == text.size()) end = std::string_view::npos;
    }
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    const bool pair = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    start = end + (pair ? 2 : 1);
  }
  return lines;
}

std::string SkippedRecordsText(const std::vector<std::string>& problems, std::string_view closing) {
  return SkippedText(problems, static_cast<std::int64_t>(problems.size()), closing);
}

void SkippedRecords::add(std::string problem) {
  if (shown_.size() < kProblemsShown) shown_.push_back(std::move(problem));
  ++count_;
}

std::string SkippedRecordsText(const SkippedRecords& skipped, std::string_view closing) {
  return SkippedText(skipped.shown(), skipped.count(), closing);
}

std::string ImportNames::form(const std::string& name, std::int64_t n) const {
  if (n == 0) return name;
  const std::string suffix = n == 1 ? " - New" : " (" + std::to_string(n) + ") - New";
  return WithSuffixWithin(name, suffix, limit_);
}

std::string ImportNames::key(std::string_view name) {
  std::string key(name);
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return key;
}

std::string ImportNames::freeName(const std::string& name, const std::function<bool(const std::string&)>& taken) {
  // Letters compared as the store compares names: ASCII case ignored. A name
  // met before was taken then; its own form is not asked again.
  std::string k = key(name);
  // Only a name not yet remembered can empty the memory; a known one keeps its counter even when
  // the memory is full.
  if (next_.size() >= kept_ && !next_.contains(k)) next_.clear();
  std::int64_t& n = next_.try_emplace(std::move(k), 0).first->second;
  while (taken(form(name, n))) ++n;
  // The number moves past the form given out. With "Soup" in the store, the first "Soup" becomes
  // "Soup - New" and leaves 2 behind, so the next one starts at "Soup (2) - New".
  return form(name, n++);
}

std::vector<std::string> ChooseFreeNames(ImportNames& names, const std::vector<std::string>& bases,
                                         const ForEachNameTakenRead& forEachTaken,
                                         const std::function<bool(const std::string&)>& taken) {
  std::unordered_map<std::string, std::int64_t> later;  // the batch's records of each name so far
  std::unordered_set<std::string> asked, found;         // keys (ImportNames::key)
  std::vector<std::string> askedForms;
  for (const std::string& base : bases) {
    // Predicts one form for each record: two records "Soup" ask about "Soup" and "Soup - New". The
    // guess only saves reads, since freeName below still makes the choice.
    const std::string form = names.nextForm(base, later[ImportNames::key(base)]++);
    const bool ascii = std::none_of(form.begin(), form.end(), [](char c) { return (c & 0x80) != 0; });
    if (ascii && asked.insert(ImportNames::key(form)).second) askedForms.push_back(form);
  }
  bool settled = true;  // every name the read gave was one asked
  if (!askedForms.empty())
    forEachTaken(askedForms, [&](std::string_view name) {
      std::string key = ImportNames::key(name);
      // A name that was not asked for means the store matched by another rule than
      // ImportNames::key, so the read's answers are not relied on and each form goes to `taken`.
      if (!asked.contains(key)) settled = false;
      found.insert(std::move(key));
    });
  std::unordered_set<std::string> given;  // the batch's names handed out
  std::vector<std::string> chosen;
  chosen.reserve(bases.size());
  for (const std::string& base : bases) {
    std::string name = names.freeName(base, [&](const std::string& form) {
      const std::string key = ImportNames::key(form);
      // Tested first, because the read was made before any name of this batch was given out and
      // cannot know of them.
      if (given.contains(key)) return true;
      // With "Soup" in the store and two records "Soup", the read finds "Soup" and not "Soup -
      // New", so the first record gets "Soup - New". The second starts at "Soup (2) - New", which
      // was not asked, and that goes to `taken`.
      if (settled && asked.contains(key)) return found.contains(key);
      return taken(form);
    });
    given.insert(ImportNames::key(name));
    chosen.push_back(std::move(name));
  }
  return chosen;
}

std::string ImportNames::nextForm(const std::string& name, std::int64_t later) const {
  const auto at = next_.find(key(name));
  return form(name, (at == next_.end() ? 0 : at->second) + later);
}

std::string NotARegularFileText(const std::filesystem::path& file) {
  std::error_code ec;
  // Links are followed, so a link to a folder counts as a folder. With the error code given, a
  // failed query does not throw but yields type none, which passes as empty and leaves the error
  // to the open.
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  switch (status.type()) {
    case std::filesystem::file_type::regular:
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::none:
      return {};
    case std::filesystem::file_type::directory: return "is a folder, not a file";
    case std::filesystem::file_type::fifo: return "is a named pipe, not a file";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: return "is a device, not a file";
    default: return "is not a regular file";
  }
}

std::string ReadFileBytes(const std::filesystem::path& file) {
  RefuseIrregularFile(file);
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RuntimeError(53, "File not found", file.string());
  // The extra parentheses around the first iterator are needed; without them the line would
  // declare a function.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw RuntimeError(57, "Device I/O error", file.string());
  return bytes;
}

void WriteFileWhole(const std::filesystem::path& file, std::string_view bytes, FileAccess access) {
  try {
    writeBytesWhole(file, bytes, access);
  } catch (const UnreplaceableTarget&) {
    // Handlers are tried in order, so this one must stand before the RuntimeError one to let the
    // exception pass unchanged; other runtime errors become 75 with the file's path.
    throw;
  } catch (const RuntimeError&) {
    throw RuntimeError(75, "Path/File access error", file.string());
  }
}

void WriteIdFile(App& app, const std::vector<std::int64_t>& ids) {
  IdFileWriter file(app);
  for (const std::int64_t id : ids) file.add(id);
  file.finish();
}

namespace {
// The id file's bytes handed to the disk in parts of about this size.
constexpr std::size_t kIdFileBlock = 1 << 16;

// Runs a write of the id file, its failure raised as WriteFileWhole raises it.
template <typename Write>
void WriteIdFilePart(const std::filesystem::path& file, Write&& write) {
  try {
    write();
  } catch (const UnreplaceableTarget&) {
    throw;
  } catch (const RuntimeError&) {
    throw RuntimeError(75, "Path/File access error", file.string());
  }
}
}  // namespace

IdFileWriter::IdFileWriter(App& app) : file_(app.folder().resolve(kIdFile)) {
  // Stands outside WriteIdFilePart, so what it raises reaches the caller as it is, and before the
  // writer exists, so a refused target has not been touched.
  RequireOwnFileTarget(app, file_);
  WriteIdFilePart(file_, [&] { out_ = std::make_unique<WholeFileWriter>(file_); });
}

void IdFileWriter::add(std::int64_t id) {
  (pending_ += std::to_string(id)) += "\r\n";
  if (pending_.size() >= kIdFileBlock) flush();
}

void IdFileWriter::flush() {
  WriteIdFilePart(file_, [&] { out_->write(pending_); });
  // Cleared only once the write has succeeded; a failure leaves by exception before this.
  pending_.clear();
}

void IdFileWriter::finish() {
  // The ids still pending, usually less than a block, must be written before the file is
  // completed, or the end of the list would be missing.
  flush();
  WriteIdFilePart(file_, [&] { out_->finish(); });
}

std::vector<std::int64_t> ReadIdFile(App& app) {
  const std::string bytes = ReadFileBytes(app.folder().resolve(kIdFile));
  std::vector<std::int64_t> ids;
  for (std::string_view line : SplitTextLines(bytes, LineEnds::Any)) {
    std::int64_t id = 0;
    const auto r = std::from_chars(line.data(), line.data() + line.size(), id);
    // The number must fill the whole line: "12 ", "+5", an empty line, 0, a negative number and
    // one too large for 64 bits are all refused. One bad line rejects the file, so no partial list
    // is returned.
    if (line.empty() || r.ec != std::errc() || r.ptr != line.data() + line.size() || id < 1)
      throw RuntimeError(13, "Type mismatch", kIdFile);
    ids.push_back(id);
  }
  return ids;
}

}  // namespace kelvaro
