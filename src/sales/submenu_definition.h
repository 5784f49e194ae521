// A menu item's modifier definition (tblSubmenu, keyed by PlateID): the 32
// option texts (1-8 preparations, 9-16 removals, 17-24 additions, 25-32
// priced extras), the extras' prices and costs, the 24 mix items. One place
// for the field names, read by the order pad's option frame and the
// modifier window, written by the modifier window's save.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/value/variant.h"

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

// The definition with its row as read: every column of SubmenuColumnsAsRead
// (ID, PlateID, PlateID2, Combi, Menu, then the choice fields) in order.
struct SubmenuRow {
  SubmenuDefinition definition;
  std::vector<Variant> read;
};
std::optional<SubmenuRow> LoadSubmenuRow(Database& db, const std::string& plateId);
std::span<const char* const> SubmenuColumnsAsRead();

// What the save writes beside the choices.
struct SubmenuKeys {
  std::string plateId, plateId2, combi, menu;
};
// The save of a definition the editor read as `read` (empty: keys.plateId
// had none): the keys and the choices of `now` (none as the empty text)
// that differ from the row as read, only while it stands so (the row then
// holds what a write of every field would leave); a new row only while the
// key still has none. False, nothing written, when another terminal
// changed, removed or added the row meanwhile. One transaction.
bool SaveSubmenuAsRead(Database& db, const SubmenuKeys& keys, const std::vector<Variant>& read,
                       const SubmenuDefinition& now);

}  // namespace kelvaro
