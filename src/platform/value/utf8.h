// UTF-8 helpers used by the text functions: decoding to code points and
// encoding back. Malformed bytes decode as U+FFFD one byte at a time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::utf8 {

std::u32string decode(std::string_view s);
std::string encode(std::u32string_view s);
std::string encode(char32_t c);

// Byte offset of each character start, plus s.size() at the end.
std::vector<std::size_t> characterOffsets(std::string_view s);

char32_t toUpper(char32_t c);
char32_t toLower(char32_t c);

// The letter as text compares without regard to case, for every script
// (é = É, Ω = ω): its lower-case form.
char32_t foldCase(char32_t c);

// Compares two UTF-8 texts without regard to case, letter by letter in
// code-point order (<0, 0, >0); ASCII text orders as SQLite's NOCASE.
int compareFolded(std::string_view a, std::string_view b);

}  // namespace kelvaro::utf8
