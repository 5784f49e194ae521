// The sale in progress read from the sales screen, and the feed that keeps
// it in step with the screen in use.
#include "sales/sale_in_progress.h"

#include <algorithm>
#include <array>

#include "core/startup/screen_layout.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "sales/sales_screen.h"

namespace kelvaro {

namespace {

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The controls the state is read from; a change of any other leaves it be.
constexpr std::array<std::string_view, 12> kFedBy = {
    "Label41", "cmdRefund", "lblRefund",    "txtSInvoice", "lblSaleType", "lblCustomer",
    "lblCustomer2", "lblServer", "lblDate", "lblTotalSales", "cmdSelectReturn", "flxg"};

}  // namespace

SaleMode SaleModeOfBanner(std::string_view banner) {
  if (banner.empty()) return SaleMode::None;
  if (Has(banner, "EDIT")) return SaleMode::Edit;
  if (Has(banner, "NEW")) return SaleMode::New;
  return SaleMode::Void;
}

SaleInProgress SaleFromScreen(const SaleScreenTexts& t) {
  SaleInProgress s;
  s.mode = SaleModeOfBanner(t.banner);
  s.billLater = t.refundKey == kBillLaterKey;
  s.refund = t.refundLabel == "Refund";
  s.returnPicking = t.returnPicking;
  s.invoice = static_cast<std::int64_t>(Val(t.invoice));
  s.invoiceText = t.invoice;
  s.saleType = t.saleType;
  s.customer = t.customer;
  s.customerName = t.customerName;
  s.server = t.server;
  s.date = t.date;
  s.total = t.total;
  s.hasLines = t.rows > 1;
  return s;
}

SaleFeed::~SaleFeed() { stop(); }

void SaleFeed::start() {
  if (app_) return;
  app_ = &screen_.app();
  app_->forms().addObserver(this);
  refresh();
}

void SaleFeed::stop() {
  if (!app_) return;
  app_->forms().removeObserver(this);
  if (feeds()) app_->state<SaleInProgress>() = SaleInProgress{};
  app_ = nullptr;
}

bool SaleFeed::feeds() const { return app_ && app_->state<ScreenLayout>().frmCurrentSales == screen_.name(); }

void SaleFeed::refresh() {
  if (!feeds()) return;
  const SalesScreen& s = screen_;
  app_->state<SaleInProgress>() = SaleFromScreen({s.Label41.caption(), s.cmdRefund.caption(), s.lblRefund.caption(),
                                                  s.txtSInvoice.text(), s.lblSaleType.caption(),
                                                  s.lblCustomer.caption(), s.lblCustomer2.caption(),
                                                  s.lblServer.caption(), s.lblDate.caption(),
                                                  s.lblTotalSales.caption(), s.flxg.rows(),
                                                  s.cmdSelectReturn.visible()});
}

void SaleFeed::controlChanged(Control& control, std::string_view property) {
  if (control.form() != &screen_ || std::ranges::find(kFedBy, control.name()) == kFedBy.end()) return;
  if (&control == &screen_.flxg && property != "Rows") return;  // the grid matters by its rows only
  refresh();
}

void SaleFeed::itemsChanged(Control& control) {
  if (&control != &screen_.flxg || !feeds()) return;
  if ((screen_.flxg.rows() > 1) != app_->state<SaleInProgress>().hasLines) refresh();
}

}  // namespace kelvaro
