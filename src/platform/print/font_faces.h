// The faces the system's windows and printouts name, and the installed
// families that stand in for them: the same metrics where a free face has
// them, so that text measured against the original's widths still fits.
#pragma once

#include <span>
#include <string_view>

namespace kelvaro {

struct FontFace {
  std::string_view name;    // as the system names it
  std::string_view family;  // the installed family that shows and prints it
};

// Every face the system names, with its stand-in.
std::span<const FontFace> KnownFontFaces();

// The stand-in family of a face (any letter case); another name as given.
std::string_view InstalledFamily(std::string_view name);

}  // namespace kelvaro
