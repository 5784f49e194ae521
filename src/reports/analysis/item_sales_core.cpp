// The analysis core: rows, one pass over the lines, totals, classes.
#include "reports/analysis/item_sales_core.h"

#include <algorithm>

#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// Computes the item sales report from menu items and ticket lines, without touching a database or
// a window. Report rows are built first, the tally indexes those of sold items by name, each line
// is then added to the rows its name reaches, and finish() derives the totals before it rates each
// row against them. Names are the only link between lines and rows, so both sides must be trimmed
// and lower-cased alike; a line that matches no row counts nowhere. Money is kept in whole cents
// until it is turned into text.
constexpr std::string_view kPizzaPrefix = "PIZZA : ";
// Used both to name the size rows and to strip the tags from a line's text, so they stay in lower
// case and keep their leading space. Their order is the order of the size rows.
constexpr std::string_view kSizeTags[] = {" [sml]", " [med]", " [reg]", " [lrg]", " [xlg]"};

std::string WithoutNote(std::string_view item) {
  std::string text = LCase(Trim(item));
  // "Soup -- no salt" becomes "soup". A text that begins with the dashes keeps them, since the
  // trim has removed the space the search needs.
  if (const std::size_t note = text.find(" -- "); note != std::string::npos) text.resize(note);
  return Trim(text);
}

// The running sum as the two-decimal text would carry it: rounded after every addition.
long long AddToCents(long long cents, double amount) {
  // Adding 1.004 twice gives 1.00 and then 2.00, where one rounding at the end would give 2.01.
  return decimal::toCents(static_cast<double>(cents) / 100.0 + amount);
}

std::string Money(long long cents) { return FormatNumber(static_cast<double>(cents) / 100.0, "##.00"); }

struct ClassName {
  bool popular, profitable;
  const char* name;
  const char* number;
};
// The four entries cover every pair of the two flags, so the search in finish() finds exactly one.
// The numbers exist for sorting, best class highest.
constexpr ClassName kClasses[] = {
    {true, true, "STAR", "4"},
    {true, false, "PLOWHORSE", "3"},
    {false, true, "PUZZLE", "2"},
    {false, false, "DOG", "1"},
};

// A group row as shown: a ruled line across the figures, or the tab's name
// in brackets over empty cells; both keep "--------" as their item id.
void FinishGroupRow(std::array<std::string, kItemSalesColumns>& cells, const ReportRowName& row) {
  // Runs after the row has its zeros, LOW marks and class, and overwrites them. The class number
  // lies outside the loop below and keeps the "1" of DOG.
  if (row.kind == ItemSalesRowKind::Item) return;
  cells[kColPlateId] = "--------";
  const bool separator = row.kind == ItemSalesRowKind::Separator;
  cells[kColItem] = separator ? std::string(61, '-') : "[" + row.name + "]";
  for (int c = kColUnits; c <= kColClass; ++c) {
    // The dashes follow the column widths: 15 for the figures, 22 for the two categories, 40 for
    // the class.
    const std::size_t dashes = c <= kColProfit ? 15 : c <= kColProfitCateg ? 22 : 40;
    cells[static_cast<std::size_t>(c)] = separator ? std::string(dashes, '-') : std::string();
  }
}

}  // namespace

// "Pizza : Margherita [lrg] -- thin" becomes "margherita", so all sizes of an item meet in its one
// summary row.
std::string FoldSaleItemName(std::string_view item) {
  std::string text = WithoutNote(item);
  if (text.starts_with("pizza : ")) text.erase(0, kPizzaPrefix.size());
  for (std::string_view tag : kSizeTags)
    if (text.ends_with(tag)) {
      text.resize(text.size() - tag.size());
      // Only one tag goes: "x [sml] [med]" becomes "x [sml]".
      break;
    }
  return Trim(text);
}

// Keeps the pizza prefix and the size tag, which tell the rows of the full view apart.
std::string ExactSaleItemName(std::string_view item) { return WithoutNote(item); }

