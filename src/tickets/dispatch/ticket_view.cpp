// The ticket view's fill and its sources.
#include "tickets/dispatch/ticket_view.h"

#include <cmath>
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

struct ViewSource {
  std::string_view routine;
  const char* window;        // null: the invoice is strDeliveryInvoice
  const char* invoiceLabel;
  TicketFrom ticket;
  bool writesInvoice2;
  CloseButton close;
};

constexpr ViewSource kSources[] = {
    {"ShowDispatchOrderItems", "fraDispatch", "lblInvoice", TicketFrom::OrderListColumn, true, CloseButton::Keep},
    {"ShowDeliveryLogItems", "fraDispatch", "lblDelInvoice", TicketFrom::Receipt, true, CloseButton::Keep},
    {"ShowCustomerTicketItems", "fraCustomers", "lblInvoice", TicketFrom::Receipt, true, CloseButton::Keep},
    {"ShowLastPurchaseItems", "fraCustomerSearch2", "lblLastP", TicketFrom::Receipt, true, CloseButton::Keep},
    {"ShowCloseOutSaleItems", "fraCollect", "lblInvoice", TicketFrom::CloseOutLabel, false, CloseButton::Keep},
    {"ShowDaySaleItems", "fraCollect", "lblInvoiceID", TicketFrom::Receipt, true, CloseButton::Hide},
    {"ShowTicketItems", "fraDisplay3", "lblInvoice", TicketFrom::Receipt, true, CloseButton::ByStatus},
    {"ShowDeliveryItems", nullptr, nullptr, TicketFrom::Hidden, false, CloseButton::Keep},
};

// The open-orders list's row named by its lblRowSel is not "Pending".
bool OffersClose(App& app) {
  const auto* orders = app.forms().find<fraDisplay3>();
  if (!orders) return false;
  const std::string row = Trim(orders->lblRowSel.caption());
  if (row.empty() || !IsNumeric(Variant(row))) return false;
  const double r = CDbl(Variant(row));
  if (r < 1 || r >= orders->flxg.rows() || r != std::floor(r)) return false;
  const OpenOrderRow* listed = RowValue(orders->listRows, static_cast<int>(r));
  return listed && Trim(listed->status) != "Pending";
}

constexpr int kLeftCentre = 1;

std::string Caption(App& app, const char* window, const char* control) {
  Form* f = app.forms().find(window);
  return f ? f->control(control).get("Caption").toTextOrEmpty() : std::string();
}

std::string Money(const Variant& v, const char* pattern) { return v.isNull() ? "" : Format(v, pattern); }

void Fill(App& app, const ViewSource& source) {
  auto& view = app.forms().get<fraDeliveryView>();
  if (source.close != CloseButton::Keep)
    view.cmdClose.setVisible(source.close == CloseButton::ByStatus && OffersClose(app));
  for (Label* total : {&view.lblSubTotal, &view.lblTotalSales, &view.lblTotalTax}) total->setCaption("0");
  const std::string invoiceText = source.window ? Caption(app, source.window, source.invoiceLabel)
                                                : app.state<TicketViewState>().strDeliveryInvoice;
  const auto invoice = static_cast<std::int64_t>(std::floor(Val(invoiceText)));
  std::vector<std::vector<Variant>> lines;
  std::string ticket;
  app.guard(source.routine, [&] {
    Database& db = MainDatabase(app);
    ForEachViewLine(db, invoice, [&](const std::vector<Variant>& row) { lines.push_back(row); });
    if (source.ticket == TicketFrom::Receipt) ticket = TicketFieldText(db, invoice, TicketField::Ticket);
  });
  if (source.ticket == TicketFrom::OrderListColumn) {
    if (const auto* dispatch = app.forms().find<fraDispatch>())
      if (const WaitingOrder* order = RowValue(dispatch->orderRows, dispatch->flxg.rowSel())) ticket = order->ticket;
  } else if (source.ticket == TicketFrom::CloseOutLabel) {
    ticket = Caption(app, "fraCollect", "lblTicket");
  }
  if (source.writesInvoice2) view.lblInvoice2.setCaption(invoiceText);
  Grid& g = view.flxg;
  g.clear();
  g.setCols(7);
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
    std::int64_t totalCents = 0, taxCents = 0;
  };
  std::vector<ViewLine> typed;
  std::vector<std::vector<std::string>> shown;  // Item, Qnty, Total, Salestax, ID2 of each line
  for (const std::vector<Variant>& line : lines) {
    std::string item = line[0].toTextOrEmpty();
    if (item.find('>') != std::string::npos) item = LCase(item);
    std::vector<std::string>& cells = shown.emplace_back(std::vector<std::string>{
        item, line[1].toTextOrEmpty(), Money(line[2], "####.00"), Money(line[3], "##.00"), line[4].toTextOrEmpty()});
    typed.push_back({CellCents(cells[2]), CellCents(cells[3])});
  }
  std::vector<std::vector<std::string>> cells;
  std::int64_t total = 0, tax = 0;
  const int mode = typed.size() > 1 ? grid_sort::kGenericAscending : grid_sort::kNone;
  for (std::size_t i : GridSortOrder(shown, 4, 4, mode)) {
    total += typed[i].totalCents;
    tax += typed[i].taxCents;
    cells.push_back(std::move(shown[i]));
  }
  g.setRedraw(false);
  g.addRows(std::move(cells));
  g.setRedraw(true);
  if (typed.size() > 1) {
    g.setCol(4);
    g.setColSel(4);
  }
  if (!typed.empty()) {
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
  view.lblInvoice.setCaption(invoiceText);
  view.show();
}

}  // namespace

void ShowTicketItems(App& app) { ShowTicketView(app, "ShowTicketItems"); }
void ShowDeliveryItems(App& app) { ShowTicketView(app, "ShowDeliveryItems"); }

bool ShowTicketView(App& app, std::string_view routine) {
  for (const ViewSource& source : kSources) {
    if (source.routine != routine) continue;
    Fill(app, source);
    return true;
  }
  return false;
}

}  // namespace kelvaro
