// The sale in progress read from the sales screen, the feed that keeps it in
// step with the screen in use, the screen's amounts and the sale's shared
// variables by name.
#include "sales/sale_in_progress.h"

#include <algorithm>
#include <array>

#include "core/startup/screen_layout.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "sales/open_invoice.h"
#include "sales/sale_lines_grid.h"
#include "sales/sales_screen.h"

namespace kelvaro {

namespace {

// The controls whose change refreshes the state (the writers' marks are
// drawn in the first three); a change of any other leaves it be.
constexpr std::array<std::string_view, 7> kFedBy = {"Label41",       "cmdRefund",       "lblRefund", "txtSInvoice",
                                                    "lblTotalSales", "cmdSelectReturn", "flxg"};

// Each header text with the label that shows it, in HeaderText's order.
struct HeaderLabel {
  std::string SaleHeader::*text;
  Label SalesScreen::*label;
};
constexpr HeaderLabel kHeaderLabels[] = {
    {&SaleHeader::saleType, &SalesScreen::lblSaleType},   {&SaleHeader::customer, &SalesScreen::lblCustomer},
    {&SaleHeader::customerName, &SalesScreen::lblCustomer2}, {&SaleHeader::server, &SalesScreen::lblServer},
    {&SaleHeader::date, &SalesScreen::lblDate}};

std::string_view FinishedAsText(FinishedAs finishedAs) {
  switch (finishedAs) {
    case FinishedAs::None: return {};
    case FinishedAs::Refund: return "Refund";
    case FinishedAs::Sale: return "Sale";
  }
  return {};
}

}  // namespace

std::string_view BannerOf(SaleMode mode) {
  switch (mode) {
    case SaleMode::None: return {};
    case SaleMode::New: return kNewSaleBanner;
    case SaleMode::Edit: return kEditSaleBanner;
    case SaleMode::Void: return kVoidSaleBanner;
  }
  return {};
}

void ShowSale(SalesScreen& s) {
  const SaleMarks& m = s.marks;
  s.Label41.setCaption(std::string(BannerOf(m.mode)));
  s.cmdRefund.setCaption(std::string(m.billLater ? kBillLaterKey
                                     : m.returnKey.empty() ? s.idleRefundCaption()
                                                           : std::string_view(m.returnKey)));
  s.lblRefund.setCaption(std::string(FinishedAsText(m.finishedAs)));
  if (s.wide()) s.lblReturn.setCaption(m.partialReturn ? "2" : "1");
  // The marks may change with every caption as it stood.
  s.refreshSale();
}

// A label the layout lacks shows nothing, and so keeps nothing.
void ShowHeader(SalesScreen& s, HeaderText field, std::string text) {
  const HeaderLabel& shown = kHeaderLabels[static_cast<std::size_t>(field)];
  Label& label = s.*shown.label;
  s.header.*shown.text = label.isNull() ? std::string() : text;
  label.setCaption(std::move(text));
  s.refreshSale();
}

void KeepDesignedHeader(SalesScreen& s) {
  for (const HeaderLabel& shown : kHeaderLabels) s.header.*shown.text = (s.*shown.label).caption();
}

void ShowSaleMode(SalesScreen& s, SaleMode mode) {
  s.marks.mode = mode;
  ShowSale(s);
}

void BillLater(SalesScreen& s) {
  s.marks.billLater = true;
  ShowSale(s);
}

void ShowReturnKey(SalesScreen& s, std::string_view caption) {
  s.marks.billLater = false;
  s.marks.returnKey = caption;
  ShowSale(s);
}

void ShowFinishedAs(SalesScreen& s, FinishedAs finishedAs) {
  s.marks.finishedAs = finishedAs;
  ShowSale(s);
}

void ShowPartialReturn(SalesScreen& s, bool partial) {
  s.marks.partialReturn = partial;
  ShowSale(s);
}

SaleOnScreen SaleFromScreen(const SaleScreenTexts& t) {
  SaleOnScreen s;
  s.mode = t.marks.mode;
  s.billLater = t.marks.billLater;
  s.refund = t.marks.finishedAs == FinishedAs::Refund;
  s.returnPicking = t.returnPicking;
  s.invoice = static_cast<std::int64_t>(Val(t.invoice));
  s.invoiceText = t.invoice;
  s.saleType = t.header.saleType;
  s.customer = t.header.customer;
  s.customerName = t.header.customerName;
  s.server = t.header.server;
  s.date = t.header.date;
  s.hasLines = t.rows > 1;
  s.totals = t.totals;
  return s;
}

std::string LineIdText(std::int64_t id) { return id == 0 ? std::string() : std::to_string(id); }

std::string TotalText(const std::optional<SaleTotals>& totals) {
  return totals ? CentsText(totals->total, "####.00") : "0";
}
std::string TaxText(const std::optional<SaleTotals>& totals) {
  return totals ? CentsText(totals->tax, "####.00") : "0";
}
std::string SubtotalText(const std::optional<SaleTotals>& totals) {
  return totals ? CentsText(totals->subtotal(), "##.00") : "0";
}

void ShowSaleTotals(SalesScreen& s, std::optional<SaleTotals> totals) {
  s.totals = totals;
  s.lblTotalSales.setCaption(TotalText(totals));
  s.lblTotalTax.setCaption(TaxText(totals));
  s.lblSubTotal.setCaption(SubtotalText(totals));
}

namespace {

// A flag by its two texts: `on` when set, `off` otherwise.
TextView FlagText(bool& flag, const char* on, const char* off) {
  return {&flag, [&flag, on, off] { return std::string(flag ? on : off); },
          [&flag, on](const std::string& text) { flag = text == on; }};
}

// The two flags of the line selected last, each "Y" or "N" ("" before any).
TextView SelectedLineText(SelectedLine& line, SelectedLine kind) {
  return {&line,
          [&line, kind] { return std::string(line == SelectedLine::None ? "" : line == kind ? "Y" : "N"); },
          [&line, kind](const std::string& text) {
            if (text.empty()) line = SelectedLine::None;
            else if (text == "Y") line = kind;
            else if (line == kind || line == SelectedLine::None) line = SelectedLine::Own;
          }};
}

}  // namespace

void SaleInProgress::bindVariables(VariableTable& table) {
  table.bind("strSaleDate", &saleDate);
  table.bind("strSaleCustomer", &chosenCustomer);
  table.bind("strStampTime", FlagText(delayed, "Yes", "No"));
  table.bind("strDelayedTime", &delayedTime);
  table.bind("strSaleMemory", FlagText(saleMemory, "yes", "no"));
  table.bind("strVoidTicket", FlagText(voidTicket, "Yes", "No"));
  table.bind("strChosenMenu", &chosenMenu);
  table.bind("strEditModifierLine", SelectedLineText(selectedLine, SelectedLine::Modifier));
  table.bind("strEditPartLine", SelectedLineText(selectedLine, SelectedLine::Part));
  std::int64_t& slot = pad.slot;
  table.bind("strQuickButton", TextView{&slot, [&slot] { return LineIdText(slot); },
                                        [&slot](const std::string& text) { slot = static_cast<std::int64_t>(Val(text)); }});
  table.bind("strQuickItemKind", &pad.kind);
  table.bind("strQuickLineId", &pad.lineId);
  table.bind("strOptionLineId", &pad.optionLineId);
  table.bind("strModifierLineId", &pad.modifierLineId);
  table.bind("strChildParentId", &pad.childParentId);
  table.bind("strQuickLastId", &pad.lastId);
  table.bind("strQuickItem", &pad.item);
  std::int64_t& price = pad.unitPriceCents;
  table.bind("strQuickUnitPrice", TextView{&price, [&price] { return NumberToText(static_cast<double>(price) / 100.0); },
                                           [&price](const std::string& text) { price = CellCents(text); }});
  table.bind("strQuickParentId", &pad.parentId);
  table.bind("strOptionLineSubmenu", &pad.submenu);
  std::optional<bool>& taxed = pad.taxed;
  table.bind("strTemp", TextView{&taxed, [this] { return pad.taxText(); },
                                 [&taxed](const std::string& text) {
                                   taxed = text.empty() ? std::nullopt : std::optional<bool>(text == "T");
                                 }});
}

const SaleInProgress& SalesScreen::sale() const { return app().state<SaleInProgress>(); }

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
  if (feeds()) app_->state<SaleInProgress>().closeTicket();
  app_ = nullptr;
}

bool SaleFeed::feeds() const { return app_ && app_->state<ScreenLayout>().frmCurrentSales == screen_.name(); }

void SaleFeed::refresh() {
  if (!feeds()) return;
  const SalesScreen& s = screen_;
  static_cast<SaleOnScreen&>(app_->state<SaleInProgress>()) =
      SaleFromScreen({s.marks, s.txtSInvoice.text(), s.header, s.flxg.rows(), s.cmdSelectReturn.visible(), s.totals});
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
