// The glossary line splitter: the term before the first " - " (else the
// first "-"), term and definition trimmed; no term, no entry. The import of
// a file: what it stores and what it skips, files that hold no term.
#include "recipes/glossary_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/text_files.h"
#include "fixtures/shop_app.h"

namespace kelvaro {
namespace {

struct Line {
  const char* text;
  const char* term;  // nullptr: skipped
  const char* definition;
};

class GlossaryLines : public ::testing::TestWithParam<Line> {};

TEST_P(GlossaryLines, Split) {
  const Line& l = GetParam();
  const auto term = SplitGlossaryLine(l.text);
  if (!l.term) {
    EXPECT_FALSE(term.has_value()) << l.text;
    return;
  }
  ASSERT_TRUE(term.has_value()) << l.text;
  EXPECT_EQ(term->item, l.term);
  EXPECT_EQ(term->desc, l.definition);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GlossaryLines,
    ::testing::Values(Line{"Braise - cook slowly in liquid", "Braise", "cook slowly in liquid"},
                      Line{"Braise-cook slowly", "Braise", "cook slowly"},
                      Line{"deep-fry - cook immersed in fat", "deep-fry", "cook immersed in fat"},
                      Line{"Saute -", "Saute", ""}, Line{"  Roux - flour cooked in fat ", "Roux", "flour cooked in fat"},
                      Line{"Mom's Stew - a stew - hearty", "Mom's Stew", "a stew - hearty"},
                      Line{"- no term", nullptr, nullptr}, Line{"   - blank term", nullptr, nullptr},
                      Line{"a line without a dash", nullptr, nullptr}, Line{"", nullptr, nullptr}));

class GlossaryFile : public ::testing::Test {
 protected:
  GlossaryImport import(std::string bytes) {
    TextFileReader file = TextFileReader::fromBytes(std::move(bytes));
    return ImportGlossaryFile(t.db(), file);
  }
  std::string terms() { return t.text("SELECT group_concat(item || '=' || Desc, '|') FROM tblglossary"); }
  testing::ShopApp t;
};

// New terms stored; lines without a term, with characters no text holds, and terms held
// already (any letter case, earlier in the file too) listed by line; blank lines passed over.
TEST_F(GlossaryFile, StoresNewTermsListsSkippedLines) {
  using namespace std::string_literals;
  t.db().execute("INSERT INTO tblglossary (item, Desc) VALUES ('braise', 'kept')");
  const GlossaryImport r = import("Braise - again\r\nRoux - flour in fat\r\n\r\nno dash\r\n- no term\r\n"
                                  "Sa\x1Bute - junk\r\nROUX - twice\r\nDeglaze-lift the fond"s);
  EXPECT_EQ(r.added, 2);
  EXPECT_EQ(r.terms, 4);
  EXPECT_EQ(r.problems, (std::vector<std::string>{"Line 1: \"Braise\" is in the glossary already",
                                                  "Line 4: no \"-\" between a term and its definition",
                                                  "Line 5: no term before the \"-\"",
                                                  "Line 6: holds characters that are not text",
                                                  "Line 7: \"ROUX\" is in the glossary already"}));
  EXPECT_EQ(terms(), "braise=kept|Roux=flour in fat|Deglaze=lift the fond");
}

// Files without a readable term store nothing: empty, binary (NUL-filled, random bytes),
// lines of junk. UTF-16 behind its byte-order mark is read as text.
TEST_F(GlossaryFile, FilesWithoutATermStoreNothingUtf16IsRead) {
  std::string random;
  unsigned state = 7;
  for (int i = 0; i < 20000; ++i) random += static_cast<char>((state = state * 1103515245 + 12345) >> 16);
  const struct {
    std::string bytes;
    bool binary;
  } empty[] = {{"", false}, {std::string(4096, '\0'), true}, {random, true}, {"\x01\x02-\x03\r\nplain\r\n", false}};
  for (const auto& c : empty) {
    const GlossaryImport r = import(c.bytes);
    EXPECT_EQ(r.binary, c.binary) << c.bytes.size();
    EXPECT_EQ(r.terms, 0) << c.bytes.size();
  }
  EXPECT_EQ(t.text("SELECT count(*) FROM tblglossary"), "0");
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string("Braise - cook slowly\r\n")) utf16 += {c, '\0'};
  EXPECT_EQ(import(utf16).added, 1);
  EXPECT_EQ(terms(), "Braise=cook slowly");
}

// A file above the largest glossary file is refused whole, before it is read.
TEST_F(GlossaryFile, ATooLargeFileIsRefused) {
  const auto big = t.path() / "big.txt";
  { std::ofstream(big) << "Braise - cook slowly\r\n"; }
  std::filesystem::resize_file(big, kLargestGlossaryFile + 1);
  t.dialogs().choose(big.string());
  ImportGlossary(t.app());
  ASSERT_EQ(t.dialogs().messages().size(), 1u);
  EXPECT_EQ(t.dialogs().messages()[0].text,
            "This file is too large for a glossary (more than 16 MB); nothing was imported.");
  EXPECT_EQ(t.text("SELECT count(*) FROM tblglossary"), "0");
}

}  // namespace
}  // namespace kelvaro
