// The sale in progress on this terminal, typed: which ticket, what kind of
// sale, for whom, by whom, and what the sales screen is doing with it (a new
// ticket, a stored one opened again or voided, billed later or refunded).
// The sales screen keeps it in step with what it shows (SaleFeed); check-out,
// the receipt, the kitchen ticket and the other areas read it here, never
// the screen's captions.
//
//   const SaleInProgress& sale = app.state<SaleInProgress>();
//   if (sale.editing()) ...   if (sale.saleType == "Delivery") ...
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/forms/form_observer.h"

namespace kelvaro {

class App;
class SalesScreen;

// What the open ticket is, by the screen's banner.
enum class SaleMode {
  None,  // no ticket open
  New,   // a new ticket being rung up
  Edit,  // a stored ticket opened again (to change, pay, refund or return)
  Void,  // a stored ticket opened to be voided
};

struct SaleInProgress {
  SaleMode mode = SaleMode::None;
  bool billLater = false;  // the refund key bills the unpaid ticket later
  bool refund = false;     // the ticket is finished: the refund key refunds it
  bool returnPicking = false;  // items are being picked for a partial return
  std::int64_t invoice = 0;    // the ticket's number, 0 for none
  std::string invoiceText;     // the number as the screen shows it
  std::string saleType;        // "Dine In", "Delivery", "Pick-Up", ... as shown
  std::string customer;        // the customer line of the header
  std::string customerName;    // the customer's name box (wide layout)
  std::string server;          // the employee the ticket is written for
  std::string date;            // the ticket's date as shown
  std::string total;           // the ticket's total as shown
  bool hasLines = false;       // the ticket shows at least one line

  bool open() const { return mode != SaleMode::None; }
  bool editing() const { return mode == SaleMode::Edit; }
  bool isNew() const { return mode == SaleMode::New; }
};

// The mode a banner stands for: the edit banner, the new-sale banner, any
// other banner (the void one) or none.
SaleMode SaleModeOfBanner(std::string_view banner);
// The refund key's caption of a ticket that is billed later.
inline constexpr std::string_view kBillLaterKey = "Bill Late&R";

// The sales screen's texts a sale is read from, as the screen shows them.
struct SaleScreenTexts {
  std::string banner;       // Label41
  std::string refundKey;    // cmdRefund
  std::string refundLabel;  // lblRefund
  std::string invoice;      // txtSInvoice
  std::string saleType, customer, customerName, server, date, total;
  int rows = 0;                 // the line grid's rows, heading included
  bool returnPicking = false;   // cmdSelectReturn shown
};
SaleInProgress SaleFromScreen(const SaleScreenTexts& texts);

// Keeps the App's SaleInProgress in step with the sales screen in use while
// it is loaded: every change of a control the state is read from refreshes
// it; the state empties when the screen unloads.
class SaleFeed : public FormObserver {
 public:
  explicit SaleFeed(SalesScreen& screen) : screen_(screen) {}
  ~SaleFeed() override;
  SaleFeed(const SaleFeed&) = delete;
  SaleFeed& operator=(const SaleFeed&) = delete;

  void start();  // on the screen's load
  void stop();   // on its unload
  void refresh();

  void controlChanged(Control& control, std::string_view property) override;
  void itemsChanged(Control& control) override;

 private:
  bool feeds() const;  // the screen is the one in use
  SalesScreen& screen_;
  App* app_ = nullptr;
};

}  // namespace kelvaro
