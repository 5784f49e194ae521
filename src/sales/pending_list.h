// The two lists of the open-orders window (reached through OpenOrdersWindow):
// ShowPendingOrderList, the pick-ups and dine-ins whose order time has come
// and that are "Pending" or not yet picked up, or were never finished (no
// status and no pay method: a till ended before their check-out), and ShowOrderList, the
// delayed orders whose order time still lies ahead, whatever their status.
// Both list the tickets of the user in the window's lblUser (every
// employee's for the manager's log-in, whatever the name) in one grid layout: Date, Time,
// Receipt, Sale Type, Customer, Server, Total, Status, by invoice number.
// An order time that cannot be read counts as 00:00; a date that cannot be
// read is never listed. Both make the ticket view's "Close Ticket" visible.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/variant.h"

namespace kelvaro {

class App;
class Grid;

// The open-orders window as the lists fill it: its list and the user whose
// tickets it shows; a closed window is not opened to be filled (grid null).
// The tickets area, which owns it and the ticket view, sets these when it
// registers them.
// A listed ticket, typed: what the window takes of its row.
struct OpenOrderRow {
  std::int64_t invoice = 0;
  std::string receipt;  // the Receipt cell as listed
  std::string status;   // the Status cell as listed
};
struct OpenOrdersList {
  Grid* grid = nullptr;
  std::string user;
  bool everybody = false;  // the manager logged in: every employee's tickets
  std::vector<OpenOrderRow>* rows = nullptr;  // kept beside the grid, in its order
};
struct OpenOrdersWindow {
  std::function<OpenOrdersList(App&)> Reach;
  std::function<void(App&)> OfferTicketClose;  // the ticket view's "Close Ticket" shown
};

void ShowPendingOrderList(App& app);
void ShowOrderList(App& app);

// A sale type as the lists show it: a dine-in ("Dine-IN", exact case, ten
// characters or more) from its eleventh character on, "Gst # 4, Tbl # 12".
std::string ShownSaleType(const std::string& saleType);

// A listed ticket's fields as stored.
struct OrderListTicket {
  std::string_view date, orderTime, id, saleType, customer, employee;
  Variant total;
  std::string_view status;
};
// Its list row's cells: the sale type shortened, the total "##.00", empty
// for an empty field.
std::vector<std::string> OrderListRow(const OrderListTicket& ticket);

}  // namespace kelvaro
