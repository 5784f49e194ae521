// The tolerant XML event reader of the exchange files.
#include "recipes/exchange/xml_elements.h"

#include <array>
#include <cstdint>

#include "platform/value/utf8.h"

namespace kelvaro {
namespace {

// Splits exchange text into start, end and text events, one for each successful next(), and keeps
// going over malformed markup instead of rejecting it. next() handles text, comments, CDATA and
// declarations itself and leaves tags to readTag(). While more_ is set, a piece without its end
// makes waitFrom() go back to the piece's start and set incomplete_, so it can be read again
// whole. Without more input, an unfinished tag gives no event, but its name is kept in cutTag_.
// Attribute values come out decoded, text events do not.
constexpr std::size_t kNone = std::string_view::npos;

bool space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// Characters that end a tag or attribute name.
bool nameEnd(char c) { return space(c) || c == '/' || c == '>' || c == '<' || c == '='; }

// The character a reference body (between "&" and ";") names, if any.
std::optional<std::string> referenced(std::string_view body) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kNamed = {
      {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}}};
  for (const auto& [name, character] : kNamed)
    if (body == name) return std::string(character);
  if (body.size() < 2 || body[0] != '#') return std::nullopt;
  const bool hex = body[1] == 'x' || body[1] == 'X';
  const std::string_view digits = body.substr(hex ? 2 : 1);
  // Eight digits at most keep the sum below within 32 bits: FFFFFFFF just fits, so an oversized
  // code can't wrap round into a valid one.
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t code = 0;
  for (char c : digits) {
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return std::nullopt;
    // For "#x41" this gives 4 * 16 + 1 = 65, the letter "A".
    code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
  }
  // Zero, surrogate halves and codes past the end of Unicode name no character; the caller then
  // leaves the reference as it was written.
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  return utf8::encode(static_cast<char32_t>(code));
}

}  // namespace

// One pass only, so decoded output is not decoded again: "&amp;lt;" becomes "&lt;", not "<".
std::string DecodeCharacterReferences(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t amp = text.find('&', i);
    out.append(text.substr(i, amp == kNone ? kNone : amp - i));
    if (amp == kNone) break;
    // References are short: the semicolon is looked for close by only.
    const std::size_t semicolon = text.substr(amp + 1, 12).find(';');
    const auto character = semicolon != kNone ? referenced(text.substr(amp + 1, semicolon)) : std::nullopt;
    if (character) {
      out += *character;
      // The semicolon's place counts from just after the "&", hence the 2: in "&lt;x" it is 2, and
      // reading goes on at 4, the "x".
      i = amp + semicolon + 2;
    } else {
      out += '&';
      i = amp + 1;
    }
  }
  return out;
}

// The first of several attributes with the same name wins. Null means absent; an attribute without
// a value gives an empty string. The pointer leads into this event, whose attributes next() clears
// when the event is reused.
const std::string* XmlEvent::attribute(std::string_view attributeName) const {
  for (const XmlAttribute& a : attributes)
    if (a.name == attributeName) return &a.value;
  return nullptr;
}

// True means the caller must return false at once and leave the piece for later; false means the
// input is complete and the caller has to settle for what is there.
bool XmlElements::waitFrom(std::size_t start) {
  if (!more_) return false;
  p_ = start;
  incomplete_ = true;
  return true;
}

bool XmlElements::next(XmlEvent& event) {
  while (p_ < s_.size()) {
    const std::size_t start = p_;
    event.kind = XmlEvent::Text;
    event.name = {};
    event.attributes.clear();
    event.selfClosing = event.broken = false;
    event.text = {};
    if (s_[p_] != '<') {
      const std::size_t lt = s_.find('<', p_);
      // Text running up to the end of the input may still continue, so it is held back rather than
      // split over two events.
      if (lt == kNone && waitFrom(start)) return false;
      event.text = s_.substr(p_, lt == kNone ? kNone : lt - p_);
      p_ = lt == kNone ? s_.size() : lt;
      return true;
    }
    const std::string_view rest = s_.substr(p_);
    // Comments, CDATA sections, declarations and processing instructions.
    const auto skipPast = [&](std::string_view close) {
      const std::size_t at = s_.find(close, p_);
      if (at == kNone && waitFrom(start)) return false;
      p_ = at == kNone ? s_.size() : at + close.size();
      return true;
    };
    if (rest.starts_with("<!--")) {
      if (!skipPast("-->")) return false;
    } else if (rest.starts_with("<![CDATA[")) {
      const std::size_t begin = p_ + 9;
      const std::size_t close = s_.find("]]>", begin);
      if (close == kNone && waitFrom(start)) return false;
      const std::size_t end = close == kNone ? s_.size() : close;
      cdata_.clear();
      // Each "&" is escaped so that decoding the event's text gives the section back literally:
      // "&lt;" in CDATA stays those four characters.
      for (char c : s_.substr(begin, end - begin)) {
        if (c == '&')
          cdata_ += "&amp;";
        else
          cdata_ += c;
      }
      event.text = cdata_;
      p_ = close == kNone ? s_.size() : close + 3;
      return true;
    } else if (rest.starts_with("<!") || rest.starts_with("<?")) {
      // Whichever comes first decides the ending: in <!DOCTYPE a [<!ENTITY b "c">]> the first ">"
      // closes only the inner declaration. An opener that has only partly arrived, such as "<!-",
      // also lands here, finds no end and waits.
      const std::size_t bracket = s_.find_first_of("[>", p_);
      if (bracket != kNone && s_[bracket] == '[') p_ = bracket;  // a document type with its own declarations
      if (!skipPast(bracket != kNone && s_[bracket] == '[' ? "]>" : ">")) return false;
    } else if (readTag(event)) {
      return true;
    } else if (incomplete_) {
      // readTag() also fails on a tag cut off for good, but then the position is at the end and
      // the loop stops by itself.
      return false;
    }
  }
  incomplete_ = more_;  // what follows may hold more events
  return false;
}

