// Exchange and backup files as text: decoding, encoding, line ends, the
// skipped-records message, the whole-file write and the id hand-off file.
#include "core/text_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures/shop_app.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
namespace {

// A byte-order mark is skipped; UTF-8 stays; other bytes are Windows-1252.
TEST(TextFiles, Utf8KeptOtherBytesReadAsWindows1252) {
  EXPECT_EQ(DecodeTextFile("\xEF\xBB\xBFitemID"), "itemID");
  EXPECT_EQ(DecodeTextFile("Cr\xC3\xA8me"), "Cr\xC3\xA8me");
  EXPECT_EQ(DecodeTextFile("Cr\xE8me \x80" "5"), "Cr\xC3\xA8me \xE2\x82\xAC" "5");
  EXPECT_EQ(DecodeTextFile("\xC3"), "\xC3\x83");         // a cut UTF-8 sequence
  EXPECT_EQ(DecodeTextFile("\xED\xA0\x80"), "\xC3\xAD\xC2\xA0\xE2\x82\xAC");  // no surrogates
  EXPECT_EQ(DecodeTextFile("\x81"), "\xC2\x81");          // an unassigned byte keeps its code
}

// Windows-1252 when every character has a byte there, else UTF-8 with a mark;
// what is written reads back the same.
TEST(TextFiles, EncodesWindows1252ElseMarkedUtf8) {
  EXPECT_EQ(EncodeWindows1252OrUtf8("Cr\xC3\xA8me \xE2\x82\xAC"), "Cr\xE8me \x80");
  EXPECT_EQ(EncodeWindows1252OrUtf8("\xE6\x97\xA5"), "\xEF\xBB\xBF\xE6\x97\xA5");
  EXPECT_EQ(EncodeWindows1252OrUtf8("\xC2\x81"), "\xEF\xBB\xBF\xC2\x81");
  for (const std::string text : {"Cr\xC3\xA8me \xE2\x82\xAC", "\xE6\x97\xA5 and \xC3\xA8"})
    EXPECT_EQ(DecodeTextFile(EncodeWindows1252OrUtf8(text)), text);
}

struct LinesCase {
  const char* text;
  LineEnds ends;
  std::vector<std::string_view> lines;
};

TEST(TextFiles, LineEnds) {
  const LinesCase cases[] = {
      {"a\r\nb\n\rc\rd", LineEnds::Any, {"a", "b", "", "c", "d"}},
      {"", LineEnds::Any, {}},
      {"a\r\n", LineEnds::Any, {"a"}},
      // A file with CR LF keeps a lone CR or LF inside its line.
      {"a\rb\r\nc\nd\r\n", LineEnds::CrLfFirst, {"a\rb", "c\nd"}},
      // Without CR LF, LF and CR end lines.
      {"a\nb\rc", LineEnds::CrLfFirst, {"a", "b", "c"}},
      {"a\n\nb", LineEnds::CrLfFirst, {"a", "", "b"}},
  };
  for (const LinesCase& c : cases) EXPECT_EQ(SplitTextLines(c.text, c.ends), c.lines) << c.text;
}

TEST(TextFiles, SkippedRecordsListsTwentyThenCounts) {
  EXPECT_EQ(SkippedRecordsText({"Recipe 2: no title"}, "Done."), "Recipe 2: no title\r\nDone.");
  std::vector<std::string> many;
  for (int i = 1; i <= 23; ++i) many.push_back("Recipe " + std::to_string(i) + ": bad");
  const std::string text = SkippedRecordsText(many, "Done.");
  EXPECT_NE(text.find("Recipe 20: bad\r\n... and 3 more\r\nDone."), std::string::npos);
  EXPECT_EQ(text.find("Recipe 21"), std::string::npos);
}

TEST(TextFiles, WholeFileWriteLeavesAnEarlierFileOnFailure) {
  const auto folder = std::filesystem::temp_directory_path() / ("kelvaro-text-files-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto file = folder / "out.txt";
  WriteFileWhole(file, "first");
  WriteFileWhole(file, "second");
  EXPECT_EQ(ReadFileBytes(file), "second");
  EXPECT_THROW(WriteFileWhole(folder / "missing" / "out.txt", "x"), RuntimeError);
  EXPECT_EQ(ReadFileBytes(file), "second");
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
  EXPECT_THROW(ReadFileBytes(folder / "none.txt"), RuntimeError);
  std::filesystem::remove_all(folder);
}

// One id a line, digits only, each line ending CR LF; 64-bit ids.
TEST(TextFiles, IdFileBytesAndReadBack) {
  testing::ShopApp shop;
  App& app = shop.app();
  WriteIdFile(app, {5, 120, 40000000000});
  EXPECT_EQ(ReadFileBytes(app.folder().resolve("recipeid.txt")), "5\r\n120\r\n40000000000\r\n");
  EXPECT_EQ(ReadIdFile(app), (std::vector<std::int64_t>{5, 120, 40000000000}));
  WriteIdFile(app, {});
  EXPECT_EQ(ReadFileBytes(app.folder().resolve("recipeid.txt")), "");
  WriteFileWhole(app.folder().resolve("recipeid.txt"), "5\r\nabc\r\n");
  EXPECT_THROW(ReadIdFile(app), RuntimeError);
}

}  // namespace
}  // namespace kelvaro
