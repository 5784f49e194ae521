// Reading, checking and writing the item cost file.
#include "inventory/item_cost_import.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "catalog/item_records.h"
#include "catalog/unit_model.h"
#include "core/money_entry.h"
#include "core/text_files.h"
#include "core/text_helpers.h"
#include "inventory/inventory_valuation.h"
#include "inventory/item_cost_csv.h"
#include "inventory/item_rules.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/write_runner.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// The file's column headings, by field: a field holding its own column's
// heading (letter case aside) is not written.
constexpr const char* kHeadings[7] = {"itemID", "Ingredient", "Unit Spec", "Unit", "Unit Price", "Cost", "Per Unit"};
enum Field { kItemId, kName, kUnitSpec, kParUnit, kUnitPrice, kCost, kUnit };
constexpr std::size_t kMaxListed = 20;

std::string normalise(const std::string& field) { return LCase(Trim(field)); }

// A money field, each "$" read as a blank: Null when empty, its number when
// the rest is a plain decimal, or nothing ("1,080.00", "1e3", "(5)", "4$50").
std::optional<Variant> moneyField(const std::string& normalised) {
  const std::string text = Trim(Replace(normalised, "$", " "));
  if (text.empty()) return Variant::null();
  const std::optional<double> number = EntryAmount(text);
  if (!number) return std::nullopt;
  return Variant(*number);
}

// The stored name: the normalised name, with " (Recipe)" for a recipe line
// (within the name's field, as every recipe's item is named).
std::string storedName(const ItemCostFields& f) {
  const std::string name = normalise(f[kName]);
  const std::string suffix = " (Recipe)";
  if (normalise(f[kItemId]) == "rcp" && !(Len(name) >= Len(suffix) && LCase(Right(name, Len(suffix))) == LCase(suffix)))
    return RecipeItemNamed(name);
  return name;
}

// The cost of one Unit from the unit price (CostFromUnitPrice: a piece's
// share of its pack, a Unit that is the pack its price) when the price is
// not 0, as "##.00"; else the file's own cost.
Variant costOf(const ItemCostFields& f, const Variant& price, const Variant& fileCost) {
  const double unitPrice = price.isNull() ? 0.0 : price.toDouble();
  const ItemUnitModel units =
      ReadItemUnits({normalise(f[kUnit]), normalise(f[kParUnit]), normalise(f[kUnitSpec])});
  const std::optional<double> cost = unitPrice != 0 ? CostFromUnitPrice(units, unitPrice) : std::nullopt;
  if (cost) {
    const double actual = *cost;
    if (std::isfinite(actual) && actual != 0) {
      if (auto rounded = ParseNumber(Format(Variant(actual), "##.00"))) return Variant(*rounded);
    }
  }
  return fileCost;
}

// The line's item, or why it can't be imported.
std::variant<ItemCostLine, std::string> checkLine(const ItemCostFields& f) {
  ItemCostLine line;
  line.name = storedName(f);
  line.shownName = Trim(f[kName]);
  if (Trim(line.name).empty()) return std::string("no item name");
  if (LCase(line.name) == LCase(kNoCostName)) return std::string("the name \"No Cost\" is kept for lines without a cost");
  const std::optional<Variant> price = moneyField(normalise(f[kUnitPrice]));
  if (!price) return std::string("the unit price is not a number");
  const std::optional<Variant> cost = moneyField(normalise(f[kCost]));
  if (!cost) return std::string("the cost is not a number");
  const Variant actualCost = costOf(f, *price, *cost);
  const std::pair<Field, const Variant*> amounts[] = {{kUnitPrice, &*price}, {kCost, &*cost}, {kCost, &actualCost}};
  for (const auto& [field, amount] : amounts)
    if (!amount->isNull())
      if (std::string refusal = MoneyRangeRefusal(kHeadings[field], amount->toDouble()); !refusal.empty())
        return refusal;
  auto unlessHeader = [&](Field field, Variant value) {
    return normalise(f[field]) == LCase(kHeadings[field]) ? Variant() : std::move(value);
  };
  ItemColumns& c = line.columns;
  c.name = line.name;
  c.itemId = unlessHeader(kItemId, normalise(f[kItemId]));
  c.unitSpec = unlessHeader(kUnitSpec, normalise(f[kUnitSpec]));
  c.parUnit = unlessHeader(kParUnit, normalise(f[kParUnit]));
  c.unitPrice = unlessHeader(kUnitPrice, *price);
  c.cost = unlessHeader(kCost, actualCost);
  c.unit = unlessHeader(kUnit, normalise(f[kUnit]));
  return line;
}

