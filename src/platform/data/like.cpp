// The original LIKE wildcards: * ? # [list] [!list], without regard to case.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/data/sql_functions.h"
#include "platform/value/utf8.h"

namespace kelvaro {

namespace {

void decodeUtf8(std::string_view s, std::vector<char32_t>& out) {
  out.clear();
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    out.push_back(cp);
  }
}

std::vector<char32_t> decodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  decodeUtf8(s, out);
  return out;
}

// Letters of plain ASCII (most names) fold here, without a call per character.
char32_t fold(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
  return utf8::foldCase(c);
}

struct Token {
  enum class Kind { AnyRun, AnyOne, Digit, Set, Literal } kind;
  char32_t ch = 0;
  bool negated = false;
  std::vector<std::pair<char32_t, char32_t>> ranges = {};  // folded bounds

  bool matches(char32_t c) const {
    switch (kind) {
      case Kind::AnyOne: return true;
      case Kind::Digit: return c >= '0' && c <= '9';
      case Kind::Literal: return fold(c) == ch;
      case Kind::Set: {
        char32_t f = fold(c);
        bool in = false;
        for (auto [lo, hi] : ranges) in = in || (f >= lo && f <= hi);
        return in != negated;
      }
      case Kind::AnyRun: break;
    }
    return false;
  }
};

// Every token but AnyRun consumes exactly one character; "[]" matches the
// empty text and is dropped; a "[" without its "]" is a plain character.
// Each place's first "]" from it on is found in one pass from the end, so a
// pattern of many "[" is read in linear time.
std::vector<Token> parsePattern(const std::vector<char32_t>& p) {
  std::vector<Token> tokens;
  std::vector<std::size_t> closes(p.size() + 2, p.size());
  for (std::size_t i = p.size(); i-- > 0;) closes[i] = p[i] == ']' ? i : closes[i + 1];
  for (std::size_t i = 0; i < p.size(); ++i) {
    char32_t c = p[i];
    if (c == '*') {
      if (tokens.empty() || tokens.back().kind != Token::Kind::AnyRun) tokens.push_back({Token::Kind::AnyRun});
    } else if (c == '?') {
      tokens.push_back({Token::Kind::AnyOne});
    } else if (c == '#') {
      tokens.push_back({Token::Kind::Digit});
    } else if (c == '[') {
      std::size_t close = i + 1;
      if (close < p.size() && p[close] == '!') ++close;
      close = closes[close];
      if (close >= p.size()) {
        tokens.push_back({Token::Kind::Literal, '['});
        continue;
      }
      Token set{Token::Kind::Set};
      std::size_t k = i + 1;
      if (p[k] == '!') set.negated = true, ++k;
      if (k == close && !set.negated) {  // "[]"
        i = close;
        continue;
      }
      for (; k < close; ++k) {
        if (k + 2 < close && p[k + 1] == '-') {
          set.ranges.push_back({fold(p[k]), fold(p[k + 2])});
          k += 2;
        } else {
          set.ranges.push_back({fold(p[k]), fold(p[k])});
        }
      }
      tokens.push_back(std::move(set));
      i = close;
    } else {
      tokens.push_back({Token::Kind::Literal, fold(c)});
    }
  }
  return tokens;
}

}  // namespace

struct LikePattern::Tokens {
  std::vector<Token> list;
};

LikePattern::LikePattern(std::string_view pattern)
    : tokens_(std::make_unique<Tokens>(Tokens{parsePattern(decodeUtf8(pattern))})) {}

LikePattern::~LikePattern() = default;

bool LikePattern::matches(std::string_view text) const {
  thread_local std::vector<char32_t> decoded;  // the decoded text, its room kept from row to row
  decodeUtf8(text, decoded);
  const std::u32string_view t(decoded.data(), decoded.size());  // found once, not at every character
  const std::vector<Token>& p = tokens_->list;
  // Greedy match with one back-tracking point: the last "*" seen.
  std::size_t ti = 0, pi = 0, starP = SIZE_MAX, starT = 0;
  while (ti < t.size()) {
    if (pi < p.size() && p[pi].kind == Token::Kind::AnyRun) {
      starP = pi++;
      starT = ti;
    } else if (pi < p.size() && p[pi].matches(t[ti])) {
      ++pi, ++ti;
    } else if (starP != SIZE_MAX) {
      pi = starP + 1;
      ti = ++starT;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi].kind == Token::Kind::AnyRun) ++pi;
  return pi == p.size();
}

bool likeMatch(std::string_view text, std::string_view pattern) { return LikePattern(pattern).matches(text); }

}  // namespace kelvaro
