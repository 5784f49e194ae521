// The items the sales screen reads to fill a line.
#include "sales/chooser_records.h"

#include "platform/data/queued_write.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

std::int64_t ItemIdOf(const std::string& text) { return static_cast<std::int64_t>(Round(Val(text))); }

namespace {

constexpr const char* kMenuTab = "SELECT * FROM tblMenuTab WHERE Category = ?1 ORDER BY ID";

}  // namespace

std::optional<QueryRow> MenuTabRow(Database& db, std::int64_t menuId) {
  return FirstRow(db, kMenuTab, {Variant(menuId)});
}

void PrefetchMenuTabRow(Database& db, std::int64_t menuId) { Prefetch(db, kMenuTab, {Variant(menuId)}); }

std::optional<QueryRow> ComboRowById(Database& db, std::int64_t id) {
  return FirstRow(db, "SELECT * FROM tblcombo WHERE id = ?1", {Variant(id)});
}

std::vector<std::string> ComboOptions(Database& db, std::int64_t id) {
  std::vector<std::string> options;
  const std::optional<QueryRow> combo = ComboRowById(db, id);
  for (int i = 1; combo && i <= 10; ++i) {
    const std::string option = combo->field("opt" + std::to_string(i)).toTextOrEmpty();
    if (!Trim(option).empty()) options.push_back(option);
  }
  return options;
}

namespace {

constexpr const char* kMenuRows = "SELECT Menu, MenuID FROM tblQMenu ORDER BY Menu";

}  // namespace

void ForEachMenuRow(Database& db, const std::function<void(const std::vector<Variant>&)>& row) {
  db.forEachRow(kMenuRows, {}, row);
}

void PrefetchMenuRows(Database& db) { Prefetch(db, kMenuRows); }

std::optional<QueryRow> ComboRow(Database& db, const std::string& combo) {
  return FirstRow(db, "SELECT * FROM tblcombo WHERE combo = ?1 ORDER BY id", {Variant(combo)});
}

}  // namespace kelvaro
