// Print items and the number rule of the Print statement.
#include "platform/print/print_item.h"

#include "platform/value/numbers.h"

namespace kelvaro {

// Zero counts as not negative: 0 gives " 0 " and -3 gives "-3 ".
std::string printedNumber(std::int64_t number) { return (number < 0 ? "" : " ") + std::to_string(number) + " "; }

std::string printedNumber(double number) {
  // The prefix tests below include the point, so a plain "0" keeps its digit while "0.5" becomes
  // ".5".
  std::string digits = NumberToText(number);
  // Print writes .5 and -.5, with no zero before the point.
  if (digits.rfind("0.", 0) == 0) digits.erase(0, 1);
  // Erases at index 1 to keep the sign: "-0.5" becomes "-.5".
  if (digits.rfind("-0.", 0) == 0) digits.erase(1, 1);
  return (digits[0] == '-' ? "" : " ") + digits + " ";
}

// The integer constructors widen explicitly, so the int64 overload is chosen over the double one.
PrintItem::PrintItem(int number) : text_(printedNumber(static_cast<std::int64_t>(number))) {}
PrintItem::PrintItem(long number) : text_(printedNumber(static_cast<std::int64_t>(number))) {}
PrintItem::PrintItem(long long number) : text_(printedNumber(static_cast<std::int64_t>(number))) {}
PrintItem::PrintItem(double number) : text_(printedNumber(number)) {}

PrintItem::PrintItem(const Variant& value) {
  switch (value.kind()) {
    // Empty stays a Text item with no text. As the last item of a statement it therefore still
    // ends the line, unlike keepLine.
    case Variant::Kind::Empty:
      break;
    case Variant::Kind::Null:
      text_ = "Null";
      break;
    case Variant::Kind::Integer:
      text_ = printedNumber(value.asInteger());
      break;
    case Variant::Kind::Double:
      text_ = printedNumber(value.asDouble());
      break;
    case Variant::Kind::Text:
      text_ = value.asText();
      break;
    case Variant::Kind::Boolean:
      text_ = value.asBoolean() ? "True" : "False";
      break;
    case Variant::Kind::Date:
      text_ = value.toText();
      break;
  }
}

}  // namespace kelvaro
