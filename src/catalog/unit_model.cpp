// The unit words, the factor table and the pack model.
#include "catalog/unit_model.h"

#include <cmath>
#include <initializer_list>
#include <span>

#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "platform/value/format.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

struct UnitWords {
  std::initializer_list<std::string_view> words;
  std::string_view key;
  std::string_view stored = {};  // the spelling its unit is stored in; none: a word is kept
};

// Words whose letter case is their meaning, as the recipe files' unit
// codes read them: tested before the case is folded.
const UnitWords kCasedWords[] = {
    {{"T", "T."}, "tbsp"},
    {{"t", "t."}, "tsp"},
};

// Every other word the program's tables, editors and readers know, lower
// case, the key it gives and the spelling the item list and the plate lines
// store its unit in.
const UnitWords kWords[] = {
    {{"lb", "lbs", "lb.", "lbs.", "#", "pounds", "pound"}, "lb", "lb"},
    {{"oz", "oz.", "ozs", "ounces", "ounce"}, "oz", "oz"},
    {{"kilograms", "kilos", "kilo", "kilogram", "kg(s)", "kg", "kgs"}, "kg", "kg"},
    {{"grams", "gram", "gm", "gm(s)", "gms", "g"}, "gm", "gm"},
    {{"gallons", "gals", "gal", "gallon", "ga"}, "gal", "Gal"},
    {{"quarts", "quart", "qt", "qts"}, "qt", "Qt"},
    {{"pints", "pint", "pt", "pts", "p"}, "pints"},
    {{"cups", "cup", "c", "c.", "cs", "cps", "cp"}, "cups"},
    {{"fluid ounces", "fluid ounce", "fl ounces", "fl ounce", "fl oz", "fl ozs", "fl. oz", "fl. oz.", "fl.oz", "fl",
      "fl."},
     "fl. oz",
     "fl. oz"},
    {{"tbsp", "tbsp.", "tbsps", "tablespoon", "tablespoons", "tbs", "tbs.", "tb", "tbl", "tbls"}, "tbsp"},
    {{"tsp", "tsp.", "tsps", "teaspoon", "teaspoons", "ts"}, "tsp"},
    {{"litres", "litre", "liter", "liters", "l", "ls"}, "litres", "litres"},
    {{"millilitre", "ml", "millilitres", "mls", "milliliters", "milliliter"}, "ml", "ml"},
    {{"each", "ea.", "ea", "x", "pcs", "pc", "pc.", "pcs.", "piece", "pieces"}, "ea.", "Ea."},
    {{"pinch", "pn"}, "pinch"},
    {{"can", "cn"}, "can"},
    {{"pkg", "pk", "pkgs", "package", "packages"}, "pkg"},
};

// The one factor table: each weight and volume in ounces, a volume by its
// weight of water (a pint is a pound, a fluid ounce an ounce).
struct Measure {
  std::string_view key;
  double ounces;
};
constexpr double kOuncesPerGram = 1 / 28.349523125;
constexpr double kOuncesPerMillilitre = 1 / 29.5735295625;
constexpr Measure kMeasures[] = {
    {"lb", 16},         {"oz", 1},          {"kg", 1000 * kOuncesPerGram}, {"gm", kOuncesPerGram},
    {"gal", 128},       {"qt", 32},         {"pints", 16},                 {"cups", 8},
    {"fl. oz", 1},      {"tbsp", 0.5},      {"tsp", 1.0 / 6},              {"litres", 1000 * kOuncesPerMillilitre},
    {"ml", kOuncesPerMillilitre},
};

std::optional<double> ounces(std::string_view key) {
  for (const Measure& m : kMeasures)
    if (m.key == key) return m.ounces;
  return std::nullopt;
}

std::optional<std::string_view> keyIn(std::span<const UnitWords> table, std::string_view word) {
  for (const UnitWords& row : table)
    for (std::string_view w : row.words)
      if (w == word) return row.key;
  return std::nullopt;
}

// The key of a pack's piece: its word's; a bare number or a piece word
// ("24", "12 pcs") counts the item's own Unit in a ParUnit of another word
// (a Case of 6 cans), else eaches (a Case of 24 kept by the Case).
std::string pieceKeyOf(const std::string& word, const std::string& unitKey, bool parOfItsOwn) {
  const std::string key = Trim(word).empty() ? std::string("ea.") : UnitKeyOf(word);
  return key == "ea." && parOfItsOwn && !ounces(unitKey) ? unitKey : key;
}

}  // namespace

std::string UnitKeyOf(std::string_view unit) {
  const std::string trimmed = Trim(unit);
  if (const auto key = keyIn(kCasedWords, trimmed)) return std::string(*key);
  const std::string folded = LCase(trimmed);
  if (const auto key = keyIn(kWords, folded)) return std::string(*key);
  return folded;
}

std::optional<std::string> StoredUnitSpelling(std::string_view unit) {
  const std::string key = UnitKeyOf(unit);
  for (const UnitWords& row : kWords)
    if (row.key == key && !row.stored.empty()) return std::string(row.stored);
  return std::nullopt;
}

