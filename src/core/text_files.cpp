// Exchange and backup files as text.
#include "core/text_files.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/app/app.h"
#include "platform/value/runtime_error.h"
#include "platform/value/utf8.h"

namespace kelvaro {
namespace {

constexpr std::size_t kProblemsShown = 20;
constexpr std::string_view kCrLf = "\r\n";
constexpr const char* kIdFile = "recipeid.txt";

// The length of the valid UTF-8 sequence at s[i], 0 when there is none.
std::size_t utf8Length(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  if (b < 0x80) return 1;
  std::size_t n;
  char32_t cp;
  if ((b & 0xE0) == 0xC0) n = 2, cp = b & 0x1F;
  else if ((b & 0xF0) == 0xE0) n = 3, cp = b & 0x0F;
  else if ((b & 0xF8) == 0xF0) n = 4, cp = b & 0x07;
  else return 0;
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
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

std::optional<char> cp1252Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == c && c != 0) return static_cast<char>(0x80 + i);
  return std::nullopt;
}

}  // namespace

std::string DecodeTextFile(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t ascii = i;
    while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
    if (ascii > i) {  // a run of plain ASCII at once
      out.append(bytes.substr(i, ascii - i));
      i = ascii;
      continue;
    }
    if (const std::size_t n = utf8Length(bytes, i)) {
      out.append(bytes.substr(i, n));
      i += n;
      continue;
    }
    out += utf8::encode(cp1252Char(static_cast<unsigned char>(bytes[i++])));
  }
  return out;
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
    std::size_t n = 1;
    while (i + n < utf8Text.size() && (static_cast<unsigned char>(utf8Text[i + n]) & 0xC0) == 0x80) ++n;
    const std::u32string c = utf8::decode(utf8Text.substr(i, n));
    const auto byte = c.size() == 1 ? cp1252Byte(c[0]) : std::nullopt;
    if (!byte) return "\xEF\xBB\xBF" + std::string(utf8Text);
    out += *byte;
    i += n;
  }
  return out;
}

std::vector<std::string_view> SplitTextLines(std::string_view text, LineEnds ends) {
  std::vector<std::string_view> lines;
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
  std::string text;
  for (std::size_t i = 0; i < problems.size() && i < kProblemsShown; ++i) text += problems[i] + "\r\n";
  if (problems.size() > kProblemsShown)
    text += "... and " + std::to_string(problems.size() - kProblemsShown) + " more\r\n";
  return text + std::string(closing);
}

std::string FreeImportName(const std::string& name, const std::function<bool(const std::string&)>& taken) {
  if (!taken(name)) return name;
  std::string candidate = name + " - New";
  for (std::int64_t n = 2; taken(candidate); ++n) candidate = name + " (" + std::to_string(n) + ") - New";
  return candidate;
}

std::string ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RuntimeError(53, "File not found", file.string());
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw RuntimeError(57, "Device I/O error", file.string());
  return bytes;
}

void WriteFileWhole(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::path temp = file;
  temp += ".part";
  std::error_code ec;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::filesystem::remove(temp, ec);
      throw RuntimeError(75, "Path/File access error", file.string());
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    throw RuntimeError(75, "Path/File access error", file.string());
  }
}

void WriteIdFile(App& app, const std::vector<std::int64_t>& ids) {
  std::string bytes;
  for (const std::int64_t id : ids) bytes += std::to_string(id) + "\r\n";
  WriteFileWhole(app.folder().resolve(kIdFile), bytes);
}

std::vector<std::int64_t> ReadIdFile(App& app) {
  const std::string bytes = ReadFileBytes(app.folder().resolve(kIdFile));
  std::vector<std::int64_t> ids;
  for (std::string_view line : SplitTextLines(bytes, LineEnds::Any)) {
    std::int64_t id = 0;
    const auto r = std::from_chars(line.data(), line.data() + line.size(), id);
    if (line.empty() || r.ec != std::errc() || r.ptr != line.data() + line.size() || id < 1)
      throw RuntimeError(13, "Type mismatch", kIdFile);
    ids.push_back(id);
  }
  return ids;
}

}  // namespace kelvaro
