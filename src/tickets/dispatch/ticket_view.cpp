// The ticket view's fill and its sources.
#include "tickets/dispatch/ticket_view.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/ticket_lines.h"
#include "sales/sale_lines_grid.h"
#include "sales/ticket_records.h"
#include "tickets/closeout/fraCollect.h"
#include "tickets/customers/fraCustomerSearch2.h"
#include "tickets/customers/fraCustomers.h"
#include "tickets/delayed/fraDisplay3.h"
#include "tickets/dispatch/fraDeliveryView.h"
#include "tickets/dispatch/fraDispatch.h"

namespace kelvaro {

namespace {

// Where the ticket label's number comes from; Hidden hides the label and
// shows the invoice label.
enum class TicketFrom { OrderListColumn, CloseOutLabel, Receipt, Hidden };
// What becomes of "Close Ticket": kept, hidden, or hidden only for a
// "Pending" row of the open-orders list.
enum class CloseButton { Keep, Hide, ByStatus };

// A number as an invoice: its whole part.
std::int64_t WholeInvoice(double number) { return static_cast<std::int64_t>(std::floor(number)); }

// The invoice a window keeps (a member or an accessor of it); 0 while the
// window is not loaded.
template <class Window, class Member>
std::int64_t Kept(App& app, Member member) {
  // find only looks for a window that is already loaded. std::invoke accepts a pointer to a data
  // member as well as one to a method, so a table row can name either.
  const Window* w = app.forms().find<Window>();
  return w ? static_cast<std::int64_t>(std::invoke(member, *w)) : 0;
}

// The close-out's chosen day sale and takings row.
std::int64_t CloseOutSale(App& app) { return Kept<fraCollect>(app, &fraCollect::dayInvoice); }
std::int64_t CloseOutTaking(App& app) { return Kept<fraCollect>(app, &fraCollect::takingsInvoice); }

// One routine of the view: its name, where its invoice comes from, and how the labels and the
// close button are treated. Fill does the same work for each of them and branches only on these
// fields.
struct ViewSource {
  std::string_view routine;
  // Called when the view is filled, so it reads the window's choice at that moment. It is a plain
  // function pointer, so the lambdas in the table can't capture anything.
  std::int64_t (*invoice)(App&);
  TicketFrom ticket;
  // Handed on to showInvoice. False leaves lblInvoice2 as an earlier view set it.
  bool writesInvoice2;
  CloseButton close;
};

// A new routine needs only a row here. The names are looked up as exact text, and ShowTicketItems
// and ShowDeliveryItems below depend on their rows being present.
constexpr ViewSource kSources[] = {
    {"ShowDispatchOrderItems", [](App& a) { return Kept<fraDispatch>(a, &fraDispatch::chosenInvoice); },
     TicketFrom::OrderListColumn, true, CloseButton::Keep},
    {"ShowDeliveryLogItems", [](App& a) { return Kept<fraDispatch>(a, &fraDispatch::deliveryInvoice); },
     TicketFrom::Receipt, true, CloseButton::Keep},
    {"ShowCustomerTicketItems", [](App& a) { return Kept<fraCustomers>(a, &fraCustomers::pickedInvoice); },
     TicketFrom::Receipt, true, CloseButton::Keep},
    {"ShowLastPurchaseItems", [](App& a) { return Kept<fraCustomerSearch2>(a, &fraCustomerSearch2::lastInvoice); },
     TicketFrom::Receipt, true, CloseButton::Keep},
    {"ShowCloseOutSaleItems", CloseOutSale, TicketFrom::CloseOutLabel, false, CloseButton::Keep},
    {"ShowDaySaleItems", CloseOutTaking, TicketFrom::Receipt, true, CloseButton::Hide},
    {"ShowTicketItems", [](App& a) { return Kept<fraDisplay3>(a, &fraDisplay3::chosenInvoice); }, TicketFrom::Receipt,
     true, CloseButton::ByStatus},
    {"ShowDeliveryItems", [](App& a) { return WholeInvoice(Val(a.state<TicketViewState>().strDeliveryInvoice)); },
     TicketFrom::Hidden, false, CloseButton::Keep},
};

// The open-orders list's noted row is one of its rows, not "Pending".
bool OffersClose(App& app) {
  const auto* orders = app.forms().find<fraDisplay3>();
  if (!orders) return false;
  // The noted row can be out of date or unset. Row 0 is the heading, and a row at or past the
  // grid's count no longer exists, so neither offers the button.
  const int r = orders->chosenRow();
  if (r < 1 || r >= orders->flxg.rows()) return false;
  const OpenOrderRow* listed = RowValue(orders->listRows, r);
  // The status is compared without its outer blanks but with its case, so " Pending " counts as
  // pending and "PENDING" does not.
  return listed && Trim(listed->status) != "Pending";
}

constexpr int kLeftCentre = 1;

// A null amount gives an empty cell instead of a formatted zero.
std::string Money(const Variant& v, const char* pattern) { return v.isNull() ? "" : Format(v, pattern); }

// Resets the view, reads the lines and the ticket number, sorts and sums the lines, fills the grid
// and then shows the window. The reading is finished before the grid is touched.
void Fill(App& app, const ViewSource& source) {
  auto& view = app.forms().get<fraDeliveryView>();
  // With Keep the button stays as the previous view left it. For Hide the first test is already
  // false, so the open-orders list is not consulted.
  if (source.close != CloseButton::Keep)
    view.cmdClose.setVisible(source.close == CloseButton::ByStatus && OffersClose(app));
  // The totals are written again only when there are lines, so a ticket without lines shows these
  // zeros and not the figures of the ticket viewed before.
  for (Label* total : {&view.lblSubTotal, &view.lblTotalSales, &view.lblTotalTax}) total->setCaption("0");
  const std::int64_t invoice = source.invoice(app);
  std::vector<std::vector<Variant>> lines;
  std::string ticket;
  // Only the database reads run under the guard. Their results live outside it, because the rest
  // of the fill uses them.
  app.guard(source.routine, [&] {
    Database& db = MainDatabase(app);
    ForEachViewLine(db, invoice, [&](const std::vector<Variant>& row) { lines.push_back(row); });
    if (source.ticket == TicketFrom::Receipt) ticket = TicketFieldText(db, invoice, TicketField::Ticket);
  });
  // This number comes from the list's selected row, not from the database. With no such row it
  // stays empty and the label reads "Ticket No. " alone.
  if (source.ticket == TicketFrom::OrderListColumn) {
    if (const auto* dispatch = app.forms().find<fraDispatch>())
      if (const WaitingOrder* order = RowValue(dispatch->orderRows, dispatch->flxg.rowSel())) ticket = order->ticket;
  } else if (source.ticket == TicketFrom::CloseOutLabel) {
    if (const auto* collect = app.forms().find<fraCollect>()) ticket = collect->dayTicket;
  }
  Grid& g = view.flxg;
  g.clear();
  g.setCols(7);
  // One row is left for the heading, and addRows puts the lines below it. Only the first three of
  // the seven columns get a heading and a width here.
  g.setRows(1);
  int c = 0;
  for (auto [header, width] : {std::pair{"Item", 4000}, std::pair{"Qnty", 700}, std::pair{"Total", 1400}}) {
    g.setColWidth(c, width);
    g.setTextMatrix(0, c, header);
    g.setColAlignment(c++, kLeftCentre);
  }
  // The lines typed, in the order of their ID2 (numbers as numbers), the
  // grid filled in that order and the sums taken from them.
  struct ViewLine {
    // Whole cents, so that adding many lines gathers no rounding error.
    std::int64_t totalCents = 0, taxCents = 0;
  };
  std::vector<ViewLine> typed;
  std::vector<std::vector<std::string>> shown;  // Item, Qnty, Total, Salestax, ID2 of each line
  for (const std::vector<Variant>& line : lines) {
    std::string item = line[0].toTextOrEmpty();
    // An item whose text holds a ">" anywhere is shown in lower case.
    if (item.find('>') != std::string::npos) item = LCase(item);
    std::vector<std::string>& cells = shown.emplace_back(std::vector<std::string>{
        item, line[1].toTextOrEmpty(), Money(line[2], "####.00"), Money(line[3], "##.00"), line[4].toTextOrEmpty()});
    // The cents are read back from the formatted cells, so the totals are the sum of the figures
    // as shown.
    typed.push_back({CellCents(cells[2]), CellCents(cells[3])});
  }
  std::vector<std::vector<std::string>> cells;
  std::int64_t total = 0, tax = 0;
  const int mode = typed.size() > 1 ? grid_sort::kGenericAscending : grid_sort::kNone;
  // The order is a list of indexes into shown. typed has the same indexes, so both must get one
  // entry for each line. Column 4, the line's ID2, is the only sort key.
  for (std::size_t i : GridSortOrder(shown, 4, 4, mode)) {
    total += typed[i].totalCents;
    tax += typed[i].taxCents;
    // The row is moved out, so its text can't be used after this. The sums above come from typed
    // for that reason.
    cells.push_back(std::move(shown[i]));
  }
  // Drawing is off while the rows go in, so the grid is painted once.
  g.setRedraw(false);
  g.addRows(std::move(cells));
  g.setRedraw(true);
  if (typed.size() > 1) {
    g.setCol(4);
    g.setColSel(4);
  }
  if (!typed.empty()) {
    // A line's total includes its tax, so the subtotal is the difference: a total of 1082 cents
    // with 82 of tax leaves 1000.
    view.lblTotalSales.setCaption(CentsText(total, "####.00"));
    view.lblTotalTax.setCaption(CentsText(tax, "####.00"));
    view.lblSubTotal.setCaption(CentsText(total - tax, "##.00"));
  }
  if (source.ticket == TicketFrom::Hidden) {
    view.lblTicket.setVisible(false);
    view.lblInvoice.setVisible(true);
  } else {
    view.lblTicket.setCaption("Ticket No. " + ticket);
  }
  // The view gets its invoice before it appears.
  view.showInvoice(invoice, source.writesInvoice2);
  view.show();
}

}  // namespace

void ShowTicketItems(App& app) { ShowTicketView(app, "ShowTicketItems"); }
void ShowDeliveryItems(App& app) { ShowTicketView(app, "ShowDeliveryItems"); }

// The first row with this exact name is run. An unknown name returns before the view is touched.
bool ShowTicketView(App& app, std::string_view routine) {
  for (const ViewSource& source : kSources) {
    if (source.routine != routine) continue;
    Fill(app, source);
    return true;
  }
  return false;
}

}  // namespace kelvaro