std::string UnitKeyIsSql(const std::string& column, const std::string& key, std::vector<std::string>& params) {
  // The words that give the key: the folded ones compared folded, the cased
  // ones as they are; a word no table knows is its own key.
  std::vector<std::string> folded, cased;
  for (const UnitWords& row : kWords)
    if (row.key == key) folded.insert(folded.end(), row.words.begin(), row.words.end());
  for (const UnitWords& row : kCasedWords)
    if (row.key == key) cased.insert(cased.end(), row.words.begin(), row.words.end());
  if (folded.empty() && cased.empty()) folded.push_back(key);
  const std::string text = "trim(coalesce(" + column + ", ''))";
  const auto in = [&](const std::string& expr, const std::vector<std::string>& words) {
    std::string sql = expr + " IN (";
    for (std::size_t i = 0; i < words.size(); ++i) {
      sql += std::string(i ? ", " : "") + "CAST(? AS TEXT)";
      params.push_back(words[i]);
    }
    return sql + ")";
  };
  std::string sql = "(" + in("lower(" + text + ")", folded);
  if (!cased.empty()) sql += " OR " + in(text + " COLLATE BINARY", cased);
  return sql + ")";
}

std::optional<double> UnitFactor(std::string_view fromKey, std::string_view toKey) {
  if (fromKey == toKey) return 1.0;
  const std::optional<double> from = ounces(fromKey), to = ounces(toKey);
  if (!from || !to) return std::nullopt;
  return *from / *to;
}

ItemUnitModel ReadItemUnits(const ItemUnitTexts& item) {
  ItemUnitModel m;
  const std::string unit = Trim(item.unit), par = Trim(item.parUnit);
  m.unitKey = UnitKeyOf(unit.empty() ? par : unit);
  m.countKey = par.empty() ? m.unitKey : UnitKeyOf(par);
  const PackSizeText pack = ReadPackSize(item.unitSpec);
  if (pack.pieces && *pack.pieces > 0) m.packPieces = pack.pieces;
  m.pieceKey = pieceKeyOf(pack.word, m.unitKey, m.countKey != m.unitKey);
  m.keptByPack = m.packPieces && !UnitFactor(m.pieceKey, m.unitKey);
  return m;
}

std::optional<double> ItemUnitModel::unitsPerPack() const {
  if (!packPieces) return std::nullopt;
  if (keptByPack) return 1.0;
  return *packPieces * *UnitFactor(pieceKey, unitKey);
}

bool ItemUnitModel::countsPacks() const { return keptByPack || countKey != unitKey; }

std::optional<double> ItemUnitModel::unitsPerCount() const { return countsPacks() ? unitsPerPack() : 1.0; }

std::optional<double> ItemUnitModel::unitsInLine(std::string_view lineUnit) const {
  const std::string line = Trim(lineUnit).empty() ? unitKey : UnitKeyOf(lineUnit);
  if (const std::optional<double> own = UnitFactor(line, unitKey)) return own;
  const std::optional<double> perPack = unitsPerPack();
  if (!perPack) return std::nullopt;
  if (const std::optional<double> pieces = UnitFactor(line, pieceKey)) return *pieces * *perPack / *packPieces;
  if (line == countKey && countsPacks()) return perPack;
  return std::nullopt;
}

std::optional<double> CostFromUnitPrice(const ItemUnitModel& item, double unitPrice) {
  const std::optional<double> units = item.unitsPerCount();
  if (!units || !(*units > 0)) return std::nullopt;
  return unitPrice / *units;
}

PackConversion ConvertPack(const ItemUnitTexts& before, const std::string& newPack) {
  const ItemUnitModel old = ReadItemUnits(before);
  const PackSizeText pack = ReadPackSize(newPack);
  PackConversion c;
  if (!old.packPieces || !pack.pieces || !(*pack.pieces > 0)) {
    c.unconverted = "a pack without a number of pieces says nothing of how much it holds";
    return c;
  }
  const std::optional<double> perPiece = UnitFactor(pieceKeyOf(pack.word, old.unitKey, old.countKey != old.unitKey), old.pieceKey);
  if (!perPiece) {
    c.unconverted = "a piece of " + Trim(newPack) + " can't be counted in a piece of " + Trim(before.unitSpec);
    return c;
  }
  // How many old packs the new pack holds.
  const double ratio = *pack.pieces * *perPiece / *old.packPieces;
  if (old.countsPacks()) {
    c.countFactor = 1 / ratio;
    c.unitPriceFactor = ratio;
  }
  if (old.keptByPack) c.costFactor = ratio;
  return c;
}

std::string PackChangeRefusal(const std::string& itemName, const ItemUnitTexts& before, const std::string& newPack,
                              const std::string& why) {
  const std::string par = Trim(before.parUnit).empty() ? Trim(before.unit) : Trim(before.parUnit);
  return itemName + " has stock on hand counted in " + par + " of " + Trim(before.unitSpec) +
         ", and its pack can't become " + Trim(newPack) + ": " + why +
         ". Count its stock out or give a pack the stock can be counted in, and try again.";
}

}  // namespace kelvaro
