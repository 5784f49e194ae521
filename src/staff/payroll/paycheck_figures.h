// The paycheck's arithmetic in whole cents and the text forms its windows
// show: gross, the percentage taxes, the income tax the calculator gives,
// the net, the year-to-date sums; typed boxes read strictly.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

// Cents of a caption, field or label read by its leading number (Val).
long long CentsOf(std::string_view text);
// Cents of a number, as decimal::toCents gives them (a value that is already
// whole cents is taken without the decimal digits: the sums' fast road).
long long CentsOfValue(double value);

// A typed box: blanks and tabs around a number, empty meaning 0; with percentAllowed
// one trailing "%". Anything else ("1,250", "abc", "12x") gives nothing.
std::optional<double> TypedNumber(std::string_view text, bool percentAllowed = false);

// A tax of the gross: gross x percent / 100, to the cent half away from zero.
long long TaxCents(long long grossCents, double percent);

// The calculator: (gross - subtract) x percent / 100 to the cent, never below 0.
long long IncomeTaxCents(double gross, double subtract, double percent);

// What a paycheck adds up to.
struct PaycheckAmounts {
  long long pay = 0, tips = 0, gross = 0;
  std::array<long long, 5> taxes{};
  long long incomeTax = 0, fixedTotal = 0, net = 0;
};

// Gross = pay + tips; each tax from its percentage (a slot without one keeps
// the amount given in `shownTaxes`); net = gross - taxes - income tax - fixed.
PaycheckAmounts ComputePaycheck(long long payCents, long long tipCents,
                                const std::array<std::optional<double>, 5>& percents,
                                const std::array<long long, 5>& shownTaxes, long long incomeTaxCents,
                                long long fixedTotalCents);

// The year-to-date sums of one employee and year.
struct YearToDateSums {
  long long gross = 0, regular = 0, overtime = 0, tips = 0;
  std::array<long long, 6> taxes{};  // P1 .. P5, then P6 (income tax)
  std::array<long long, 5> fixed{};
};

}  // namespace kelvaro
