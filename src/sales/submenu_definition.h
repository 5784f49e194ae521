// A menu item's modifier definition (tblSubmenu, keyed by PlateID): the 32
// option texts (1-8 preparations, 9-16 removals, 17-24 additions, 25-32
// priced extras), the extras' prices and costs, the 24 mix items. One place
// for the field names, read by the order pad's option frame and the
// modifier window, written by the modifier window's save.
#pragma once

#include <array>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"

namespace kelvaro {

class Database;

struct SubmenuDefinition {
  // A field without a value is none: the control showing it keeps its text.
  using Text = std::optional<std::string>;
  std::array<Text, 33> options;  // 1-32
  std::array<Text, 9> prices;    // 1-8: ExtraP
  std::array<Text, 9> costs;     // 1-8: ExtraC
  std::array<Text, 25> mixes;    // 1-24
};

// The field of option row 1-32 ("Prep3", "Extra8").
std::string SubmenuOptionField(int row);

// The first row with the key; none without one.
std::optional<SubmenuDefinition> LoadSubmenu(Database& db, const std::string& plateId);
// Its read asked for ahead (Prefetch), with its table's counter.
void PrefetchSubmenu(Database& db, const std::string& plateId);

// What the save writes beside the choices.
struct SubmenuKeys {
  std::string plateId, plateId2, combi, menu;
};
// The definition's row: its ID (the key), the keys it is filed under and
// its choices, each none for a Null.
struct SubmenuRow {
  std::int64_t id = 0;
  SubmenuDefinition::Text plateId, plateId2, combi, menu;
  SubmenuDefinition definition;
};
using LoadedSubmenu = RowAsRead<SubmenuRow>;
std::optional<LoadedSubmenu> LoadSubmenuRow(Database& db, const std::string& plateId);

// The save of a definition the editor read as `shown` (none: keys.plateId
// had none): the keys and the choices of `now` (none as the empty text)
// that differ from the row as read, only while it stands so (the row then
// holds what a write of every field would leave); a new row only while the
// key still has none. ChangedElsewhere, nothing written, when another
// terminal changed, removed or added the row meanwhile. One transaction.
WriteOutcome SaveSubmenuAsRead(Database& db, const SubmenuKeys& keys, const std::optional<LoadedSubmenu>& shown,
                               const SubmenuDefinition& now);

}  // namespace kelvaro
