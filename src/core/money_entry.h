// The money and quantity range check of every money or quantity entry and
// import: an amount lies within 0.00 and 9,999,999.99 (from -9,999,999.99
// where the field may be negative), so it is always exact cents the system
// can add up; a line quantity lies above 0 and at most 9,999. Below the
// boxes, the line and ticket writers check what they store against the same
// range.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

class App;
class TextBox;

enum class MoneySign { NotNegative, Either };

// The amount of a money box, the one reading of every box and file field
// that becomes money: its text, blanks and tabs around it aside, a plain
// decimal ("12.50", ".5", "-3"); none for anything else ("abc", "1,50",
// "1 000", "1e3", "$5", "NaN", other scripts' digits). What such a box
// stores reads as this amount by every reader (Val, the SQL val, the stored
// figure).
std::optional<double> EntryAmount(std::string_view text);
// The same for a box a blank leaves at 0.00: 0 for a blank text.
std::optional<double> TypedAmount(std::string_view text);

// Why `amount` can't be taken for the field named `field`:
// "<field> must be between 0.00 and 9,999,999.99." (or between
// -9,999,999.99 and 9,999,999.99); empty when it lies in the range. The
// range is checked on the amount rounded to cents.
std::string MoneyRangeRefusal(std::string_view field, double amount, MoneySign sign = MoneySign::NotNegative);

// The same for a typed amount: a blank text reads 0.00; a text that is not
// wholly a plain decimal ("12abc", "1,50", "1e3") is refused with the same
// message, which names the box and what it takes.
std::string MoneyEntryRefusal(std::string_view field, std::string_view text, MoneySign sign = MoneySign::NotNegative);

// The check at a window's money box: a refused entry shows its message
// (title "Money Amount") and gives false; the box keeps its text.
bool AcceptMoneyEntry(App& app, std::string_view field, std::string_view text,
                      MoneySign sign = MoneySign::NotNegative);

// A money box of a window and the name its refusal gives it.
struct MoneyBox {
  TextBox* box;
  std::string_view field;
  MoneySign sign = MoneySign::NotNegative;
};
// The boxes checked in order: the first refused one shows its message, takes
// the focus and gives false.
bool AcceptMoneyEntries(App& app, std::initializer_list<MoneyBox> boxes);

// A stock quantity box (a count, a par, a minimum): blank reads 0; otherwise
// the text is wholly a quantity (PlainQuantity: a plain decimal or a
// fraction) from 0 to 999,999.99, so "-5" or 99,999,999,999,999 is no stock.
// A refused box shows
// "<field> must be a number or a fraction from 0 to 999,999.99, such as 12, 2.5 or 1 1/2."
// (title "Quantity"), takes the focus and gives false.
struct QuantityBox {
  TextBox* box;
  std::string_view field;
};
std::string QuantityEntryRefusal(std::string_view field, std::string_view text);
bool AcceptQuantityEntries(App& app, std::initializer_list<QuantityBox> boxes);

// A percent box: the whole text a plain decimal (EntryAmount) within its
// range, a blank reading 0. Every percent of a price, a fee or a pay (the
// sales tax, the restocking fee, an item's discount, a paycheck's tax, a
// menu item's waste) takes 0 to 100; "8,25", "8.25%", "-5", "150", "1e1" and
// "&H10" are no such percent. A percent stored as text is read by the same
// rule.
struct PercentRange {
  double lowest = 0, highest = 100;
};
std::optional<double> PercentEntry(std::string_view text, PercentRange range = {});
// "<field> must be a percent between 0 and 100, such as 8.25."; empty when
// the text is such a percent.
std::string PercentEntryRefusal(std::string_view field, std::string_view text, PercentRange range = {});
// A percent box of a window and the name its refusal gives it.
struct PercentBox {
  TextBox* box;
  std::string_view field;
  PercentRange range = {};
};
// The boxes checked in order: the first refused one shows its message (title
// "Percent"), takes the focus and gives false; the box keeps its text.
bool AcceptPercentEntries(App& app, std::initializer_list<PercentBox> boxes);
// A percent stored as text and read where it is used: its value, or raises
// 13 "Type mismatch" naming the setting and its text (nothing is then
// stored), so a stored "8,25" is never charged as 8.
double StoredPercent(std::string_view text, std::string_view what);
// The notice of stored percents that are not plain: "<what> holds "<text>",
// which is not a percent between 0 and 100." one a line; empty when all are.
struct StoredPercentText {
  std::string what;
  std::string text;
};
std::string StoredPercentsNotice(const std::vector<StoredPercentText>& stored);
// The notice shown (title "Stored Percents"), when there is one.
void ShowStoredPercentsNotice(App& app, const std::vector<StoredPercentText>& stored);

