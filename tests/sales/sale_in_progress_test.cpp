// The sale in progress: its mode by the screen's banner and refund key, and
// the state following the sales screen in use until it unloads.
#include "sales/sale_in_progress.h"

#include "sales/open_invoice.h"
#include "sales_fixture.h"

namespace kelvaro {
namespace {

// The banner gives the mode; the refund key and label give bill later and refund.
TEST(SaleInProgress, ModesByBannerAndRefundKey) {
  struct Case {
    std::string_view banner, refundKey, refundLabel;
    SaleMode mode;
    bool billLater, refund;
  };
  const Case cases[] = {
      {"", "&Refund", "", SaleMode::None, false, false},
      {kNewSaleBanner, "Bill Late&R", "", SaleMode::New, true, false},
      {kEditSaleBanner, "Bill Late&R", "", SaleMode::Edit, true, false},
      {"----  EDIT SALE ----", "&Return", "Refund", SaleMode::Edit, false, true},
      {kEditSaleBanner, "&Refund", "Refund", SaleMode::Edit, false, true},
      {kVoidSaleBanner, "&Refund", "", SaleMode::Void, false, false},
      {kEditSaleBanner, "Bill Later", "", SaleMode::Edit, false, false},  // only the exact key
  };
  for (const Case& c : cases) {
    SaleScreenTexts texts;
    texts.banner = c.banner;
    texts.refundKey = c.refundKey;
    texts.refundLabel = c.refundLabel;
    const SaleInProgress sale = SaleFromScreen(texts);
    EXPECT_EQ(sale.mode, c.mode) << c.banner;
    EXPECT_EQ(sale.billLater, c.billLater) << c.refundKey;
    EXPECT_EQ(sale.refund, c.refund) << c.refundLabel;
    EXPECT_EQ(sale.open(), c.mode != SaleMode::None);
  }
}

// The invoice is the shown number's value; a ticket has lines past the heading row.
TEST(SaleInProgress, InvoiceAndLinesAsShown) {
  SaleScreenTexts texts;
  texts.invoice = "12";
  texts.saleType = "Delivery";
  texts.rows = 2;
  const SaleInProgress sale = SaleFromScreen(texts);
  EXPECT_EQ(sale.invoice, 12);
  EXPECT_EQ(sale.invoiceText, "12");
  EXPECT_EQ(sale.saleType, "Delivery");
  EXPECT_TRUE(sale.hasLines);
  texts.rows = 1;
  EXPECT_FALSE(SaleFromScreen(texts).hasLines);
}

// What the screen shows, however it was set, is the state other windows
// read; the state empties when the screen unloads.
TEST(SaleInProgress, FollowsTheSalesScreenUntilItUnloads) {
  for (SalesLayout layout : {SalesLayout::Wide, SalesLayout::Small}) {
    testing::SalesShop shop(layout);
    SalesScreen& s = shop.sales();
    const SaleInProgress& sale = shop.app().state<SaleInProgress>();
    s.Label41.setCaption(std::string(kEditSaleBanner));
    s.set("Caption", Variant("x"));  // the form's own caption is not read
    s.control("txtSInvoice").set("Text", Variant("7"));
    s.lblSaleType.setCaption("Pick-Up");
    s.lblServer.setCaption("Ann");
    s.cmdRefund.setCaption("Bill Late&R");
    EXPECT_TRUE(sale.editing());
    EXPECT_TRUE(sale.billLater);
    EXPECT_EQ(sale.invoice, 7);
    EXPECT_EQ(sale.saleType, "Pick-Up");
    EXPECT_EQ(sale.server, "Ann");
    s.Label41.setCaption("");
    EXPECT_FALSE(sale.open());
    s.Label41.setCaption(std::string(kEditSaleBanner));
    ASSERT_TRUE(sale.open());
    const std::string screen = s.name();
    s.unload();  // the registry lets go of the screen: s is not used after this
    ASSERT_EQ(shop.app().forms().find(screen), nullptr);
    EXPECT_FALSE(sale.open());
    EXPECT_EQ(sale.invoice, 0);
  }
}

}  // namespace
}  // namespace kelvaro