bool isHeader(const ItemCostFields& f) {
  return normalise(f[kItemId]) == LCase(kHeadings[kItemId]) && normalise(f[kName]) == LCase(kHeadings[kName]);
}

}  // namespace

namespace {

// One line of the file (its number from 1): the item it writes, why it is
// skipped, or nothing for a blank line and the header line.
std::variant<std::monostate, ItemCostLine, SkippedLine> readLine(std::string_view raw, std::int64_t number) {
  if (Trim(raw).empty()) return {};
  if (HoldsNonTextCharacter(raw)) return SkippedLine{number, "holds characters that are not text"};
  auto fields = ReadItemCostFields(raw);
  if (auto* error = std::get_if<CsvLineError>(&fields)) return SkippedLine{number, error->reason};
  const ItemCostFields& f = std::get<ItemCostFields>(fields);
  if (isHeader(f)) return {};
  auto checked = checkLine(f);
  if (auto* reason = std::get_if<std::string>(&checked)) return SkippedLine{number, *reason};
  ItemCostLine& line = std::get<ItemCostLine>(checked);
  line.number = number;
  return std::move(line);
}

// Every line of the file in turn: a good one to `take`, a skipped one to `skip`.
void readLines(TextFileReader& file, const std::function<void(ItemCostLine&&)>& take,
               const std::function<void(SkippedLine&&)>& skip) {
  for (std::string raw; file.next(raw);) {
    auto read = readLine(raw, file.lineNumber());
    if (auto* line = std::get_if<ItemCostLine>(&read)) take(std::move(*line));
    else if (auto* skipped = std::get_if<SkippedLine>(&read)) skip(std::move(*skipped));
  }
}

// True when the line gives the item another pack than `pack` (letter case
// and blanks at either end aside, as the import stores it).
bool changesPack(const ItemCostLine& line, const Variant& pack) {
  return !line.columns.unitSpec.isEmpty() &&
         normalise(line.columns.unitSpec.toTextOrEmpty()) != normalise(pack.toTextOrEmpty());
}

// A line that changes a listed item's pack converts the item's figures as
// the item list converts them (ChangedPackFigures, from `stock` as the item
// stands before the line): the stock figures to write are returned, the
// prices set in `line`. A unit price the file changes stands with the
// line's cost; a kept one, and the cost with it, follow the goods the new
// pack holds. Refused (raised, nothing of the file stored) while stock is
// on hand and no road relates the packs.
ItemValues convertPack(const InventoryItem& stock, ItemCostLine& line) {
  PackChange change{stock, line.columns.unitSpec.toTextOrEmpty(), {}, {}};
  const Variant& price = line.columns.unitPrice;
  const bool priceKept =
      price.isNumber() && WholeCents(price.toDouble()) == WholeCents(StoredNumber(stock.unitPrice));
  if (!priceKept) {
    change.typedUnitPrice = price.toTextOrEmpty();
    change.typedCost = line.columns.cost.toTextOrEmpty();
  }
  PackFigures figures = ChangedPackFigures(line.shownName, change);
  if (!figures.refusal.empty()) throw RuntimeError(err::kInvalidOperation, figures.refusal, kPackChangeTitle);
  if (priceKept) line.columns.unitPrice = line.columns.cost = Variant();
  ItemValues counts;
  for (auto& [member, value] : figures.written) {
    if (member == &InventoryItem::unitPrice) line.columns.unitPrice = std::move(value);
    else if (member == &InventoryItem::cost) line.columns.cost = std::move(value);
    else counts.emplace_back(member, std::move(value));
  }
  return counts;
}

// The item's figures once a line is written: its stock figures and every
// figure of the stock it writes.
void writtenOver(InventoryItem& stock, const ItemCostLine& line, const ItemValues& counts) {
  const std::pair<Variant InventoryItem::*, const Variant*> columns[] = {
      {&InventoryItem::unitSpec, &line.columns.unitSpec},   {&InventoryItem::unit, &line.columns.unit},
      {&InventoryItem::parUnit, &line.columns.parUnit},     {&InventoryItem::unitPrice, &line.columns.unitPrice},
      {&InventoryItem::cost, &line.columns.cost}};
  for (const auto& [member, value] : columns)
    if (!value->isEmpty()) stock.*member = *value;
  for (const auto& [member, value] : counts) stock.*member = value;
}

// A line's new item: its columns, with no supplier.
ItemColumns newItem(const ItemCostLine& line) {
  ItemColumns columns = line.columns;
  columns.supplierId = "0";
  columns.supplierId2 = 0;
  return columns;
}

// The columns the lines write, which every named item is checked with the
// commit to stand as read over; the stock figures a change of pack converts
// are read with them, and checked only for an item whose counts are
// converted (a sale moves the stock of any item meanwhile).
constexpr ItemColumnSet kWrittenItemColumns{ItemColumn::Name,    ItemColumn::ItemId, ItemColumn::UnitSpec,
                                            ItemColumn::UnitPrice, ItemColumn::ParUnit, ItemColumn::Cost,
                                            ItemColumn::Unit};
constexpr ItemColumnSet kImportedItemColumns = kWrittenItemColumns | kStockItemColumns;
// The names one statement reads (and its check holds): a few statements for
// the whole file, each well within the engines' count of values.
constexpr std::size_t kNamesPerRead = 500;

// The items of some of the file's names, as one statement reads them and
// its check holds them: none added, none gone, each as read.
struct NameBatch {
  std::string where;
  Params names;
  std::vector<LoadedItem> read;
};

// What the lines rest on: each name's item (the first by ID) as read, found
// by its name in any letter case (the rows the engine's own match gave).
struct ReadItems {
  std::vector<NameBatch> batches;
  std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> items;  // batch, row
  const LoadedItem* item(const std::string& name) const {
    const auto at = items.find(LCase(name));
    return at == items.end() ? nullptr : &batches[at->second.first].read[at->second.second];
  }
};

// The file's names in batches, in the order of their first lines.
std::vector<NameBatch> nameBatches(const std::vector<ItemCostLine>& lines) {
  std::vector<NameBatch> batches;
  std::unordered_set<std::string> seen;
  for (const ItemCostLine& line : lines) {
    if (!seen.insert(line.name).second) continue;
    if (batches.empty() || batches.back().names.size() == kNamesPerRead) batches.emplace_back();
    batches.back().names.emplace_back(line.name);
  }
  for (NameBatch& batch : batches) {
    std::string marks;
    for (std::size_t i = 0; i < batch.names.size(); ++i) marks += i == 0 ? "?" : ", ?";
    batch.where = "ingredientlist IN (" + marks + ")";
  }
  return batches;
}

// Every name's item read before the lock, a statement a batch (on a server
// the batches after the first asked for ahead, the reads sent together).
ReadItems readItems(Database& db, const std::vector<ItemCostLine>& lines) {
  const RowDef<InventoryItem>& row = InventoryItemRow(kImportedItemColumns);
  ReadItems read;
  read.batches = nameBatches(lines);
  for (std::size_t b = 1; b < read.batches.size(); ++b)
    PrefetchUnlessWaiting(db, row.selectSql(read.batches[b].where) + " ORDER BY ID", read.batches[b].names);
  ReadBeforeTransaction(db, [&] {
    for (NameBatch& batch : read.batches) batch.read = row.load(db, batch.where, batch.names, "ID");
  });
  for (std::size_t b = 0; b < read.batches.size(); ++b)
    for (std::size_t r = 0; r < read.batches[b].read.size(); ++r)
      read.items.emplace(LCase(read.batches[b].read[r].asRead().name.toTextOrEmpty()), std::make_pair(b, r));
  return read;
}

// What the lines write: a name's first line adds its item when none is
// listed; every other line writes the columns it changes (a line changing
// nothing writes nothing); each listed item a line gives another pack has
// its counts converted from its stock as read.
struct LineWrite {
  std::size_t line = 0;
  bool adds = false;
  ItemColumns columns;
};
struct PlannedWrites {
  std::vector<LineWrite> lines;
  std::unordered_map<std::string, ItemValues> counts;
};

// The line's columns that differ from the item as the lines before leave it.
ItemColumns changedColumns(const ItemCostLine& line, const InventoryItem& item) {
  const std::pair<Variant ItemColumns::*, Variant InventoryItem::*> columns[] = {
      {&ItemColumns::name, &InventoryItem::name},         {&ItemColumns::itemId, &InventoryItem::itemId},
      {&ItemColumns::unitSpec, &InventoryItem::unitSpec}, {&ItemColumns::unitPrice, &InventoryItem::unitPrice},
      {&ItemColumns::parUnit, &InventoryItem::parUnit},   {&ItemColumns::cost, &InventoryItem::cost},
      {&ItemColumns::unit, &InventoryItem::unit}};
  ItemColumns changed;
  for (const auto& [column, member] : columns) {
    const Variant& value = line.columns.*column;
    if (!value.isEmpty() && !SameStoredValue(value, item.*member)) changed.*column = value;
  }
  return changed;
}

bool writesNothing(const ItemColumns& c) {
  return c.name.isEmpty() && c.itemId.isEmpty() && c.unitSpec.isEmpty() && c.unitPrice.isEmpty() &&
         c.parUnit.isEmpty() && c.cost.isEmpty() && c.unit.isEmpty();
}

PlannedWrites plannedWrites(const std::vector<ItemCostLine>& lines, const ReadItems& read) {
  PlannedWrites planned;
  struct Standing {
    InventoryItem item;
    bool listed = false;  // a stock read to convert
  };
  std::unordered_map<std::string, Standing> standing;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto at = standing.find(lines[i].name);
    if (at == standing.end()) {
      if (const LoadedItem* listed = read.item(lines[i].name)) {
        at = standing.emplace(lines[i].name, Standing{listed->asRead(), true}).first;
      } else {
        Standing added;
        added.item.name = lines[i].name;
        writtenOver(added.item, lines[i], {});
        if (!lines[i].columns.itemId.isEmpty()) added.item.itemId = lines[i].columns.itemId;
        standing.emplace(lines[i].name, std::move(added));
        planned.lines.push_back({i, true, newItem(lines[i])});
        continue;
      }
    }
    ItemCostLine line = lines[i];
    InventoryItem& item = at->second.item;
    ItemValues lineCounts;
    if (at->second.listed && changesPack(line, item.unitSpec)) lineCounts = convertPack(item, line);
    ItemColumns changed = changedColumns(line, item);
    if (!line.columns.itemId.isEmpty()) item.itemId = line.columns.itemId;
    item.name = line.name;
    writtenOver(item, line, lineCounts);
    if (!writesNothing(changed)) planned.lines.push_back({i, false, std::move(changed)});
    if (lineCounts.empty()) continue;
    ItemValues& counts = planned.counts[line.name];
    for (auto& [member, value] : lineCounts) {
      const auto held = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == member; });
      if (held != counts.end()) held->second = std::move(value);
      else counts.emplace_back(member, std::move(value));
    }
  }
  return planned;
}

}  // namespace

