// Exchange and backup files as text: decoding, encoding, line ends, the
// skipped-records message, the whole-file write and the id hand-off file.
#include "core/text_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "fixtures/shop_app.h"
#include "platform/value/runtime_error.h"
#include "platform/value/utf8.h"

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

// UTF-16 behind its byte-order mark, either byte order, surrogate pairs joined, a lone
// surrogate or an odd last byte as U+FFFD.
TEST(TextFiles, Utf16BehindItsMarkDecoded) {
  using namespace std::string_literals;
  EXPECT_EQ(DecodeTextFile("\xFF\xFE" "B\0r\0\xE8\0"s), "Br\xC3\xA8");
  EXPECT_EQ(DecodeTextFile("\xFE\xFF\0B\0-\x20\xAC"s), "B-\xE2\x82\xAC");
  EXPECT_EQ(DecodeTextFile("\xFF\xFE\x3D\xD8\x00\xDE"s), "\xF0\x9F\x98\x80");  // U+1F600
  EXPECT_EQ(DecodeTextFile("\xFF\xFE\x3D\xD8" "A\0"s), "\xEF\xBF\xBD" "A");
  EXPECT_EQ(DecodeTextFile("\xFF\xFE" "A\0B"s), "A\xEF\xBF\xBD");
}

// Binary data: a NUL near the start (a UTF-16 file without its mark too); characters no text
// line holds: control characters but TAB, CR and LF, DEL and U+0080 to U+009F.
TEST(TextFiles, BinaryDataAndNonTextCharacters) {
  using namespace std::string_literals;
  EXPECT_TRUE(IsBinaryText(std::string(100, '\0')));
  EXPECT_TRUE(IsBinaryText("B\0r\0a\0"s));
  EXPECT_FALSE(IsBinaryText("plain text\r\n" + std::string(9000, 'x') + "\0"s));
  const std::pair<std::string, bool> cases[] = {
      {"Braise\t- cook", false}, {"a\rb\nc", false}, {"Cr\xC3\xA8me \xE2\x82\xAC", false},
      {"a\0b"s, true},           {"\x01", true},      {"\x1B[0m", true},
      {"\x7F", true},            {"\xC2\x81", true},  {"\xC2\xA0", false}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(HoldsNonTextCharacter(text), expected) << text;
}

// What keeps bytes from being text: UTF-16 without its mark (either byte
// order, NULs on one side of the pairs) apart from binary data; UTF-16
// behind its mark and a NUL past the probe are text; the reader sees the same.
TEST(TextFiles, TextFaultsTellUtf16WithoutItsMarkFromBinaryData) {
  using namespace std::string_literals;
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919 + i / 13) & 0xFF);
  const std::pair<std::string, TextFault> cases[] = {
      {"Roux\tflour and fat\r\n", TextFault::None},
      {"R\0o\0u\0x\0\t\0\xE9\0\r\0\n\0"s, TextFault::Utf16WithoutMark},
      {"\0R\0o\0u\0x\0\t\0\xE9\0\r\0\n"s, TextFault::Utf16WithoutMark},
      {"\xFF\xFE" "R\0o\0u\0x\0"s, TextFault::None},
      {"\xFF\xFE" "R\0\0\0u\0x\0"s, TextFault::Binary},
      {"Roux\0\0\0 and fat\r\n"s, TextFault::Binary},
      {binary, TextFault::Binary},
      {std::string(kTextProbe, 'x') + "\0"s, TextFault::None},
  };
  for (const auto& [bytes, fault] : cases) {
    EXPECT_EQ(FindTextFault(bytes), fault) << bytes.substr(0, 12);
    EXPECT_EQ(TextFileReader::fromBytes(bytes).binary(), fault != TextFault::None) << bytes.substr(0, 12);
  }
  EXPECT_EQ(FindTextFault(std::string(kTextProbe, 'x') + "\0"s, kTextProbe + 1), TextFault::Binary);
}

