// The pending-sales list and the part of the open-orders view it fills.
#include "sales/pending_list.h"

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/text.h"
#include "sales/order_indicators.h"

namespace kelvaro {

namespace {

struct Column {
  const char* heading;
  int width;
};
constexpr Column kColumns[] = {{"Date", 1500},      {"Time", 1700},   {"Receipt", 1200}, {"Sale Type", 1900},
                               {"Customer", 2600},  {"Server", 2300}, {"Total", 1100},   {"Status", 1800}};

// Dine-in with guests and table shows from "Gst # " on.
std::string ShownSaleType(const std::string& saleType) {
  return saleType.starts_with("Dine-IN") && saleType.size() >= 10 ? saleType.substr(10) : saleType;
}

void ResetGrid(Grid& g) {
  g.clear();
  g.setCols(9);
  int c = 0;
  for (const Column& col : kColumns) g.setColWidth(c++, col.width);
  g.setRows(1);
  c = 0;
  for (const Column& col : kColumns) {
    g.setTextMatrix(0, c, col.heading);
    g.setColAlignment(c++, 1);  // left, centred vertically
  }
}

}  // namespace

fraDisplay3::fraDisplay3() : Form("fraDisplay3") {
  setCaption("View : All Pending Sales");
  move(0, 0, 14700, 7800);
  lblUser.move(120, 120, 4000, 315);
  cmdPickup.setCaption("Pick-ups / Dine-Ins");
  cmdPickup.setStyle(1);
  cmdPickup.move(4320, 60, 2400, 450);
  cmdRefresh.setCaption("&REFRESH");
  cmdRefresh.move(6840, 60, 1800, 450);
  flxg.move(120, 600, 14340, 6660);
  flxg.setFixedCols(0);
  cmdPickup.onClick = [this] { cmdPickup_Click(); };
  cmdRefresh.onClick = [this] { cmdRefresh_Click(); };
  tmrClock2.onTimer = [this] { cmdPickup.press(); };
}

void fraDisplay3::Form_Load() {
  tmrClock2.setInterval(65535);
  tmrClock2.setEnabled(true);
  cmdPickup.press();
}

void fraDisplay3::cmdPickup_Click() {
  cmdPickup.setBackColor(Color(0xC0FFFF));
  cmdRefresh.press();
}

void fraDisplay3::cmdRefresh_Click() {
  app()->guard("cmdRefresh_Click", [&] { ShowPendingOrderList(*app()); });
}

void ShowPendingOrderList(App& app) {
  fraDisplay3& view = app.forms().get<fraDisplay3>();
  Database& db = MainDatabase(app);
  const std::string user = Trim(view.lblUser.caption());
  if (Form* ticketView = app.forms().get("fraDeliveryView")) ticketView->control("cmdClose").setVisible(true);
  Grid& g = view.flxg;
  ResetGrid(g);
  std::string sql =
      "SELECT Date, OrderTime, ID, SaleType, Customer, Employee, Total, Status, Pickup FROM tblreceipt"
      " WHERE (Status = 'Pending' OR Pickup = 'No')";
  Params params;
  if (user != "Manager") {
    sql += " AND Employee = ?1";
    params.push_back(Variant(user));
  }
  sql += " ORDER BY ID";
  const double now = app.clock().now().serial;
  db.forEachRow(sql, params, [&](const std::vector<Variant>& r) {
    TicketTiming t;
    t.date = r[0].toTextOrEmpty();
    t.time = r[1].toTextOrEmpty();
    t.status = r[7].toTextOrEmpty();
    t.pickup = r[8].toTextOrEmpty();
    if (!CountsIn(Indicator::Pickup, t, now)) return;
    const std::string total = r[6].isNull() ? std::string() : Format(r[6], "##.00");
    g.addItem(t.date + '\t' + t.time + '\t' + r[2].toTextOrEmpty() + '\t' + ShownSaleType(r[3].toTextOrEmpty()) +
              '\t' + r[4].toTextOrEmpty() + '\t' + r[5].toTextOrEmpty() + '\t' + total + '\t' + t.status);
  });
  if (g.rows() < 2) return;
  g.setRow(1);
  g.setCol(2);
  g.setColSel(7);
}

}  // namespace kelvaro