// A pack size (a text such as "12", "12 pcs", "50 lb", "1 1/2 lbs",
// "Case"): blanks at its ends aside, either empty, or a word, or a number by
// the quantity rule (a plain decimal or a fraction) above 0 and at most
// 999,999.99, alone or followed by a blank or a letter and its unit word.
// Its pieces are that number; none for a blank text or a word alone.
struct PackSizeText {
  bool readable = true;          // false: "1,000", "1e3", "1 000", "-5", "$5", "8.25%"
  std::optional<double> pieces;  // the number it begins with
  std::string word;              // the unit word after it, blanks around it trimmed ("lb" of "50 lb")
};
PackSizeText ReadPackSize(std::string_view packSize);
// "<field> must begin with a number above 0, such as 12, 12 pcs or 1 1/2 lb."
// when the pack size is not readable; empty when it is.
std::string PackSizeRefusal(std::string_view field, std::string_view packSize);
struct PackBox {
  TextBox* box;
  std::string_view field;
};
// The boxes checked in order: the first refused one shows its message (title
// "Pack Size"), takes the focus and gives false.
bool AcceptPackEntries(App& app, std::initializer_list<PackBox> boxes);

// A quantity box that takes an amount above 0 (a received quantity, a
// portion): the whole text a quantity (PlainQuantity) above 0 and at most
// 999,999.99. A refused box shows "<field> must be a number or a fraction
// above 0 and at most 999,999.99, such as 12, 2.5 or 1 1/2." (title
// "Quantity"), takes the focus and gives none.
std::optional<double> PositiveQuantity(std::string_view text);
std::optional<double> AcceptPositiveQuantity(App& app, TextBox& box, std::string_view field);

// A typed whole number (the employee file's number, a count, a ticket
// searched for, a list position a box keeps): blanks and tabs around it
// aside, digits only;
// none for anything else ("12abc", "1,000", "1e3", "-5", "") or a number
// beyond 64 bits.
std::optional<std::int64_t> WholeNumberEntry(std::string_view text);
// A stock quantity box's value as its check takes it: 0 for a blank, else
// the quantity (PlainQuantity) from 0 to 999,999.99; none for any other text.
std::optional<double> TypedQuantity(std::string_view text);
// The key code of the letter key that types `keyAscii` ('c' and 'C' give
// 'C'); 0 for any other character.
int LetterKeyCode(int keyAscii);

// The writers' check below every box: raises 6 "Overflow" (nothing is then
// stored) unless `amount` is a finite number whose cents lie within the
// money range, either side of zero; `what` names the figure in the error.
void RequireMoneyInRange(double amount, std::string_view what);

// An amount as it is stored: rounded to whole cents ("##.00", half away
// from zero), so 0.005 is stored as 0.01.
double WholeCents(double amount);

// A ticket line's quantity: more than 0 and at most 9,999, kept as typed
// (a line stores its quantity as the number itself).
inline constexpr double kLargestLineQuantity = 9999;
inline constexpr const char* kInvalidQuantity = "Quantity field does not have a valid quantity";
// The typed quantity, read as every line quantity box reads it: the whole
// text a plain decimal (EntryAmount), so "2,5", "1e3" and "3 pcs" are no
// quantity; none outside the range.
std::optional<double> LineQuantity(std::string_view text);
// The check at a window's quantity box: a refused entry shows
// kInvalidQuantity and gives none.
std::optional<double> AcceptQuantityEntry(App& app, std::string_view text);

// The employee a typed Employee ID names, the one reading of every box that
// takes an employee's number (the log-ins, the time clock, the check-in): its
// digits, blanks and tabs around and among them ignored, leading zeros
// allowed ("42", " 042 " and "4 2" are 42). None for a text with any other
// character ("42abc", "4-2", "&H2A", "42.9", other scripts' digits), with no
// digit, or beyond 64 bits: such a text is no employee's number.
std::optional<std::int64_t> EmployeeIdEntry(std::string_view text);

}  // namespace kelvaro