// Read line by line in blocks, a file gives the lines the whole-file split gives: CR LF across
// a block's end, UTF-16 with a character cut at a block's end, a UTF-8 mark, no last line end.
TEST(TextFiles, ReaderGivesTheLinesOfTheWholeFile) {
  using namespace std::string_literals;
  std::string utf16 = "\xFF\xFE"s;
  for (const char* line : {"Braise - cook", "Cr\xC3\xA8me - \xE2\x82\xAC"}) {
    for (char32_t c : utf8::decode(line)) utf16 += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    utf16 += "\r\0\n\0"s;
  }
  const std::string longLine(65535, 'x');
  const std::string files[] = {"",
                               "a\r\nb\n\rc\rd",
                               "\xEF\xBB\xBFitemID,x\r\n",
                               longLine + "\r\nnext\r\n",
                               std::string(65534, 'y') + "\r\n\r\nlast",
                               "Cr\xE8me\nCr\xC3\xA8me",
                               std::string(65537, 'z') + utf16.substr(2),
                               utf16};
  for (const std::string& bytes : files) {
    const std::string text = DecodeTextFile(bytes);
    std::vector<std::string> expected;
    for (std::string_view l : SplitTextLines(text, LineEnds::Any)) expected.emplace_back(l);
    TextFileReader reader = TextFileReader::fromBytes(bytes);
    std::vector<std::string> lines;
    for (std::string line; reader.next(line);) lines.push_back(line);
    EXPECT_EQ(lines, expected) << bytes.substr(0, 20);
    EXPECT_EQ(reader.lineNumber(), static_cast<std::int64_t>(expected.size()));
    EXPECT_FALSE(reader.binary());
  }
  EXPECT_TRUE(TextFileReader::fromBytes(std::string(200000, '\0')).binary());
  EXPECT_THROW(TextFileReader(std::filesystem::path("/nonexistent/x.txt")), RuntimeError);
}

// Every block size from one byte up cuts the file at every place once: a
// UTF-8 character of two to four bytes, a Windows-1252 byte, a CR LF and a
// UTF-16 surrogate pair each cut across a block's end still give the lines
// of the whole file, and whether it ends at a line end.
TEST(TextFiles, SmallBlocksCutNoCharacterNorLineEnd) {
  using namespace std::string_literals;
  std::string utf16be = "\xFE\xFF"s;
  for (char32_t c : utf8::decode("Cr\xC3\xA8me \xF0\x9F\x8D\xB2\r\nx\r")) {
    if (c > 0xFFFF) {
      const char32_t v = c - 0x10000, high = 0xD800 + (v >> 10), low = 0xDC00 + (v & 0x3FF);
      utf16be += {static_cast<char>(high >> 8), static_cast<char>(high & 0xFF), static_cast<char>(low >> 8),
                  static_cast<char>(low & 0xFF)};
    } else {
      utf16be += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
    }
  }
  const std::string files[] = {"\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\r\n\xE2\x82\xAC 5\r\n\xF0\x9F\x8D\xB2\rCr\xE8me\n\r\nend",
                               utf16be};
  for (const std::string& bytes : files)
    for (std::size_t block = 1; block <= 9; ++block) {
      SCOPED_TRACE(block);
      const std::string text = DecodeTextFile(bytes);
      std::vector<std::string> expected;
      for (std::string_view l : SplitTextLines(text, LineEnds::Any)) expected.emplace_back(l);
      TextFileReader reader = TextFileReader::overBytes(bytes, TextCheck::Whole, block);
      std::vector<std::string> lines;
      for (std::string line; reader.next(line);) lines.push_back(line);
      EXPECT_EQ(lines, expected);
      EXPECT_EQ(reader.lineEnded(), bytes.ends_with('\r'));
      EXPECT_TRUE(reader.heldText());
    }
}

