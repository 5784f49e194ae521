// The ticket lines (tblsales) the sales screen writes, with the retail stock
// (tblingredlist Onhand) they move. Every write that touches more than one
// row runs in one transaction; the stock is checked and moved against the
// database's Onhand, never against what a screen shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kelvaro {

class App;

// A line's money: Salestax = unit tax x quantity, Total = (price + unit tax)
// x quantity (the total includes its tax), Cost = unit cost x quantity; the
// unit tax is price x rate / 100 for a taxed line, else 0.
struct LineAmounts {
  double salestax = 0, total = 0, cost = 0;
};
LineAmounts ComputeLine(double unitPrice, double quantity, bool taxed, double taxRatePercent, double unitCost);

// The fields the sales screen writes on a line.
struct LineEntry {
  std::string item;       // the item text (with " -- " and the note on update)
  std::string unit;       // the line's unit
  double unitPrice = 0;
  double quantity = 0;
  LineAmounts amounts{};
  std::string parentId;   // item reference: a retail item code, a menu item id, or empty
  bool retail = false;    // the line moves the stock of the item whose code is parentId
};

// The stock of the item was short: nothing was written.
struct StockShort {};

// Adds a line to an invoice dated today (m/d/yyyy, month and year); in
// retail takes its quantity off the item's stock when the units agree.
// The new line's ID, or StockShort.
std::optional<std::int64_t> AddTicketLine(App& app, std::int64_t invoice, const std::string& today,
                                          const LineEntry& line);

// Rewrites a line and re-dates it today; in retail gives back the stored
// line's quantity of the stored line's item first, then takes the new one.
// False when the stock was short (nothing written).
bool UpdateTicketLine(App& app, std::int64_t lineId, const std::string& today, const LineEntry& line);

// Deletes a line with every line below it; gives back its retail stock.
void DeleteTicketLine(App& app, std::int64_t lineId, bool retail);

// Gives back the retail stock of one stored line (its quantity, its item).
void GiveBackLineStock(App& app, std::int64_t lineId);

// Deletes a ticket's row and its lines, giving back their retail stock.
void DeleteTicket(App& app, std::int64_t invoice, bool retail);

// The stored line's unit ("" when there is no such line), and its cost per
// piece (none for a line without quantity).
std::string StoredLineUnit(App& app, std::int64_t lineId);
std::optional<double> StoredUnitCost(App& app, std::int64_t lineId);

// Exchanges a combination part: the line's Item becomes "> " + part and its
// Quantity the given one; nothing else changes.
void SetPartLine(App& app, std::int64_t lineId, const std::string& part, double quantity);

}  // namespace kelvaro
