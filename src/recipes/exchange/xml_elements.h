// A tolerant reader of XML-like exchange files: the file as a stream of
// start tags, end tags and text, whatever lines they stand on. Comments,
// declarations and processing instructions are passed over; a tag cut off by
// the end of the file is dropped; an attribute whose closing quote never
// comes before the next tag marks its tag as broken.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

// The character references of a value decoded (&amp; &lt; &gt; &quot;
// &apos; &#13; &#x0A;); a reference that names no character stays as written.
std::string DecodeCharacterReferences(std::string_view text);

struct XmlAttribute {
  std::string_view name;
  std::string value;  // references decoded
};

struct XmlEvent {
  enum Kind { Start, End, Text } kind = Text;
  std::string_view name;  // Start and End: the tag name, letter case kept
  std::vector<XmlAttribute> attributes;
  bool selfClosing = false;
  bool broken = false;  // an attribute value without its closing quote
  // Text: the characters as written, references not yet decoded (a CDATA
  // section's "&" is written as "&amp;", so decoding gives it back). Valid
  // until the next event.
  std::string_view text;

  // The value of the first attribute of that name, if the tag has one.
  const std::string* attribute(std::string_view attributeName) const;
};

class XmlElements {
 public:
  // `more`: the text is the start of a longer one, so an event that runs to
  // its end may go on past it (incomplete()).
  explicit XmlElements(std::string_view text, bool more = false) : s_(text), more_(more) {}
  // The next event; false at the end of the text, or when the next event
  // runs to the end of a text that has more.
  bool next(XmlEvent& event);
  // next() gave false at an event that needs the text after this one; the
  // text from parsed() on is to be read again with what follows it.
  bool incomplete() const { return incomplete_; }
  std::size_t parsed() const { return p_; }
  // The name of the tag that the end of the text cut off, once next() has
  // given false; empty when none was.
  std::string_view cutTag() const { return cutTag_; }
  // The tag cut off is an end tag ("</RcpE").
  bool cutEndTag() const { return cutEndTag_; }

 private:
  bool readTag(XmlEvent& event);
  bool waitFrom(std::size_t start);  // with more text to come: back to `start`, incomplete
  std::string_view s_;
  bool more_ = false, incomplete_ = false, cutEndTag_ = false;
  std::size_t p_ = 0;
  std::string cdata_;
  std::string_view cutTag_;
};

}  // namespace kelvaro
