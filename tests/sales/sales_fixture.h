// A started shop on a scripted App with the sales screen of the chosen
// layout shown from the main menu, and a connection of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "shell/startup/startup.h"
#include "shell/system_forms.h"
#include "fixtures/shop_app.h"
#include "platform/app/app.h"
#include "sales/sale_in_progress.h"
#include "sales/sales_screen.h"
#include "sales/ticket_records.h"

namespace kelvaro::testing {

inline ScriptedSetup ScreenOf(SalesLayout layout) {
  ScriptedSetup setup;
  if (layout == SalesLayout::Small) setup.screenWidth = 800, setup.screenHeight = 600;
  return setup;
}

class SalesShop : public ShopApp {
 public:
  explicit SalesShop(SalesLayout layout = SalesLayout::Wide) : ShopApp(ScreenOf(layout)) {
    PrepareSystem(app());
    StartUp(app());
    dialogs().clearLog();
  }
  // The sales screen, shown as the main menu's Sales shows it.
  SalesScreen& sales() {
    SalesScreen* s = CurrentSales(app());
    if (!s->visible()) s->show();
    return *s;
  }
  // The stored ticket shown on the sales screen as a loader shows it: its
  // number, and its state as read, which the line writes on it check.
  void showTicket(std::int64_t invoice) {
    ShowInvoice(sales(), invoice);
    ShowTicketReadAs(sales(), ReadTicketState(db(), invoice).value_or(TicketState{}));
  }
  // The text of the last message box, "" without one.
  std::string lastMessage() {
    const auto shown = dialogs().messages();
    return shown.empty() ? std::string() : shown.back().text;
  }
};

}  // namespace kelvaro::testing