bool XmlElements::readTag(XmlEvent& event) {
  // The scan moves q alone; p_ stays on the "<" until the outcome is known, so waiting can restart
  // the whole tag.
  std::size_t q = p_ + 1;
  const bool end = q < s_.size() && s_[q] == '/';
  if (end) ++q;
  std::size_t nameStart = q;
  while (q < s_.size() && !nameEnd(s_[q])) ++q;
  if (q == s_.size() && waitFrom(p_)) return false;
  if (q == nameStart) {  // a lone "<" is text
    event.text = s_.substr(p_, 1);
    ++p_;
    return true;
  }
  event.kind = end ? XmlEvent::End : XmlEvent::Start;
  event.name = s_.substr(nameStart, q - nameStart);
  while (true) {
    while (q < s_.size() && space(s_[q])) ++q;
    if (q >= s_.size()) {  // cut off by the end of the file
      if (waitFrom(p_)) return false;
      p_ = s_.size();
      cutTag_ = event.name;
      cutEndTag_ = end;
      return false;
    }
    const char c = s_[q];
    if (c == '>') {
      p_ = q + 1;
      return true;
    }
    // A "/" that is the last character so far fails this test, is passed over as stray below, and
    // then meets the end check above.
    if (c == '/' && q + 1 < s_.size() && s_[q + 1] == '>') {
      event.selfClosing = true;
      p_ = q + 2;
      return true;
    }
    if (c == '<') {  // the tag never closed: the next one begins here
      event.broken = true;
      p_ = q;
      return true;
    }
    const std::size_t attributeStart = q;
    while (q < s_.size() && !nameEnd(s_[q])) ++q;
    if (q == attributeStart) {  // a stray "/" or "="
      // Without this step the loop would stand still on the character for ever.
      ++q;
      continue;
    }
    XmlAttribute attribute{s_.substr(attributeStart, q - attributeStart), {}};
    std::size_t v = q;
    while (v < s_.size() && space(s_[v])) ++v;
    if (v < s_.size() && s_[v] == '=') {
      ++v;
      while (v < s_.size() && space(s_[v])) ++v;
      if (v < s_.size() && (s_[v] == '"' || s_[v] == '\'')) {
        const char quote = s_[v];
        // A "<" ends the search too, so a missing closing quote spoils this tag only and doesn't
        // swallow the ones after it. A ">" may stand inside the quotes.
        std::size_t close = v + 1;
        while (close < s_.size() && s_[close] != quote && s_[close] != '<') ++close;
        if (close == s_.size()) close = kNone;
        if (close == kNone) {  // cut off by the end of the file
          if (waitFrom(p_)) return false;
          p_ = s_.size();
          cutTag_ = event.name;
          cutEndTag_ = end;
          return false;
        }
        if (s_[close] == '<') {
          event.broken = true;
          p_ = close;
          return true;
        }
        attribute.value = DecodeCharacterReferences(s_.substr(v + 1, close - v - 1));
        q = close + 1;
      } else {
        // An unquoted value ends at a blank, ">" or "<"; a "/" belongs to it, so x/y stays whole.
        const std::size_t valueStart = v;
        while (v < s_.size() && !space(s_[v]) && s_[v] != '>' && s_[v] != '<') ++v;
        attribute.value = DecodeCharacterReferences(s_.substr(valueStart, v - valueStart));
        q = v;
      }
    }
    event.attributes.push_back(std::move(attribute));
  }
}

}  // namespace kelvaro