std::vector<ReportRowName> BuildReportRows(const std::vector<PlateRecord>& plates, bool summaryView) {
  std::vector<ReportRowName> rows;
  rows.reserve(plates.size());
  for (const PlateRecord& p : plates) {
    const std::string trimmed = Trim(p.plate);
    if (summaryView) {
      rows.push_back({trimmed, p.id});
      continue;
    }
    const std::string prefix = Trim(p.pizza) == "Yes" ? std::string(kPizzaPrefix) : std::string();
    // An item without sizes gets one row under its untrimmed name; the tally trims it when it
    // builds its index.
    if (Trim(p.portion) != "T" && !p.sizePriced) {
      rows.push_back({prefix + p.plate, p.id});
      continue;
    }
    // Six rows for a sized item: the plain name, which takes the lines without a tag, and one for
    // each size. A pizza "Margherita" gives "PIZZA : Margherita", then "PIZZA : Margherita [sml]"
    // and so on.
    rows.push_back({prefix + trimmed, p.id});
    for (std::string_view tag : kSizeTags) rows.push_back({prefix + trimmed + std::string(tag), p.id});
  }
  return rows;
}

bool IsMenuMember(const std::optional<std::string>& menuid, std::int64_t menuId) {
  if (!menuid) return false;
  const std::string text = Trim(*menuid);
  // The empty text is ruled out first, since Val would read it as 0 and match a menu with id 0.
  return !text.empty() && Val(text) == static_cast<double>(menuId);
}

void SortByTab(std::vector<PlateRecord>& plates) {
  std::vector<std::pair<std::string, std::size_t>> keys;
  keys.reserve(plates.size());
  // Each key is made once and carries its item's index, so the sort moves small pairs and plates
  // stays intact for the id comparison.
  for (std::size_t i = 0; i < plates.size(); ++i) keys.emplace_back(UCase(Trim(plates[i].quick)), i);
  std::ranges::sort(keys, [&](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    // The id settles equal tabs, because this sort does not keep the input order of equal keys.
    return plates[a.second].id < plates[b.second].id;
  });
  std::vector<PlateRecord> sorted;
  sorted.reserve(plates.size());
  for (const auto& k : keys) sorted.push_back(std::move(plates[k.second]));
  plates = std::move(sorted);
}

std::vector<ReportRowName> BuildMenuReportRows(const std::vector<PlateRecord>& plates, bool summaryView) {
  std::vector<ReportRowName> rows;
  std::string tab;
  for (const PlateRecord& p : plates) {
    const std::string quick = UCase(Trim(p.quick));
    // Only the last tab is remembered, so the items must come sorted by tab or a group would open
    // twice. Tabs "", "drinks" and "Drinks" give an item, a separator, the header DRINKS and two
    // items.
    if (!quick.empty() && quick != tab) {
      if (!rows.empty()) rows.push_back({"", 0, ItemSalesRowKind::Separator});
      rows.push_back({UCase(p.quick), 0, ItemSalesRowKind::Header});
      tab = quick;
    }
    for (ReportRowName& r : BuildReportRows({p}, summaryView)) rows.push_back(std::move(r));
  }
  return rows;
}

ItemSalesTally::ItemSalesTally(const std::vector<PlateRecord>& plates, const std::unordered_set<std::int64_t>& sold,
                               bool summaryView)
    : ItemSalesTally(BuildReportRows(plates, summaryView), sold, summaryView) {}

// names_ must stay declared before figures_, because members are built in that order and figures_
// takes its size from the rows already moved in.
ItemSalesTally::ItemSalesTally(std::vector<ReportRowName> rows, const std::unordered_set<std::int64_t>& sold,
                               bool summaryView)
    : names_(std::move(rows)), figures_(names_.size()), summaryView_(summaryView) {
  // The item rows that pass the gate, under the name the lines are matched on.
  for (std::size_t r = 0; r < names_.size(); ++r)
    if (names_[r].kind == ItemSalesRowKind::Item && sold.contains(names_[r].plateId))
      rowsByName_[LCase(Trim(names_[r].name))].push_back(r);
}

void ItemSalesTally::add(std::string_view item, double quantity, double cost, double price) {
  // Without a sold item there is no row to reach, and no text needs folding.
  if (rowsByName_.empty()) return;
  auto seen = rowsByText_.find(item);
  if (seen == rowsByText_.end()) {
    const auto named = rowsByName_.find(summaryView_ ? FoldSaleItemName(item) : ExactSaleItemName(item));
    // Misses are remembered as null, so a text is folded only once either way. The pointers stay
    // good because rowsByName_ does not change after construction.
    seen = rowsByText_.emplace(std::string(item), named == rowsByName_.end() ? nullptr : &named->second).first;
  }
  if (!seen->second) return;
  // Rows that share a name each receive the line.
  for (std::size_t r : *seen->second) {
    Figures& f = figures_[r];
    f.units += quantity;
    f.cost = AddToCents(f.cost, cost);
    f.price = AddToCents(f.price, price);
  }
}

