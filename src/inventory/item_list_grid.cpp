// LoadIngredientGrid and FilterIngredientGrid.
#include "inventory/item_list_grid.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalog/item_list_records.h"
#include "catalog/item_records.h"
#include "core/database/open_database.h"
#include "core/text_helpers.h"
#include "inventory/fraIngredients.h"
#include "inventory/item_upkeep_records.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// The grid's columns in order, as ItemListGridSelect selects them from the table.
constexpr int kNameColumn = 1, kPriceColumn = 4, kCostColumn = 5;

struct HeaderColumn {
  const char* text;
  int width;
};
// Each heading whole in its column; the name column gives up the room.
const HeaderColumn kHeader[] = {{"ID", 1000},        {"Ingredient/ Recipe", 3570}, {"Unit Spec", 1150},
                                {"Unit", 900},       {"Unit Price", 990},          {"Actual Cost", 1140},
                                {"Per Unit", 950}};
constexpr int kLeftCentre = 1;  // left, vertically centred

struct Query {
  std::string where;
  Params params;
};

enum class Selection { ByItemId, ByName };

// The rows the filter box chooses; nothing for an empty box.
std::optional<Query> chooseRows(const ComboBox& box, Selection selection) {
  const std::string key = LCase(box.text());
  if (selection == Selection::ByName) {
    if (box.text().empty()) return std::nullopt;
    return Query{" where lcase(ingredientlist) like ?", {"*" + key + "*"}};
  }
  const int entry = box.listIndex();
  if (box.text() == "Filter" || box.text() == "No Filter" || entry == 0) return Query{};
  if (entry == 1) return Query{" where cost=0", {}};
  if (entry == 2) return Query{" where itemid='Rcp'", {}};
  if (entry == 3) return Query{" where not itemid='Rcp' and cost>0", {}};
  if (box.text().empty()) return std::nullopt;
  return Query{" where ItemID = ?", {key}};
}

std::string cellText(const Variant& value, int column) {
  if (value.isNull() || value.isEmpty()) return {};
  std::string text = (column == kPriceColumn || column == kCostColumn) ? MoneyText(value) : CStr(value);
  if (column == kNameColumn) text = ProperCase(text);
  return text;
}

bool listed(const Variant& name) { return !name.isNull() && !(name.isText() && name.asText() == kNoCostName); }

void resetGrid(Grid& grid) {
  grid.clear();
  grid.setCols(kItemGridCols);
  for (int c = 0; c < 7; ++c) grid.setColWidth(c, kHeader[c].width);
  grid.setRows(1);
  for (int c = 0; c < 7; ++c) grid.setTextMatrix(0, c, kHeader[c].text);
  grid.setColAlignment(0, kLeftCentre);
  grid.setColAlignment(1, kLeftCentre);
}

// The name box's entries (name, item id), read whole before the box is filled.
std::vector<std::pair<std::string, std::int64_t>> readNameBox(Database& db) {
  std::vector<std::pair<std::string, std::int64_t>> names;
  db.forEachRow(ItemNamesStatement(), {}, [&](const std::vector<Variant>& row) {
    if (listed(row[1])) names.emplace_back(CStr(row[1]), row[0].toInt64());
  });
  return names;
}

void fillNameBox(ComboBox& box, const std::vector<std::pair<std::string, std::int64_t>>& names) {
  box.clear();
  for (const auto& [name, id] : names) {
    box.addItem(name);
    box.setItemData(box.newIndex(), id);
  }
}

std::string gridSelect(const Query& query) { return std::string(ItemListGridSelect()) + query.where; }

// The list is replaced only by a whole reading: a reading that fails
// leaves the grid, the name box and the rows as read as they were shown.
void loadGrid(fraIngredients& w, Selection selection) {
  Database& db = MainDatabase(w.app());
  const std::optional<Query> query = chooseRows(w.Combo3, selection);
  std::vector<std::pair<std::string, std::int64_t>> names;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::vector<Variant>> reads;
  if (query) {
    names = readNameBox(db);
    db.forEachRow(gridSelect(*query), query->params, [&](const std::vector<Variant>& cells) {
      if (!listed(cells[kNameColumn])) return;
      std::vector<std::string>& row = rows.emplace_back();
      row.reserve(kItemGridCols);
      for (int c = 0; c < kItemGridCols; ++c) row.push_back(ItemGridCellText(cells, c));
      reads.push_back(cells);
    });
  }
  w.Text1.setText("");
  resetGrid(w.flxg);
  w.listedReads.clear();
  if (!query) return;
  fillNameBox(w.Combo4, names);
  // By name, as the grid's own sort puts them; the reads kept in that order,
  // the texts moved into the grid.
  std::vector<std::vector<std::string>> sorted;
  sorted.reserve(rows.size());
  w.listedReads.reserve(reads.size());
  for (const std::size_t r : GridSortOrder(rows, kNameColumn, kNameColumn, grid_sort::kGenericAscending)) {
    sorted.push_back(std::move(rows[r]));
    w.listedReads.push_back(std::move(reads[r]));
  }
  rows.clear();
  w.flxg.addRows(std::move(sorted));
  w.flxg.setCol(kNameColumn);
}

}  // namespace

std::string ItemGridCellText(const std::vector<Variant>& read, int col) {
  return col >= 0 && static_cast<std::size_t>(col) < read.size() ? cellText(read[static_cast<std::size_t>(col)], col)
                                                                 : std::string();
}

void LoadIngredientGrid(fraIngredients& w) { loadGrid(w, Selection::ByItemId); }

void FilterIngredientGrid(fraIngredients& w) { loadGrid(w, Selection::ByName); }

void PrefetchIngredientGrid(fraIngredients& w, bool byName) {
  const std::optional<Query> query = chooseRows(w.Combo3, byName ? Selection::ByName : Selection::ByItemId);
  if (!query) return;
  Database& db = MainDatabase(w.app());
  Prefetch(db, ItemNamesStatement());
  Prefetch(db, gridSelect(*query), query->params);
}

}  // namespace kelvaro
