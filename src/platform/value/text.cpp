// Text functions: trimming, case, substrings by character, searching,
// replacing, and character codes.
#include "platform/value/text.h"

#include <algorithm>

#include "platform/value/runtime_error.h"
#include "platform/value/utf8.h"

namespace kelvaro {
namespace {

// Marked noreturn, so the code after a guard that calls this can rely on the checked range.
[[noreturn]] void invalidArgument() {
  throw RuntimeError(err::kInvalidProcedureCall, "Invalid procedure call or argument");
}

// Plain ASCII, the usual case, needs no decoding.
bool plainAscii(std::string_view s) {
  // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
  // the cast. An empty text counts as plain.
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// One code point maps to one code point, so an index found in the lowered text is also valid in
// the text it came from; InStr and InStrRev rely on this.
std::u32string lowered(std::u32string s) {
  for (char32_t& c : s) c = utf8::toLower(c);
  return s;
}

// Characters [from, from + count) of s, clamped to its length.
std::string characters(std::string_view s, std::int64_t from, std::int64_t count) {
  // One byte offset per character plus a closing one at s.size(), so the length is one less than
  // the entries. "é1" gives 0, 2, 3: two characters, the first taking bytes 0 to 2. Callers pass a
  // `from` of at least 0.
  const auto offsets = utf8::characterOffsets(s);
  const auto length = static_cast<std::int64_t>(offsets.size()) - 1;
  if (from >= length || count <= 0) return {};
  // Compares against what is left instead of adding first: Mid passes INT64_MAX as the count, and
  // from + count would overflow.
  const std::int64_t to = count >= length - from ? length : from + count;
  return std::string(s.substr(offsets[from], offsets[to] - offsets[from]));
}

}  // namespace

std::string LTrim(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string RTrim(std::string_view s) {
  const auto last = s.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }

// The result points into the storage of s and is valid only as long as that is. Only spaces go;
// tabs and line breaks stay.
std::string_view TrimmedView(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // A non-blank exists here, so the second search succeeds. "  ab " has first 2 and last 3, hence
  // length 2.
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Malformed bytes come back as U+FFFD, since the text is decoded and encoded again.
std::string UCase(std::string_view s) {
  auto chars = utf8::decode(s);
  for (char32_t& c : chars) c = utf8::toUpper(c);
  return utf8::encode(chars);
}

std::string LCase(std::string_view s) {
  if (plainAscii(s)) {
    std::string out(s);
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
  }
  return utf8::encode(lowered(utf8::decode(s)));
}

// Only the listed blanks and the zero character start a new word, so "o'NEIL smith-jones" becomes
// "O'neil Smith-jones". Both branches need the same separator list, or one accented letter would
// change how a text is split.
std::string ProperCase(std::string_view s) {
  if (plainAscii(s)) {
    std::string out(s);
    bool wordStart = true;
    for (char& c : out) {
      const bool separator = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0;
      if (wordStart && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      else if (!wordStart && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      wordStart = separator;
    }
    return out;
  }
  auto chars = utf8::decode(s);
  bool wordStart = true;
  for (char32_t& c : chars) {
    const bool separator = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' ||
                           c == '\f' || c == 0;
    c = wordStart ? utf8::toUpper(c) : utf8::toLower(c);
    wordStart = separator;
  }
  return utf8::encode(chars);
}

std::string Left(std::string_view s, std::int64_t n) {
  if (n < 0) invalidArgument();
  return characters(s, 0, n);
}

std::string Right(std::string_view s, std::int64_t n) {
  if (n < 0) invalidArgument();
  const auto length = Len(s);
  // Taking the whole text here also keeps length - n from going negative as a start index.
  return n >= length ? std::string(s) : characters(s, length - n, n);
}

std::string Mid(std::string_view s, std::int64_t start1, std::int64_t length) {
  if (start1 < 1 || length < -1) invalidArgument();
  // INT64_MAX is clamped to the end of the text. A start past the end gives an empty text, not an
  // error.
  return characters(s, start1 - 1, length == -1 ? INT64_MAX : length);
}

std::int64_t Len(std::string_view s) {
  return static_cast<std::int64_t>(utf8::characterOffsets(s).size()) - 1;
}

std::int64_t InStr(std::string_view haystack, std::string_view needle, std::int64_t start1,
                   bool caseInsensitive) {
  if (start1 < 1) invalidArgument();
  auto hay = utf8::decode(haystack);
  auto pin = utf8::decode(needle);
  // One past the end is still a valid start: an empty needle in "abc" from 4 gives 4, from 5 gives
  // 0.
  if (start1 > static_cast<std::int64_t>(hay.size()) + 1) return 0;
  if (pin.empty()) return start1;
  if (caseInsensitive) {
    hay = lowered(std::move(hay));
    pin = lowered(std::move(pin));
  }
  const auto found = hay.find(pin, static_cast<std::size_t>(start1 - 1));
  return found == std::u32string::npos ? 0 : static_cast<std::int64_t>(found) + 1;
}

std::int64_t InStrRev(std::string_view haystack, std::string_view needle, std::int64_t start1,
                      bool caseInsensitive) {
  if (start1 == 0 || start1 < -1) invalidArgument();
  auto hay = utf8::decode(haystack);
  auto pin = utf8::decode(needle);
  const auto length = static_cast<std::int64_t>(hay.size());
  // For an empty haystack this makes start1 0, and every path below then returns 0.
  if (start1 == -1) start1 = length;
  if (start1 > length) return 0;
  if (pin.empty()) return start1;
  if (caseInsensitive) {
    hay = lowered(std::move(hay));
    pin = lowered(std::move(pin));
  }
  // The highest 0-based index where a match may begin and still end by start1. "bc" in "abcabc"
  // with start1 5 gives 3, so the match at index 4 is passed over and the one at 1 returns 2.
  const auto last = start1 - static_cast<std::int64_t>(pin.size());
  // A negative value cast to size_t would turn into a huge index and let rfind search the whole
  // text.
  if (last < 0) return 0;
  const auto found = hay.rfind(pin, static_cast<std::size_t>(last));
  return found == std::u32string::npos ? 0 : static_cast<std::int64_t>(found) + 1;
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with) {
  // An empty find would match at `from` again and again without moving it, and the loop would not
  // end.
  if (find.empty()) return std::string(s);
  std::string out;
  std::size_t from = 0;
  for (auto at = s.find(find); at != std::string_view::npos; at = s.find(find, from)) {
    out.append(s.substr(from, at - from));
    out.append(with);
    // The search resumes after the match in s, so inserted text isn't searched again: "aaa" with
    // "aa" replaced by "a" gives "aa".
    from = at + find.size();
  }
  out.append(s.substr(from));
  return out;
}

std::string Space(std::int64_t n) {
  if (n < 0) invalidArgument();
  return std::string(static_cast<std::size_t>(n), ' ');
}

std::string String(std::int64_t n, std::string_view character) {
  if (n < 0 || character.empty()) invalidArgument();
  // Taken by character, so a multi-byte one is repeated whole.
  const std::string one = Left(character, 1);
  std::string out;
  out.reserve(one.size() * static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) out += one;
  return out;
}

int Asc(std::string_view s) {
  if (s.empty()) invalidArgument();
  // A malformed first byte gives 65533 (U+FFFD).
  return static_cast<int>(utf8::decode(Left(s, 1)).front());
}

std::string Chr(int codePoint) {
  if (codePoint < 0 || codePoint > 0x10FFFF) invalidArgument();
  return utf8::encode(static_cast<char32_t>(codePoint));
}

std::size_t NonTextCharacterAt(std::string_view text, std::size_t at) {
  // `at` must be below text.size(). The result is the number of bytes to skip.
  const auto b = static_cast<unsigned char>(text[at]);
  if ((b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F) return 1;
  // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
  if (b == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) < 0xA0) return 2;
  return 0;
}

std::string WithoutNonTextCharacters(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t skip = NonTextCharacterAt(text, i)) {
      i += skip;
      continue;
    }
    // Bytes of longer characters are copied singly; continuation bytes test as text, so such
    // characters pass through whole.
    kept += text[i++];
  }
  return kept;
}

std::string OneLineText(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // Steps over the LF of a CR LF pair, so "a\r\nb" gets one blank; LF followed by CR gets two.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      line += ' ';
    } else {
      line += text[i];
    }
  }
  return line;
}

}  // namespace kelvaro
