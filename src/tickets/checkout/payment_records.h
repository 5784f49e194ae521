// The payment record of a sale: the fields check-out writes into the
// ticket's row, with the status and amount columns the pay method gives
// (sales/payment_rules holds the rule, shared with the refund); the customer
// look-up by name.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/value/variant.h"
#include "sales/payment_rules.h"
#include "sales/ticket_records.h"

namespace kelvaro {

class Database;

// A customer row found by name (any letter case): the name as stored, the
// phone as area-phone1-phone2 and the four address lines, trimmed.
struct CustomerContact {
  std::string name, phone;
  std::array<std::string, 4> address;
  // The address lines joined with ", " (the empty ones left out), within
  // the ticket's Address field.
  std::string addressText() const;
};
std::optional<CustomerContact> FindCustomerByName(Database& db, std::string_view name);
// Its read asked for ahead (Prefetch).
void PrefetchCustomerByName(Database& db, std::string_view name);

// The ticket as a check-out read it as it opened (ReadPaymentTicket).
struct PaymentTicketRead;

// Which status columns a sale row gets.
enum class StatusScope { AllMethods, DeliveryMethods, None };

struct SalePayment {
  std::int64_t invoice = 0;
  std::string date;
  PaymentFigures figures;
  std::optional<std::string> address, phone;  // not written when absent
  // The customer found by this name (as FindCustomerByName finds it) gives
  // the address and phone, "" each when there is none (in place of the two
  // above); read with the ticket, in the payment's transaction.
  std::optional<std::string> contactOf;
  std::optional<std::string> time;                           // not written when absent
  std::optional<std::pair<std::int64_t, std::string>> employee;  // EmpID, Employee
  bool collected = false;                                    // checked out by the manager (1111)
  // The employee checking it out, who must still be on sales duty (a row of
  // tblservers) as it is stored; none for the manager's log-in.
  std::optional<std::int64_t> onDuty;
  std::optional<std::string> delivered;                      // not written when absent
  StatusScope scope = StatusScope::AllMethods;
  // Applied when the ticket row's stored sale type is "Delivery": the
  // status columns it gets and its Delivered field (in place of the two above).
  struct DeliveryRule {
    StatusScope scope = StatusScope::DeliveryMethods;
    std::optional<std::string> delivered;
  };
  std::optional<DeliveryRule> ifDelivery;
  // The ticket's state as this terminal read it, and the lines' amounts (in
  // cents, with their tax, and that tax) the figures were worked out from:
  // the payment is stored only while the row and its lines still stand so.
  std::optional<TicketState> asRead;
  struct Lines {
    std::int64_t total = 0, tax = 0;
    bool operator==(const Lines&) const = default;
  };
  std::optional<Lines> lines;
  // The ticket as check-out read it when it opened (ReadPaymentTicket): on
  // a server the payment then reads it no more before its transaction, which
  // checks under its lock that it still stands so.
  std::shared_ptr<const PaymentTicketRead> readAtOpen;
  // The kitchen ticket, not printed till now, is printed once this payment
  // is stored: its printed mark (Reprint "Yes") goes with the payment's own
  // writes.
  bool kitchenMark = false;
};

// The ticket as a payment that stored nothing found it: gone (voided), or
// its state and its stored lines' amounts.
struct TicketStanding {
  bool exists = false;
  TicketState state;
  SalePayment::Lines lines;
  bool offDuty = false;  // the ticket stood, but its employee was off sales duty
};

// The ticket a check-out opens on, read for its payment (with the customer
// of that name) and held in check-out at this terminal from now on
// (Database::holdTicket), the hold in the read's exchange on a server;
// StandingOf says how it stood.
std::shared_ptr<const PaymentTicketRead> ReadPaymentTicket(Database& db, std::int64_t invoice,
                                                           const std::string& customer);
// The same read without the hold, for a payment stored by one press (Bill
// Later's), which its own transaction checks.
std::shared_ptr<const PaymentTicketRead> ReadTicketForPayment(Database& db, std::int64_t invoice,
                                                              const std::string& customer);
TicketStanding StandingOf(const PaymentTicketRead& read);
// Whether the ticket as the payment's read (readAtOpen) found it stands for
// the payment (its state and its lines as the payment read them): else
// WriteSalePayment stores nothing, with no write sent.
bool StandsOnRead(const SalePayment& payment);

// Rewrites the ticket row and stamps the customer and date onto its lines,
// in one transaction. Cost is the lines' cost summed, "##.00". The ticket's
// count of lines, and `found` (when given) says how the payment left the
// ticket: what this terminal stored is what it read from then on. Nothing
// when there is no such ticket row, when it or its lines no longer stand as
// the payment read them (asRead, lines), or when its employee (onDuty) is no
// longer on sales duty: nothing is written then, and `found` says how the
// ticket stands. On a server the duty check goes with the writes and the
// commit, as the ticket's does.
std::optional<std::int64_t> WriteSalePayment(Database& db, const SalePayment& payment,
                                             TicketStanding* found = nullptr);

}  // namespace kelvaro