// Checked over every block, a file with a NUL in its last block (past the
// start's probe) gives its lines up to there and then raises the fault the
// whole file has; the same file checked at its start alone is read to its
// end.
TEST(TextFiles, AWholeCheckRaisesTheFaultOfTheLastBlock) {
  using namespace std::string_literals;
  std::string utf16 = "\xFF\xFE"s;
  for (char c : std::string(2 * kTextProbe, 'x') + "\r\n" + std::string(40, 'y') + "\r\n") utf16 += {c, '\0'};
  std::string unmarked;
  for (char c : std::string(2 * kTextProbe, 'u')) unmarked += {c, '\0'};
  const std::string lines = "Roux\r\n" + std::string(3 * kTextProbe, 'a') + "\r\n";
  const std::pair<std::string, TextFault> cases[] = {
      {lines + "flour\0 and fat\r\n"s, TextFault::Binary},
      {lines + unmarked, TextFault::Utf16WithoutMark},
      {utf16 + "\0\0"s, TextFault::Binary},
      {lines + "fat\r\n", TextFault::None},
  };
  for (const auto& [bytes, fault] : cases) {
    SCOPED_TRACE(bytes.substr(0, 12));
    ASSERT_EQ(FindTextFault(bytes, bytes.size()), fault);
    TextFileReader reader = TextFileReader::overBytes(bytes, TextCheck::Whole, 16);
    std::string line;
    ASSERT_TRUE(reader.next(line));
    if (fault == TextFault::None) {
      while (reader.next(line)) {
      }
      continue;
    }
    try {
      while (reader.next(line)) {
      }
      ADD_FAILURE() << "no fault raised";
    } catch (const TextFaultError& error) {
      EXPECT_EQ(error.fault(), fault);
    }
    TextFileReader unchecked = TextFileReader::overBytes(bytes, TextCheck::Start, 16);
    while (unchecked.next(line)) {
    }
    EXPECT_FALSE(unchecked.binary());
  }
}

TEST(TextFiles, ImportedCountWithTheSkippedList) {
  EXPECT_EQ(ImportedCountText(1, "term", std::vector<std::string>{}, "These lines were not imported."), "1 term imported.");
  EXPECT_EQ(ImportedCountText(0, "plate", {"Plate 1: no name"}, "These plates were not imported."),
            "0 plates imported.\r\nPlate 1: no name\r\nThese plates were not imported.");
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

// The records passed over kept as far as they are listed: the same text at
// every count, the reasons past the twentieth only counted.
TEST(TextFiles, SkippedRecordsKeepWhatTheListShows) {
  for (const int count : {0, 1, 20, 21, 5'000}) {
    SCOPED_TRACE(count);
    std::vector<std::string> all;
    SkippedRecords kept;
    for (int i = 1; i <= count; ++i) {
      all.push_back("Plate " + std::to_string(i) + ": bad");
      kept.add(all.back());
    }
    EXPECT_EQ(SkippedRecordsText(kept, "Done."), SkippedRecordsText(all, "Done."));
    EXPECT_EQ(kept.count(), count);
    EXPECT_EQ(kept.empty(), count == 0);
    EXPECT_EQ(kept.shown().size(), std::min<std::size_t>(all.size(), 20));
  }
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

// Ids written as they come, many blocks of them: the earlier file stays
// until the writer finishes, and when it is dropped unfinished; no
// temporary file is left beside it.
TEST(TextFiles, IdFileWrittenAsTheIdsComeReplacesTheEarlierOneWhenFinished) {
  testing::ShopApp shop;
  App& app = shop.app();
  const auto file = app.folder().resolve("recipeid.txt");
  WriteIdFile(app, {7});
  const auto others = [&] {
    std::int64_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
      count += entry.path().filename().string().starts_with("recipeid.txt") && entry.path() != file;
    return count;
  };
  std::string expected;
  {
    IdFileWriter ids(app);
    for (std::int64_t id = 1; id <= 30'000; ++id) ids.add(id * 3);
    EXPECT_EQ(ReadFileBytes(file), "7\r\n");
  }
  EXPECT_EQ(ReadFileBytes(file), "7\r\n");
  EXPECT_EQ(others(), 0);
  IdFileWriter ids(app);
  for (std::int64_t id = 1; id <= 30'000; ++id) {
    ids.add(id * 3);
    expected += std::to_string(id * 3) + "\r\n";
  }
  ids.finish();
  EXPECT_EQ(ReadFileBytes(file), expected);
  EXPECT_EQ(others(), 0);
}

}  // namespace
}  // namespace kelvaro
