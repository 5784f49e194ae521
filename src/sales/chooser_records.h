// What the sales screen reads beside the menu items and items (catalog/):
// combinations (tblcombo), the order pad's menu tabs (tblMenuTab) and the
// menus (tblQMenu) the choosers list.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/first_row.h"

namespace kelvaro {

// An item id written as text (a box, a grid cell): its leading number, rounded.
std::int64_t ItemIdOf(const std::string& text);

// The order pad's menu: its tab captions (Menu1 to Menu16); the read asked
// for ahead too. Its items are read by ForEachMenuSlot (catalog/).
std::optional<QueryRow> MenuTabRow(Database& db, std::int64_t menuId);
void PrefetchMenuTabRow(Database& db, std::int64_t menuId);

// The parts a combination offers: opt1 to opt10 that are not blank, as stored.
std::vector<std::string> ComboOptions(Database& db, std::int64_t id);
// Every field of the combination with the id.
std::optional<QueryRow> ComboRowById(Database& db, std::int64_t id);

// The menus by name: Menu, MenuID.
void ForEachMenuRow(Database& db, const std::function<void(const std::vector<Variant>&)>& row);
// Its read asked for ahead (Prefetch).
void PrefetchMenuRows(Database& db);
// The first combination of the name, every field.
std::optional<QueryRow> ComboRow(Database& db, const std::string& combo);

}  // namespace kelvaro
