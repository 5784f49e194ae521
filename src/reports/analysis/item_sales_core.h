// The menu-item sales analysis as a pure computation: the report rows made
// from the menu items, the period's ticket lines added to them, the period
// totals, shares and summary figures, and each row's popularity and profit
// categories and item class, all as the texts the window shows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kelvaro {

// A menu item as the analysis reads it.
struct PlateRecord {
  std::int64_t id = 0;
  std::string plate;    // the name as stored
  std::string portion;  // "T": sold in the five portion sizes
  std::string pizza;    // "Yes": a pizza
  std::string quick{};  // the caption of the menu tab it stands on
  bool sizePriced = false;  // a size price stored: sold by size whatever "portion" says
};

// A ticket line of the period, in the order the lines were written.
struct SaleLine {
  std::string item;
  double quantity = 0;
  double cost = 0;   // the whole line's cost
  double price = 0;  // the whole line's amount without its sales tax
};

// What a report row is: a menu item's row, or one of the two rows that open
// a tab's group in the analysis of one menu (a ruled line, the tab's name).
enum class ItemSalesRowKind { Item, Separator, Header };

// One report row before its figures: its name and its menu item's id; a
// header row's name is its tab, upper-cased.
struct ReportRowName {
  std::string name;
  std::int64_t plateId = 0;
  ItemSalesRowKind kind = ItemSalesRowKind::Item;
};

// The grid's columns of a data row.
enum ItemSalesColumn {
  kColItem = 0,
  kColUnits,
  kColShare,
  kColCost,
  kColPrice,
  kColProfit,
  kColCountCateg,
  kColProfitCateg,
  kColClass,
  kColPlateId,
  kColClassNumber,
  kItemSalesColumns
};

struct ItemSalesReport {
  std::vector<std::array<std::string, kItemSalesColumns>> rows;  // in menu-item order
  std::vector<ItemSalesRowKind> kinds;                            // one per row
  std::string total = "0", cost = "0", sales = "0", profit = "0";
  std::string foodCost = "0", avgProfit = "0", popular = "0 %";
};

// A line's item text as the summary rows match it: trimmed, in lower case,
// without its note (from the first " -- "), a leading "pizza : " and one
// trailing size tag (" [sml]" ... " [xlg]"), trimmed again.
std::string FoldSaleItemName(std::string_view item);
// A line's item text as the full-view rows match it: trimmed, in lower case,
// without its note, trimmed again.
std::string ExactSaleItemName(std::string_view item);

// The rows of the menu items, in the given order: one per item in the
// summary view; otherwise the portion sizes and pizza variants as rows too,
// for an item sold in portions or with a size price stored.
std::vector<ReportRowName> BuildReportRows(const std::vector<PlateRecord>& plates, bool summaryView);

// Whether a menu item whose `menuid` holds this text (no value: null) is on
// the menu: the trimmed text read as a number equals the menu's id.
bool IsMenuMember(const std::optional<std::string>& menuid, std::int64_t menuId);

// The items of one menu in tab order: by tab (trimmed, letter case aside,
// no tab first), then by id.
void SortByTab(std::vector<PlateRecord>& plates);

// The rows of one menu's items (in tab order): each tab (trimmed, letter
// case aside) opens a group with a separator row, unless it is the first
// row, and a header row; an item without a tab opens none.
std::vector<ReportRowName> BuildMenuReportRows(const std::vector<PlateRecord>& plates, bool summaryView);

// The report built line by line: the rows of the menu items first, then the
// period's ticket lines in the order they were written, then the figures.
// `sold` holds the ids of the menu items that have at least one ticket line
// (of any period); the rows of other items keep zeros. Summary rows count
// the lines whose folded item equals their name, full rows those whose exact
// item does; each distinct item text is named once. Money adds up in cents,
// rounded after every line; a figure whose divisor is 0 stays "0".
class ItemSalesTally {
 public:
  ItemSalesTally(const std::vector<PlateRecord>& plates, const std::unordered_set<std::int64_t>& sold,
                 bool summaryView);
  // Over rows already built; group rows gather nothing and count as no item.
  ItemSalesTally(std::vector<ReportRowName> rows, const std::unordered_set<std::int64_t>& sold, bool summaryView);
  void add(std::string_view item, double quantity, double cost, double price);
  ItemSalesReport finish() const;

 private:
  struct Figures {
    double units = 0;
    long long cost = 0;   // cents
    long long price = 0;  // cents
  };
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using RowList = std::vector<std::size_t>;
  std::vector<ReportRowName> names_;
  std::vector<Figures> figures_;
  bool summaryView_;
  std::unordered_map<std::string, RowList> rowsByName_;
  // Each item text seen, with the rows its name reaches (null: none).
  std::unordered_map<std::string, const RowList*, TextHash, std::equal_to<>> rowsByText_;
};

// The whole report from the lines at once.
ItemSalesReport ComputeItemSales(const std::vector<PlateRecord>& plates, const std::vector<SaleLine>& lines,
                                 const std::unordered_set<std::int64_t>& sold, bool summaryView);

}  // namespace kelvaro
