// Reading, checking and writing the item cost file.
#include "inventory/item_cost_import.h"

#include <cmath>
#include <optional>

#include "core/money_entry.h"
#include "core/text_files.h"
#include "core/text_helpers.h"
#include "inventory/item_cost_csv.h"
#include "platform/data/database.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// The file's column headings, by field: a field holding its own column's
// heading (letter case aside) is not written.
constexpr const char* kHeadings[7] = {"itemID", "Ingredient", "Unit Spec", "Unit", "Unit Price", "Cost", "Per Unit"};
enum Field { kItemId, kName, kUnitSpec, kParUnit, kUnitPrice, kCost, kUnit };
constexpr std::size_t kMaxListed = 20;

std::string normalise(const std::string& field) { return LCase(Trim(field)); }

// A money field without its "$": Null when empty, its number, or nothing
// when it is no number.
std::optional<Variant> moneyField(const std::string& normalised) {
  const std::string text = Trim(Replace(normalised, "$", " "));
  if (text.empty()) return Variant::null();
  const std::optional<double> number = ParseNumber(text);
  if (!number) return std::nullopt;
  return Variant(*number);
}

// The stored name: the normalised name, with " (Recipe)" for a recipe line.
std::string storedName(const ItemCostFields& f) {
  std::string name = normalise(f[kName]);
  const std::string suffix = " (Recipe)";
  if (normalise(f[kItemId]) == "rcp" && !(Len(name) >= Len(suffix) && LCase(Right(name, Len(suffix))) == LCase(suffix)))
    name += suffix;
  return name;
}

// Unit price over UnitSpec's leading number when both are non-zero,
// as "##.00"; else the file's own cost.
Variant costOf(const ItemCostFields& f, const Variant& price, const Variant& fileCost) {
  const double unitSpec = LeadingNumber(normalise(f[kUnitSpec]));
  const double unitPrice = price.isNull() ? 0.0 : price.toDouble();
  if (unitSpec != 0 && unitPrice != 0) {
    const double actual = unitPrice / unitSpec;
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

ItemCostFile ReadItemCostFile(std::string_view bytes) {
  ItemCostFile file;
  const std::string text = DecodeTextFile(bytes);
  std::int64_t number = 0;
  for (std::string_view raw : SplitTextLines(text, LineEnds::Any)) {
    ++number;
    if (Trim(raw).empty()) continue;
    if (raw.find('\0') != std::string_view::npos) {
      file.skipped.push_back({number, "a NUL character"});
      continue;
    }
    auto fields = ReadItemCostFields(raw);
    if (auto* error = std::get_if<CsvLineError>(&fields)) {
      file.skipped.push_back({number, error->reason});
      continue;
    }
    const ItemCostFields& f = std::get<ItemCostFields>(fields);
    if (isHeader(f)) continue;
    auto checked = checkLine(f);
    if (auto* reason = std::get_if<std::string>(&checked)) {
      file.skipped.push_back({number, *reason});
      continue;
    }
    ItemCostLine& line = file.lines.emplace_back(std::move(std::get<ItemCostLine>(checked)));
    line.number = number;
  }
  return file;
}

std::int64_t WriteItemCosts(Database& db, const std::vector<ItemCostLine>& lines) {
  std::int64_t added = 0;
  Database::Transaction t(db);
  for (const ItemCostLine& line : lines) {
    if (const auto id = FindItemByName(db, line.name)) {
      UpdateItem(db, *id, line.columns);
      continue;
    }
    ItemColumns columns = line.columns;
    columns.supplierId = "0";
    columns.supplierId2 = 0;
    AddItem(db, columns);
    ++added;
  }
  t.commit();
  return added;
}

std::string SkippedLinesText(const std::vector<SkippedLine>& skipped) {
  std::string text = "These lines were not imported:";
  for (std::size_t i = 0; i < skipped.size() && i < kMaxListed; ++i)
    text += "\r\nLine " + std::to_string(skipped[i].number) + ": " + skipped[i].reason;
  if (skipped.size() > kMaxListed) text += "\r\n... and " + std::to_string(skipped.size() - kMaxListed) + " more.";
  return text;
}

}  // namespace kelvaro
