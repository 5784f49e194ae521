// The payment record of a ticket: the fields check-out writes into the
// ticket's tblreceipt row (a sale) or into a new tblrefund row (a refund),
// with the status and amount columns the pay method gives; the customer
// look-up by name; the ticket's line cost. All SQL of the check-out's money
// rows lives here.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/value/variant.h"

namespace kelvaro {

class Database;

// A customer row found by name (any letter case): the name as stored, the
// phone as area-phone1-phone2 and the four address lines, trimmed.
struct CustomerContact {
  std::string name, phone;
  std::array<std::string, 4> address;
  // The address lines joined with ", " (the empty ones left out).
  std::string addressText() const;
};
std::optional<CustomerContact> FindCustomerByName(Database& db, std::string_view name);

// The columns Status, Balance, cash, creditc and Checks that a pay method
// gives; none for a method the rule does not know.
struct PaymentStatus {
  const char* status;
  double balance, cash, creditc, checks;
};
std::optional<PaymentStatus> StatusForMethod(std::string_view payMethod, double total);

// The tax of what a ticket charged, in exact cents: a discount taken off the
// ticket (its subtotal and tax together) takes its share of the tax with it,
// so the stored tax matches the total collected. 2.00 + .16 tax less 10 %
// (.22) charges 1.94, of which .14 is tax.
double ChargedTax(double subtotal, double tax, double discountAmount);

// Which status columns a sale row gets.
enum class StatusScope { AllMethods, DeliveryMethods, None };

// What a sale and a refund record alike.
struct PaymentFigures {
  std::string customer, payMethod, cardType, payNumber, payExp;
  double subtotal = 0, discount = 0, tax = 0, shipping = 0, total = 0;
};

struct SalePayment {
  std::int64_t invoice = 0;
  std::string date;
  PaymentFigures figures;
  std::optional<std::string> address, phone;  // not written when absent
  std::optional<std::string> time;                           // not written when absent
  std::optional<std::pair<std::int64_t, std::string>> employee;  // EmpID, Employee
  bool collected = false;                                    // checked out by the manager (1111)
  std::optional<std::string> delivered;                      // not written when absent
  StatusScope scope = StatusScope::AllMethods;
};

// The ticket row's stored sale type ("" when there is no row).
std::string StoredSaleType(Database& db, std::int64_t invoice);

// Rewrites the ticket row and stamps the customer and date onto its lines,
// in one transaction. Cost is the lines' cost summed, "##.00". False when
// there is no such ticket row (nothing is written).
bool WriteSalePayment(Database& db, const SalePayment& payment);

struct RefundPayment {
  std::int64_t invoice = 0;
  std::string date, time, phone, saleType, rfType;
  PaymentFigures figures;
  std::int64_t empId = 0;
  std::string employee;
  bool collected = false;
  bool cancelDelivery = false;  // a delivery: its ticket goes to the refunding employee, "Cancelled"
};

// Adds the refund row of the invoice, and for a delivery marks its ticket
// row cancelled, in one transaction; false, with nothing written, when the
// invoice has a refund already.
bool AddRefund(Database& db, const RefundPayment& refund);

// Deletes the invoice's refund rows, in one transaction with, for a
// delivery ticket, its row given back to the employee (EmpID, Employee) as
// not delivered.
void DeleteRefund(Database& db, std::int64_t invoice,
                  const std::optional<std::pair<std::int64_t, std::string>>& deliveryEmployee);

// The refund's payment fields: PayMethod, paynumber, Discount.
void ForRefundPayMethod(Database& db, std::int64_t invoice,
                        const std::function<void(const std::vector<Variant>&)>& row);
// Marks an uncollected refund row (by its ID) collected; false when it is
// gone or was collected already.
bool MarkRefundCollected(Database& db, std::int64_t id);

}  // namespace kelvaro
