// The sale in progress: its marks set by the writers and drawn from them, and
// the state following the sales screen in use until it unloads.
#include "sales/sale_in_progress.h"

#include <functional>
#include <optional>

#include "platform/value/numbers.h"
#include "reports/analysis/item_sales_view.h"
#include "sales/checkout_calls.h"
#include "sales/open_invoice.h"
#include "sales_fixture.h"
#include "tickets/checkout/fraReceipt.h"

namespace kelvaro {
namespace {

// The writers set the marks the sale is read from and draw the refund key and
// label from them; a caption written behind them is not read back.
TEST(SaleInProgress, RefundKeyAndLabelDrawnFromTheMarks) {
  for (SalesLayout layout : {SalesLayout::Wide, SalesLayout::Small}) {
    testing::SalesShop shop(layout);
    SalesScreen& s = shop.sales();
    const SaleInProgress& sale = shop.app().state<SaleInProgress>();
    ShowSaleMode(s, SaleMode::Edit);
    BillLater(s);
    EXPECT_EQ(s.cmdRefund.caption(), kBillLaterKey);
    EXPECT_TRUE(sale.billLater);
    s.cmdRefund.setCaption("&Return");  // not a writer: the ticket is still billed later
    EXPECT_TRUE(sale.billLater);
    ShowReturnKey(s, kDeleteRefundKey);
    EXPECT_FALSE(sale.billLater);
    EXPECT_EQ(s.cmdRefund.caption(), kDeleteRefundKey);
    EXPECT_TRUE(s.state().marks.deletesRefund());
    const std::pair<FinishedAs, std::string_view> labels[] = {
        {FinishedAs::Refund, "Refund"}, {FinishedAs::Sale, "Sale"}, {FinishedAs::None, ""}};
    for (const auto& [finishedAs, text] : labels) {
      ShowFinishedAs(s, finishedAs);
      EXPECT_EQ(s.lblRefund.caption(), text);
      EXPECT_EQ(sale.refund, finishedAs == FinishedAs::Refund) << text;
    }
    s.lblRefund.setCaption("Refund");  // not a writer
    EXPECT_FALSE(sale.refund);
    ShowReturnKey(s, "");  // the layout's own caption
    EXPECT_EQ(s.cmdRefund.caption(), s.idleRefundCaption());
    if (layout == SalesLayout::Wide) {
      ShowPartialReturn(s, true);
      EXPECT_EQ(s.lblReturn.caption(), "2");
      s.lblReturn.setCaption("1");  // not a writer: the return still picks its lines
      EXPECT_TRUE(s.state().marks.partialReturn);
      ShowPartialReturn(s, false);
      EXPECT_EQ(s.lblReturn.caption(), "1");
    }
    EXPECT_TRUE(sale.editing());  // the other marks stay
  }
}

// The screen shows each mode by its banner; a banner written behind the
// writer is not read back as a mode.
TEST(SaleInProgress, EachModeShownByItsBanner) {
  testing::SalesShop shop;
  SalesScreen& s = shop.sales();
  for (SaleMode mode : {SaleMode::New, SaleMode::Edit, SaleMode::Void, SaleMode::None}) {
    ShowSaleMode(s, mode);
    EXPECT_EQ(s.Label41.caption(), BannerOf(mode));
    EXPECT_EQ(s.sale().mode, mode);
    for (SaleMode other : {SaleMode::New, SaleMode::Edit, SaleMode::None}) {
      s.Label41.setCaption(std::string(BannerOf(other)));
      EXPECT_EQ(s.sale().mode, mode);
    }
  }
  EXPECT_EQ(BannerOf(SaleMode::Void), kVoidSaleBanner);
}

// The invoice is the screen's typed number, drawn in its box; a number typed
// in the box is no more than a search's input until a ticket is loaded.
TEST(SaleInProgress, InvoiceKeptTypedAndDrawnInItsBox) {
  SaleScreenState state;
  state.invoice = 12;
  state.header.saleType = "Delivery";
  const SaleOnScreen sale = SaleOf(state, true);
  EXPECT_EQ(sale.invoice, 12);
  EXPECT_EQ(sale.invoiceText, "12");
  EXPECT_EQ(sale.saleType, "Delivery");
  EXPECT_TRUE(sale.hasLines);
  EXPECT_FALSE(SaleOf(state, false).hasLines);
  for (SalesLayout layout : {SalesLayout::Wide, SalesLayout::Small}) {
    testing::SalesShop shop(layout);
    SalesScreen& s = shop.sales();
    ShowInvoice(s, 7);
    EXPECT_EQ(s.txtSInvoice.text(), "7");
    s.txtSInvoice.setText("9");  // typed, not searched for
    EXPECT_EQ(s.sale().invoice, 7);
    ShowInvoice(s, 0);
    EXPECT_EQ(s.txtSInvoice.text(), "");
    EXPECT_EQ(s.sale().invoice, 0);
  }
}

// What the writers set is the state other windows read;
// the state empties when the screen unloads.
TEST(SaleInProgress, FollowsTheSalesScreenUntilItUnloads) {
  for (SalesLayout layout : {SalesLayout::Wide, SalesLayout::Small}) {
    testing::SalesShop shop(layout);
    SalesScreen& s = shop.sales();
    const SaleInProgress& sale = shop.app().state<SaleInProgress>();
    // The header starts as the layout shows it.
    EXPECT_EQ(sale.customer, s.lblCustomer.caption());
    EXPECT_EQ(sale.customer, layout == SalesLayout::Wide ? "Quick Sale" : "");
    ShowSaleMode(s, SaleMode::Edit);
    s.set("Caption", Variant("x"));  // the form's own caption is not read
    ShowInvoice(s, 7);
    ShowHeader(s, HeaderText::SaleType, "Pick-Up");
    ShowHeader(s, HeaderText::Server, "Ann");
    ShowHeader(s, HeaderText::CustomerName, "Bo");
    BillLater(s);
    EXPECT_TRUE(sale.editing());
    EXPECT_TRUE(sale.billLater);
    EXPECT_EQ(sale.invoice, 7);
    EXPECT_EQ(sale.saleType, "Pick-Up");
    EXPECT_EQ(s.lblSaleType.caption(), "Pick-Up");
    EXPECT_EQ(sale.server, "Ann");
    // The small layout has no customer name label, and so no name.
    EXPECT_EQ(sale.customerName, layout == SalesLayout::Wide ? "Bo" : "");
    // Header captions written behind the writer are not read back.
    s.lblSaleType.setCaption("Delivery");
    s.lblServer.setCaption("Cy");
    EXPECT_EQ(sale.saleType, "Pick-Up");
    EXPECT_EQ(sale.server, "Ann");
    ShowSaleMode(s, SaleMode::None);
    EXPECT_FALSE(sale.open());
    ShowSaleMode(s, SaleMode::Edit);
    ASSERT_TRUE(sale.open());
    const std::string screen = s.name();
    s.unload();  // the registry lets go of the screen: s is not used after this
    ASSERT_EQ(shop.app().forms().find(screen), nullptr);
    EXPECT_FALSE(sale.open());
    EXPECT_EQ(sale.invoice, 0);
  }
}

// The amounts are shown from the cents the screen keeps, and check-out takes
// them from the sale in progress: a label changed behind them is not read.
TEST(SaleInProgress, CheckOutTakesTheAmountsFromTheSaleNotTheLabels) {
  struct Case {
    std::optional<SaleTotals> totals;
    const char *total, *tax, *subtotal;
  };
  const Case cases[] = {
      {std::nullopt, "0", "0", "0"},
      {SaleTotals{0, 0}, ".00", ".00", ".00"},
      {SaleTotals{1250, 100}, "12.50", "1.00", "11.50"},
      {SaleTotals{999'999'999, 1}, "9999999.99", ".01", "9999999.98"},
  };
  for (SalesLayout layout : {SalesLayout::Wide, SalesLayout::Small}) {
    for (const Case& c : cases) {
      testing::SalesShop shop(layout);
      SalesScreen& s = shop.sales();
      ShowSaleTotals(s, c.totals);
      EXPECT_EQ(s.lblTotalSales.caption(), c.total);
      EXPECT_EQ(s.lblTotalTax.caption(), c.tax);
      if (layout == SalesLayout::Wide) {
        EXPECT_EQ(s.lblSubTotal.caption(), c.subtotal);
      }
      const SaleInProgress& sale = shop.app().state<SaleInProgress>();
      ASSERT_EQ(sale.totals.has_value(), c.totals.has_value());
      if (c.totals) {
        EXPECT_EQ(sale.totals->total, c.totals->total);
      }
      s.lblTotalSales.setCaption("77.77");
      s.lblTotalTax.setCaption("7.77");
      shop.app().state<CheckoutCalls>().CheckOut(shop.app(), s.checkoutTicket());
      fraReceipt& r = shop.app().forms().get<fraReceipt>();
      EXPECT_EQ(r.lblSubTotal.caption(), c.total) << c.total;
      EXPECT_EQ(r.lblTax.caption(), c.tax) << c.total;
      if (layout == SalesLayout::Wide) {
        EXPECT_EQ(r.lblSubTl.caption(), c.subtotal) << c.total;
      } else {
        EXPECT_EQ(Val(r.lblSubTl.caption()), Val(c.subtotal)) << c.total;
      }
    }
  }
}

// The sale being started and the pad's line outlive the screen; only the
// ticket it showed empties with it.
TEST(SaleInProgress, SaleContextOutlivesTheScreen) {
  testing::SalesShop shop;
  SalesScreen& s = shop.sales();
  SaleInProgress& sale = shop.app().state<SaleInProgress>();
  ShowInvoice(s, 7);
  ShowSaleTotals(s, SaleTotals{500, 40});
  sale.saleMemory = true;
  sale.chosenMenu = 2;
  sale.delayedTime = "8:15:00 PM";
  sale.pad.optionLineId = 41;
  s.unload();
  EXPECT_EQ(sale.invoice, 0);
  EXPECT_FALSE(sale.totals);
  EXPECT_TRUE(sale.saleMemory);
  EXPECT_EQ(sale.chosenMenu, 2);
  EXPECT_EQ(sale.delayedTime, "8:15:00 PM");
  EXPECT_EQ(sale.pad.optionLineId, 41);
}

// Scripts read the typed flags by their names as the texts the system writes.
TEST(SaleInProgress, SharedVariablesReadAsTheSystemWritesThem) {
  struct Case {
    std::function<void(App&)> change;
    const char* name;
    const char* text;
  };
  auto sale = [](App& a) -> SaleInProgress& { return a.state<SaleInProgress>(); };
  const Case cases[] = {
      {[](App&) {}, "strEditModifierLine", ""},
      {[](App&) {}, "strTemp", ""},
      {[](App&) {}, "strSummaryView", ""},
      {[&](App& a) { sale(a).selectedLine = SelectedLine::Modifier; }, "strEditModifierLine", "Y"},
      {[&](App& a) { sale(a).selectedLine = SelectedLine::Modifier; }, "strEditPartLine", "N"},
      {[&](App& a) { sale(a).selectedLine = SelectedLine::Part; }, "strEditPartLine", "Y"},
      {[&](App& a) { sale(a).selectedLine = SelectedLine::Own; }, "strEditModifierLine", "N"},
      {[&](App& a) { sale(a).saleMemory = true; }, "strSaleMemory", "yes"},
      {[&](App& a) { sale(a).saleMemory = false; }, "strSaleMemory", "no"},
      {[&](App& a) { sale(a).voidTicket = true; }, "strVoidTicket", "Yes"},
      {[&](App& a) { sale(a).pad.taxed = false; }, "strTemp", "F"},
      {[&](App& a) { sale(a).pad.taxed = true; }, "strTemp", "T"},
      {[&](App& a) { sale(a).chosenMenu = 2; }, "strChosenMenu", "2"},
      {[](App& a) { a.state<ItemSalesState>().view = ItemSalesView::Full; }, "strSummaryView", "No"},
      {[](App& a) { a.state<ItemSalesState>().view = ItemSalesView::Summary; }, "strSummaryView", "Yes"},
  };
  for (const Case& c : cases) {
    testing::SalesShop shop;
    c.change(shop.app());
    EXPECT_EQ(shop.app().variables().get(c.name).toTextOrEmpty(), c.text) << c.name;
  }
}

}  // namespace
}  // namespace kelvaro
