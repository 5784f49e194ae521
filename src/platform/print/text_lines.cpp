// Splitting printed text into lines.
#include "platform/print/text_lines.h"

namespace kelvaro {

// Returns views into the caller's buffer, which must outlive them; "a\r\nb" gives "a" and "b",
// "a\n" gives "a" and "", and empty text gives one empty line.
std::vector<std::string_view> textLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace kelvaro
