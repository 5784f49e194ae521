// A list's entries as the menu's and the items' lists read them: a text and
// a whole-number key, from a statement's first two columns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/database.h"

namespace kelvaro {

// A list entry: its text and item data.
struct Entry {
  std::string text;
  std::int64_t data = 0;
};

// The rows of the statement as entries: the first column's text, the
// second's key (a whole number, a text of plain digits, else as CLng reads
// it; 0 when it is none); a one-column statement gives each entry 0.
std::vector<Entry> ReadEntries(Database& db, const std::string& sql, const Params& params = {});
// A key value as ReadEntries takes it as item data.
std::int64_t EntryKey(const Variant& key);

}  // namespace kelvaro
