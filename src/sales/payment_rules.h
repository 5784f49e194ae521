// The rules a payment row obeys, a sale's ticket row and a refund row alike:
// the columns its pay method fills (the status rule), the Year and Month of
// its date, and the range of its figures. Check-out's payment and the refund
// both write through them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kelvaro {

// The columns Status, Balance, cash, creditc and Checks that a pay method
// gives; none for a method the rule does not know.
struct PaymentStatus {
  const char* status;
  double balance, cash, creditc, checks;
};
std::optional<PaymentStatus> StatusForMethod(std::string_view payMethod, double total);

// The Year and Month a payment row stores of its m/d/yyyy date, each as a
// plain number; both empty when the text is no date.
std::pair<std::string, std::string> PaymentYearAndMonth(const std::string& date);

// What a sale and a refund record alike.
struct PaymentFigures {
  std::string customer, payMethod, cardType, payNumber, payExp;
  double subtotal = 0, discount = 0, tax = 0, shipping = 0, total = 0;
};
// The check of a payment row's writer: every figure a finite amount within
// the money range, else 6 "Overflow", and a total of at least 0, else 5
// "Invalid procedure call"; nothing is stored then.
void RequireFiguresInRange(const PaymentFigures& figures);

// A row while the employee (the statement's ?1, EmpID) is on sales duty
// and still an employee (a duty row outlives a delete that raced her
// log-in): a sale's payment and an employee's refund store only then.
inline constexpr const char* kOnSalesDutySql =
    "SELECT 1 FROM tblservers WHERE EmpID = ?1 AND EmpID IN (SELECT EmpID FROM tblemployee)";

}  // namespace kelvaro
