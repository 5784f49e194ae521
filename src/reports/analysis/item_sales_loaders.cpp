// The analysis pipeline: the period's data read in one snapshot, the report
// computed, the window written (and sorted unless it is one menu's); the
// sixteen entries and the opener.
#include "reports/analysis/item_sales_loaders.h"

#include "catalog/menu_item_records.h"
#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/value/dates.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "reports/analysis/fraDisplay2.h"
#include "reports/analysis/item_sales_view.h"
#include "sales/refund_records.h"
#include "sales/ticket_lines.h"
#include "sales/ticket_records.h"
#include "sales/void_records.h"

namespace kelvaro {

namespace {

constexpr const char* kHeaders[] = {"Menu Item", "Units Sold",    "Contribt. %", "TL Cost",   "TL Price",
                                    "TL Profit", "Count Categ.", "Profit Categ.", "Item Class"};
constexpr int kWidths[] = {3150, 1050, 1200, 1200, 1200, 1200, 1500, 1550, 2400};
constexpr int kAlignLeft = 1;
constexpr int kAlignCentreTop = 3;

// A field read as a number: no value 0, text by its leading number.
double NumberOf(const Database::RowView& row, int column) {
  const Variant v = row[column];
  if (v.isNull()) return 0;
  if (v.isNumber()) return CDbl(v);
  return Val(v.toTextOrEmpty());
}

// A read transaction: every query of a run sees the same moment.
class ReadSnapshot {
 public:
  explicit ReadSnapshot(Database& db) : db_(db), own_(!db.inTransaction()) {
    if (own_) db_.executeScript("BEGIN");
  }
  ~ReadSnapshot() {
    if (!own_) return;
    try {
      db_.executeScript("COMMIT");
    } catch (...) {  // nothing was written; the read ends either way
    }
  }
  ReadSnapshot(const ReadSnapshot&) = delete;
  ReadSnapshot& operator=(const ReadSnapshot&) = delete;

