// Text functions with the original platform's rules. Strings are UTF-8;
// lengths and positions count characters (code points), 1-based like the
// original. Invalid arguments (negative lengths, start below 1) raise
// error 5 "Invalid procedure call or argument".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro {

std::string Trim(std::string_view s);   // blanks (spaces) at both ends
std::string_view TrimmedView(std::string_view s);  // the same, in place
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

std::string UCase(std::string_view s);  // ASCII and Latin-1 letters
std::string LCase(std::string_view s);
std::string ProperCase(std::string_view s);  // first letter of each word upper, the rest lower

std::string Left(std::string_view s, std::int64_t n);
std::string Right(std::string_view s, std::int64_t n);
// From character start1 (1-based), length characters; -1: to the end.
std::string Mid(std::string_view s, std::int64_t start1, std::int64_t length = -1);
std::int64_t Len(std::string_view s);

// Position (1-based) of needle in haystack at or after start1; 0 when absent.
std::int64_t InStr(std::string_view haystack, std::string_view needle, std::int64_t start1 = 1,
                   bool caseInsensitive = false);
// Position of the last needle that ends at or before character start1
// (-1: the whole text); 0 when absent.
std::int64_t InStrRev(std::string_view haystack, std::string_view needle, std::int64_t start1 = -1,
                      bool caseInsensitive = false);
// Every occurrence of find (exact case) replaced; an empty find changes nothing.
std::string Replace(std::string_view s, std::string_view find, std::string_view with);

std::string Space(std::int64_t n);
std::string String(std::int64_t n, std::string_view character);  // n copies of the first character
int Asc(std::string_view s);   // code point of the first character; error 5 for ""
std::string Chr(int codePoint);  // error 5 outside 0..0x10FFFF

// The bytes of a character no text holds at `at` (a control character other
// than TAB, CR and LF: C0, DEL, C1), 0 when the character there is text. The
// readers refuse a line holding one; what the user types or pastes, and what
// the writers write, has them taken out.
std::size_t NonTextCharacterAt(std::string_view text, std::size_t at);
std::string WithoutNonTextCharacters(std::string_view text);
// A one-line field as typing gives it: each line break (CR LF, CR or LF) one
// blank. The text as it is when it holds none.
std::string OneLineText(std::string_view text);
// What a one-line box takes of a typed or pasted text: its line breaks made
// blanks and the characters no text holds taken out.
inline std::string TypedLineText(std::string_view text) { return WithoutNonTextCharacters(OneLineText(text)); }

}  // namespace kelvaro