ItemCostFile ReadItemCostFile(std::string_view bytes) {
  ItemCostFile file;
  TextFileReader reader = TextFileReader::fromBytes(std::string(bytes));
  if (reader.binary()) {
    file.skipped.push_back({1, "not a text file"});
    return file;
  }
  readLines(
      reader, [&](ItemCostLine&& line) { file.lines.push_back(std::move(line)); },
      [&](SkippedLine&& skipped) { file.skipped.push_back(std::move(skipped)); });
  return file;
}

// Each name's item read before the lock; the checks that they stand as
// read (a check a batch of names, by the item row's rule), the converted
// items' counts and every line's write go under it (on a server with the
// commit, in one exchange), read again while they changed. A name's later
// lines rewrite the item its first line found or added.
ToldOutcome WriteItemCosts(Database& db, const std::vector<ItemCostLine>& lines, std::int64_t& added) {
  added = 0;
  if (lines.empty()) return {};
  ReadItems read;
  PlannedWrites planned;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.readsAhead = true;  // the batches' reads asked for ahead go with the first
  plan.read = [&](Database&) {
    read = readItems(db, lines);
    planned = plannedWrites(lines, read);
  };
  plan.write = [&](Database&) {
    added = 0;
    const RowDef<InventoryItem>& checked = InventoryItemRow(kWrittenItemColumns);
    for (const NameBatch& batch : read.batches) {
      std::vector<LoadedItem> asRead;
      for (const LoadedItem& item : batch.read) asRead.push_back(checked.fromStored(checked.values(item.asRead())));
      Params params;
      const std::string sql = checked.rowsStandSql(batch.where, batch.names, asRead, params);
      CheckStands(db, sql, params);
    }
    // Each converted item's counts written while it stands as read.
    for (const auto& [name, counts] : planned.counts) {
      LoadedItem counted = *read.item(name);
      for (const auto& [member, value] : counts) counted.row.*member = value;
      if (UpdateItemAsRead(db, kImportedItemColumns, counted) != WriteOutcome::Stored)
        throw RuntimeError(err::kChangedMeanwhile, "An item's stock changed meanwhile.", "Importing Ingredients");
    }
    for (const LineWrite& write : planned.lines) {
      if (!write.adds) {
        QueueUpdateItemNamed(db, lines[write.line].name, write.columns);
        continue;
      }
      AddItem(db, write.columns);
      ++added;
    }
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) == WriteOutcome::ChangedElsewhere) {
    added = 0;
    return {WriteOutcome::ChangedElsewhere,
            RuntimeError(err::kChangedMeanwhile,
                         "The items were changed at another terminal while they were read: nothing was stored. "
                         "Import the file again to store its costs.",
                         "Importing Ingredients")};
  }
  return {};
}

