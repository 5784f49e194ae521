// Text metrics of the mapped fonts, measured on the 600 dpi device.
#include <gtest/gtest.h>

#include "platform/print/font_library.h"

namespace kelvaro {
namespace {

struct MetricsCase {
  FontSpec font;
  const char* text;
  double width;   // twips
  double height;  // twips
};

// Widths and line heights of the metric-compatible replacements, in twips.
const MetricsCase kCases[] = {
    {{"Courier New", 10}, "X", 120, 225.6},
    {{"Courier New", 10}, "Hello, World", 1440, 225.6},
    {{"COURIER NEW", 10, true}, "0123456789", 1200, 225.6},
    {{"Courier New", 9}, "1234567890123456789012345678901234", 3672, 204},
    {{"Courier New", 12}, "Ingredients", 1584, 271.2},
    {{"Arial", 10}, "X", 132, 228},
    {{"MS Sans Serif", 10}, "X", 132, 228},
    {{"Times New Roman", 10}, "X", 144, 228},
    {{"Courier New", 10}, "two\r\nlines", 600, 451.2},
};

class FontMetricsTest : public ::testing::TestWithParam<MetricsCase> {};

// TextWidth is the sum of pixel-rounded advances; TextHeight a line height per line.
TEST_P(FontMetricsTest, WidthAndHeight) {
  FontLibrary fonts;
  const MetricsCase& c = GetParam();
  EXPECT_DOUBLE_EQ(fonts.textWidth(c.font, c.text), c.width) << c.font.name << " " << c.text;
  EXPECT_DOUBLE_EQ(fonts.textHeight(c.font, c.text), c.height) << c.font.name << " " << c.text;
}

INSTANTIATE_TEST_SUITE_P(MappedFonts, FontMetricsTest, ::testing::ValuesIn(kCases));

// The original's font names print with the Liberation fonts, in any letter case.
TEST(FontLibraryTest, MapsOriginalFontNames) {
  FontLibrary fonts;
  EXPECT_EQ(fonts.family({"Courier New"}), "Liberation Mono");
  EXPECT_EQ(fonts.family({"arial"}), "Liberation Sans");
  EXPECT_EQ(fonts.family({"Times New Roman", 12, true}), "Liberation Serif");
  EXPECT_EQ(fonts.family({"MS Sans Serif"}), "Liberation Sans");
  EXPECT_FALSE(fonts.family({"No Such Font Anywhere"}).empty());  // fontconfig's closest match
}

// Tab columns and print zones use the average character width: 120 twips in Courier New 10.
TEST(FontLibraryTest, ColumnWidthOfFixedPitchFont) {
  FontLibrary fonts;
  EXPECT_DOUBLE_EQ(fonts.metrics({"Courier New", 10}).columnWidth, 120);
  EXPECT_DOUBLE_EQ(fonts.metrics({"Courier New", 9}).columnWidth, 108);
}

}  // namespace
}  // namespace kelvaro
