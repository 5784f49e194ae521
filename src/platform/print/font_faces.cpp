// The faces the system names and their installed stand-ins.
#include "platform/print/font_faces.h"

#include "platform/value/names.h"

namespace kelvaro {

namespace {

// Liberation: the metrics of Courier New, Arial and Times New Roman. P052
// (URW base 35): Palatino's, which Book Antiqua shares. MS Sans Serif is a
// screen face with Arial's proportions; no free face has Bradley Hand's
// metrics, so a script face of the same base 35 set shows it.
constexpr FontFace kFaces[] = {
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Book Antiqua", "P052"},
    {"Bradley Hand ITC", "Z003"},
};

}  // namespace

std::span<const FontFace> KnownFontFaces() { return kFaces; }

std::string_view InstalledFamily(std::string_view name) {
  for (const FontFace& face : kFaces)
    if (sameName(face.name, name)) return face.family;
  return name;
}

}  // namespace kelvaro