ItemSalesReport ComputeItemSales(const std::vector<PlateRecord>& plates, const std::vector<SaleLine>& lines,
                                 const std::unordered_set<std::int64_t>& sold, bool summaryView) {
  ItemSalesTally tally(plates, sold, summaryView);
  for (const SaleLine& line : lines) tally.add(line.item, line.quantity, line.cost, line.price);
  return tally.finish();
}

ItemSalesReport ItemSalesTally::finish() const {
  const std::vector<ReportRowName>& names = names_;
  const std::vector<Figures>& figures = figures_;
  // Totals over the rows that sold something.
  ItemSalesReport report;
  double units = 0;
  long long cost = 0, price = 0;
  bool anySold = false;
  for (const Figures& f : figures) {
    // A row whose quantities cancel out, such as 2 and -2, adds neither units nor money to the
    // totals.
    if (f.units == 0) continue;
    anySold = true;
    units += f.units;
    cost += f.cost;
    price += f.price;
  }
  const long long profit = price - cost;
  // Differs from anySold when rows cancel each other: 2 in one and -2 in another still write the
  // money totals, but the average and the shares are left at "0" rather than divided by zero.
  const bool anyUnits = units != 0;
  if (anySold) {
    report.total = NumberToText(units);
    report.cost = Money(cost);
    report.sales = Money(price);
    report.profit = Money(profit);
  }
  // A cost of 3.00 on sales of 12.00 gives 25.0 %.
  if (price != 0)
    report.foodCost = FormatNumber(static_cast<double>(cost) / static_cast<double>(price) * 100, "####.0") + " %";
  if (anyUnits) report.avgProfit = FormatNumber(static_cast<double>(profit) / 100.0 / units, "####.00");
  // The factor counts item rows: a menu's group rows are no items.
  const auto items = std::ranges::count(names, ItemSalesRowKind::Item, &ReportRowName::kind);
  std::string popular = "0";
  // The bar is 80 percent of an even share: 20 item rows give 100 / 20 * 0.8 = 4.00. Unsold rows
  // count too, and so does each size row of the full view.
  if (items != 0) popular = FormatNumber(100.0 / static_cast<double>(items) * 0.8, "####.00");
  report.popular = popular + " %";

  // Rows: figures, share, categories and class, compared as shown.
  const double popularShown = Val(popular);
  // Ten of profit over three units shows as 3.33 and is compared as 333 cents.
  const long long avgCents = decimal::toCents(Val(report.avgProfit));
  report.rows.reserve(names.size());
  report.kinds.reserve(names.size());
  for (std::size_t r = 0; r < names.size(); ++r) {
    const Figures& f = figures[r];
    auto& cells = report.rows.emplace_back();
    cells.fill("0");
    cells[kColItem] = names[r].name;
    cells[kColPlateId] = std::to_string(names[r].plateId);
    bool popularRow = false, profitableRow = false;
    if (f.units != 0) {
      const long long rowProfit = f.price - f.cost;
      cells[kColUnits] = NumberToText(f.units);
      cells[kColCost] = Money(f.cost);
      cells[kColPrice] = Money(f.price);
      cells[kColProfit] = Money(rowProfit);
      if (anyUnits) {
        cells[kColShare] = FormatNumber(100.0 / units * f.units, "####.00") + " %";
        // Strictly above the bar: with 20 rows, a share of 4.00 stays LOW and 4.01 is HIGH. Val
        // reads the number in front of the percent sign.
        popularRow = Val(cells[kColShare]) > popularShown;
      }
      if (rowProfit != 0) {
        const long long perUnit = decimal::toCents(static_cast<double>(rowProfit) / 100.0 / f.units);
        // Both sides are whole cents and must differ: 3.34 against an average of 3.33 is HIGH,
        // 3.33 is LOW. A row without profit or loss never gets here and stays LOW.
        profitableRow = perUnit > avgCents;
      }
    }
    cells[kColCountCateg] = popularRow ? "HIGH" : "LOW";
    cells[kColProfitCateg] = profitableRow ? "HIGH" : "LOW";
    for (const ClassName& c : kClasses)
      if (c.popular == popularRow && c.profitable == profitableRow) {
        cells[kColClass] = c.name;
        cells[kColClassNumber] = c.number;
        break;
      }
    report.kinds.push_back(names[r].kind);
    // Comes last, as it replaces cells filled above.
    FinishGroupRow(cells, names[r]);
  }
  return report;
}

}  // namespace kelvaro