 private:
  Database& db_;
  bool own_;
};

struct Condition {
  std::string where;
  Params params;
};

// The period's lines, by the indexed fields; the captions trimmed and bound.
Condition PeriodCondition(ItemSalesPeriod period, const PeriodTexts& texts) {
  switch (period) {
    case ItemSalesPeriod::All:
      return {};
    case ItemSalesPeriod::Date: {
      const std::optional<DateTime> day = ParseDateTime(Trim(texts.period));
      return {" WHERE calendar_day(\"Date\") = ?1",
              {day ? Variant(static_cast<long long>(DayNumber(*day))) : Variant::null()}};
    }
    case ItemSalesPeriod::Month:
      return {" WHERE Month = ?1 AND trim(Year) = ?2 COLLATE NOCASE",
              {Variant(Trim(texts.month)), Variant(Trim(texts.year))}};
    case ItemSalesPeriod::Year:
      return {" WHERE Year = ?1", {Variant(Trim(texts.year))}};
  }
  return {};
}

void WriteReport(fraDisplay2& w, const ItemSalesReport& report, bool sorted) {
  w.Label3.setVisible(true);
  w.lblTotal.setVisible(true);
  w.Frame1.setVisible(false);
  Grid& g = w.flxg;
  g.setRedraw(false);
  g.clear();
  g.setCols(kItemSalesColumns);
  for (int c = 0; c < 9; ++c) g.setColWidth(c, kWidths[c]);
  // The menu item's id and class number are the window's to sort and open
  // by, out of sight: Item Class is the last column the grid shows.
  for (int c = kColPlateId; c < kItemSalesColumns; ++c) g.setColWidth(c, 0);
  g.setRows(1);
  for (int c = 0; c < 9; ++c) g.setTextMatrix(0, c, kHeaders[c]);
  for (int c = 0; c < 9; ++c) g.setColAlignment(c, c == 0 ? kAlignLeft : kAlignCentreTop);
  g.setRows(1 + static_cast<int>(report.rows.size()));
  int r = 1;
  for (const auto& cells : report.rows) {
    for (int c = 0; c < kItemSalesColumns; ++c) g.setTextMatrix(r, c, cells[static_cast<std::size_t>(c)]);
    ++r;
  }
  w.lblTotal.setCaption(report.total);
  w.lblCost.setCaption(report.cost);
  w.lblSales.setCaption(report.sales);
  w.lblProfit.setCaption(report.profit);
  w.lblFoodcost.setCaption(report.foodCost);
  w.lblAvgProfit.setCaption(report.avgProfit);
  w.lblPopular.setCaption(report.popular);
  if (sorted) w.sortByKey();
  g.setRedraw(true);
}

const char* LoaderName(bool summary, ItemSalesPeriod period) {
  static constexpr const char* kNames[2][4] = {
      {"ShowItemSalesFullAll", "ShowItemSalesFullDate", "ShowItemSalesFullMonth", "ShowItemSalesFullYear"},
      {"ShowItemSalesSummaryAll", "ShowItemSalesSummaryDate", "ShowItemSalesSummaryMonth",
       "ShowItemSalesSummaryYear"}};
  return kNames[summary ? 1 : 0][static_cast<int>(period)];
}

}  // namespace

ItemSalesPeriod PeriodOfCaption(std::string_view caption) {
  if (caption.find("ALL") != std::string_view::npos) return ItemSalesPeriod::All;
  if (caption.find('/') != std::string_view::npos) return ItemSalesPeriod::Date;
  if (caption.find(',') != std::string_view::npos) return ItemSalesPeriod::Month;
  return ItemSalesPeriod::Year;
}

ItemSalesReport ReadItemSalesReport(Database& db, ItemSalesPeriod period, const PeriodTexts& texts,
                                    bool summaryView, std::optional<std::int64_t> menuId) {
  ReadSnapshot snapshot(db);
  std::vector<PlateRecord> plates;
  ForEachPlateOfAnalysis(db, [&](const Database::RowView& row) {
    if (menuId && !IsMenuMember(row.isNull(5) ? std::nullopt : std::optional<std::string>(row.text(5)), *menuId))
      return;
    // A size price counts unless it is blank or zero, as the editor counts it.
    bool sizePriced = false;
    for (int c = 6; c <= 10; ++c) sizePriced = sizePriced || NumberOf(row, c) != 0;
    plates.push_back({static_cast<std::int64_t>(NumberOf(row, 0)), std::string(row.text(1)), std::string(row.text(2)),
                      std::string(row.text(3)), std::string(row.text(4)), sizePriced});
  });
  if (menuId) SortByTab(plates);
  // The gate: one probe of the ParentID index per menu item.
  std::unordered_set<std::int64_t> sold;
  ForEachSoldPlateId(db,
                     [&](const Database::RowView& row) { sold.insert(static_cast<std::int64_t>(NumberOf(row, 0))); });
  // A voided ticket keeps its lines for the void views; they are no sales.
  std::unordered_set<std::int64_t> voided;
  ForEachVoidedInvoice(
      db, [&](const Database::RowView& row) { voided.insert(static_cast<std::int64_t>(NumberOf(row, 0))); });
  // A ticket refunded whole is no sale either; of a partial return, the
  // lines returned (marked "X") are not.
  std::unordered_set<std::int64_t> refunded, returned;
  ForEachRefundedInvoice(db, [&](const Database::RowView& row) {
    const auto invoice = static_cast<std::int64_t>(NumberOf(row, 0));
    (!row.isNull(1) && Trim(row.text(1)) == "P" ? returned : refunded).insert(invoice);
  });
  ItemSalesTally tally(menuId ? BuildMenuReportRows(plates, summaryView) : BuildReportRows(plates, summaryView), sold,
                       summaryView);
  const Condition condition = PeriodCondition(period, texts);
  ForEachLineInPeriod(db, condition.where, condition.params, [&](const Database::RowView& row) {
    if (row.isNull(0)) return;
    if (!row.isNull(5)) {
      const auto invoice = static_cast<std::int64_t>(NumberOf(row, 5));
      if (voided.contains(invoice) || refunded.contains(invoice)) return;
      if (returned.contains(invoice) && !row.isNull(6) && row.text(6) == "X") return;
    }
    tally.add(row.text(0), NumberOf(row, 1), NumberOf(row, 2), NumberOf(row, 3) - NumberOf(row, 4));
  });
  return tally.finish();
}

void RunItemSalesAnalysis(App& app, ItemSalesPeriod period) {
  auto& window = app.forms().get<fraDisplay2>();
  const bool summary = app.state<ItemSalesState>().summary();
  const PeriodTexts texts{window.lblPeriod.caption(), window.lblMonth.caption(), window.lblYear.caption()};
  app.guard(LoaderName(summary, period), [&] {
    const ItemSalesReport report = ReadItemSalesReport(MainDatabase(app), period, texts, summary);
    WriteReport(window, report, true);
  });
}

std::optional<std::int64_t> ChosenMenuId(const ComboBox& choice) {
  const int index = choice.listIndex();
  if (index > 0 && choice.list(index) == choice.text()) return choice.itemData(index);
  const std::string typed = LCase(Trim(choice.text()));
  for (int i = 1; i < choice.listCount(); ++i)
    if (LCase(Trim(choice.list(i))) == typed) return choice.itemData(i);
  return std::nullopt;
}

// One menu's run: the menu by the choice; a text naming no menu shows the
// header row and zero figures.
void RunItemSalesByMenu(App& app, ItemSalesPeriod period) {
  static constexpr const char* kNames[] = {"ShowItemSalesByMenuAll", "ShowItemSalesByMenuDate",
                                           "ShowItemSalesByMenuMonth", "ShowItemSalesByMenuYear"};
  auto& window = app.forms().get<fraDisplay2>();
  const bool summary = app.state<ItemSalesState>().summary();
  const PeriodTexts texts{window.lblPeriod.caption(), window.lblMonth.caption(), window.lblYear.caption()};
  const std::optional<std::int64_t> menuId = ChosenMenuId(window.cboMenuSelect);
  app.guard(kNames[static_cast<int>(period)], [&] {
    if (!menuId) {
      WriteReport(window, ItemSalesReport{}, false);
      return;
    }
    const ItemSalesReport report = ReadItemSalesReport(MainDatabase(app), period, texts, summary, menuId);
    WriteReport(window, report, false);
  });
}

// The full and summary entries differ only in who calls them: the rows and
// their matching follow strSummaryView.
void ShowItemSalesSummaryAll(App& app) { RunItemSalesAnalysis(app, ItemSalesPeriod::All); }
void ShowItemSalesSummaryDate(App& app) { RunItemSalesAnalysis(app, ItemSalesPeriod::Date); }
void ShowItemSalesSummaryMonth(App& app) { RunItemSalesAnalysis(app, ItemSalesPeriod::Month); }
void ShowItemSalesSummaryYear(App& app) { RunItemSalesAnalysis(app, ItemSalesPeriod::Year); }
void ShowItemSalesFullAll(App& app) { RunItemSalesAnalysis(app, ItemSalesPeriod::All); }
void ShowItemSalesFullDate(App& app) { RunItemSalesAnalysis(app, ItemSalesPeriod::Date); }
void ShowItemSalesFullMonth(App& app) { RunItemSalesAnalysis(app, ItemSalesPeriod::Month); }
void ShowItemSalesFullYear(App& app) { RunItemSalesAnalysis(app, ItemSalesPeriod::Year); }
void ShowItemSalesByMenuAll(App& app) { RunItemSalesByMenu(app, ItemSalesPeriod::All); }
void ShowItemSalesByMenuDate(App& app) { RunItemSalesByMenu(app, ItemSalesPeriod::Date); }
void ShowItemSalesByMenuMonth(App& app) { RunItemSalesByMenu(app, ItemSalesPeriod::Month); }
void ShowItemSalesByMenuYear(App& app) { RunItemSalesByMenu(app, ItemSalesPeriod::Year); }

void OpenItemSalesReport(App& app, Form& caller) {
  app.state<ItemSalesState>().view = ItemSalesView::Summary;
  auto& window = app.forms().get<fraDisplay2>();
  window.setCaption("View : All Item Sales");
  window.lblPeriod.setCaption(TodayText(app));
  window.cmdStd.press();
  window.show();
  caller.disableUnder(window);
}

}  // namespace kelvaro