// The whole file is read first, its lines written together.
ItemCostImport ImportItemCosts(Database& db, TextFileReader& file) {
  ItemCostImport result;
  result.binary = file.binary();
  if (result.binary) return result;
  std::vector<ItemCostLine> lines;
  readLines(
      file, [&](ItemCostLine&& line) { lines.push_back(std::move(line)); },
      [&](SkippedLine&& skipped) {
        if (++result.skippedCount <= static_cast<std::int64_t>(kMaxListed)) result.skipped.push_back(std::move(skipped));
      });
  result.written = WriteItemCosts(db, lines, result.added);
  if (result.written.outcome == WriteOutcome::Stored) result.stored = static_cast<std::int64_t>(lines.size());
  return result;
}

std::string SkippedLinesText(const std::vector<SkippedLine>& skipped, std::int64_t total) {
  std::string text = "These lines were not imported:";
  for (std::size_t i = 0; i < skipped.size() && i < kMaxListed; ++i)
    text += "\r\nLine " + std::to_string(skipped[i].number) + ": " + skipped[i].reason;
  const auto listed = static_cast<std::int64_t>(std::min(skipped.size(), kMaxListed));
  if (total > listed) text += "\r\n... and " + std::to_string(total - listed) + " more.";
  return text;
}

std::string SkippedLinesText(const std::vector<SkippedLine>& skipped) {
  return SkippedLinesText(skipped, static_cast<std::int64_t>(skipped.size()));
}

}  // namespace kelvaro
