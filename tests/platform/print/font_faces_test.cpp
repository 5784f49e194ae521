// The faces the system names and the installed families that stand in for them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "platform/print/font_faces.h"
#include "platform/print/font_library.h"
#include "platform/print/page_geometry.h"

namespace kelvaro {
namespace {

// The face names the sources give: Font{"..."}, Font bold{"..."},
// FontSpec{"..."} and setFontName("...").
std::set<std::string> FacesNamedInTheSources() {
  const std::regex named(R"re((?:Font\s*\w*\s*\{|FontName\()\s*"([^"]+)")re");
  std::set<std::string> faces;
  const auto src = std::filesystem::path(KELVARO_TESTS_DIR).parent_path() / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m) faces.insert((*m)[1]);
  }
  return faces;
}

// Every face named in the code has a stand-in, and fontconfig gives that
// very family, regular and bold, not its closest match.
TEST(FontFaces, EveryNamedFaceResolvesToItsFamily) {
  const std::set<std::string> named = FacesNamedInTheSources();
  for (const char* face : {"Courier New", "MS Sans Serif", "Arial", "Book Antiqua", "Bradley Hand ITC"})
    EXPECT_TRUE(named.contains(face)) << face << ": the scan of the sources missed it";
  for (const std::string& face : named) EXPECT_NE(InstalledFamily(face), face) << face << " has no stand-in";
  FontLibrary fonts;
  for (const FontFace& face : KnownFontFaces())
    for (bool bold : {false, true})
      EXPECT_EQ(fonts.family({std::string(face.name), 10, bold}), face.family) << face.name << (bold ? " bold" : "");
}

// The recipe picture sheet's rule, 3 blanks and 162 dashes in "Book Antiqua"
// 10 point, fits the printable width of a Letter and an A4 page.
TEST(FontFaces, PictureSheetRuleFitsThePage) {
  FontLibrary fonts;
  const double rule = fonts.textWidth({"Book Antiqua", 10}, "   " + std::string(162, '-'));
  for (PaperSize paper : {PaperSize::Letter, PaperSize::A4})
    EXPECT_LE(rule, pageGeometry(paper, Orientation::Portrait).printableWidth);
}

}  // namespace
}  // namespace kelvaro
