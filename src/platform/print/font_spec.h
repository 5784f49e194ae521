// The font of printed text as the printer object holds it: name, size in
// points and style.
#pragma once

#include <string>

namespace kelvaro {

struct FontSpec {
  std::string name = "Arial";
  double size = 10.0;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;

  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

}  // namespace kelvaro
