// The full-page and the narrow receipt, line by line.
#include "tickets/receipts/receipt_layouts.h"

#include <string_view>

#include "core/text_helpers.h"
#include "core/wrapped_text.h"
#include "platform/print/page_frame.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/sale_lines_grid.h"

namespace kelvaro {

namespace {

// Prints a receipt's data in one of two layouts, a full page or a strip 33 characters wide. Both
// bodies write from top to bottom through Lines, which sets the printer's font and sends each
// line. Columns are made by counting blanks and padding, so they hold only in a fixed-width font.
// Font settings stay on the printer until changed, so the order of the style calls matters.
// Amounts are whole cents until they are turned into text, and the caller's note is printed near
// the end.
constexpr std::string_view kQuickSale = "Quick Sale";
// A refund's restocking fee, a line of its own above the total.
std::string FeeCaption() { return "Restocking Fee: "; }

// Numbers: padded to their column, never cut.
std::string Money(const std::string& text) { return MoneyText(Variant(text)); }
std::string Money(std::int64_t cents) { return CentsText(cents, "####.00"); }
// Val reads the number at the start of the text, so an empty text counts as zero.
bool NonZero(const std::string& text) { return Val(text) != 0; }
std::string Percent(double percent) { return NumberToText(percent); }
std::string DateOf(const ReceiptData& r) { return r.date ? Format(Variant(*r.date), "Short Date") : std::string(); }
std::string TimeOf(const ReceiptData& r) { return Format(Variant(r.time), "Long Time"); }
// Invoice 0 means there is no number, and nothing is printed after its caption.
std::string InvoiceOf(const ReceiptData& r) { return r.invoice == 0 ? std::string() : std::to_string(r.invoice); }

// The printer's font, size and style for the next lines.
class Lines {
 public:
  // Each character of this font has the same width, which the padded columns depend on.
  explicit Lines(Printer& p) : p_(p) { p_.setFontName("Courier New"); }
  Lines& style(double size, bool bold) {
    p_.setFontSize(size);
    p_.setFontBold(bold);
    return *this;
  }
  Lines& bold(bool on) {
    p_.setFontBold(on);
    return *this;
  }
  // An empty text prints a blank line, so line() alone is the way to leave space.
  void line(const std::string& text = {}) { text.empty() ? p_.print() : p_.print({text}); }
  // A caption and its value; a value that would pass the right edge of the
  // page goes on at word breaks in lines of its own, under its first line.
  void captioned(const std::string& caption, const std::string& value) {
    // Continuation lines are indented by the caption's length, which puts them under the value's
    // first character. The width is measured in the printer's current font, so the style must be
    // set before this is called.
    const std::string indent = Space(static_cast<std::int64_t>(caption.size()));
    auto fits = [&](std::string_view piece) { return p_.textWidth(indent + std::string(piece)) <= p_.scaleWidth(); };
    const std::vector<std::string> pieces = WrapParagraph(value, fits);
    // An empty value gives no pieces, and the caption is printed alone.
    line(caption + (pieces.empty() ? std::string() : pieces.front()));
    for (std::size_t i = 1; i < pieces.size(); ++i) line(indent + pieces[i]);
  }
  // The text, then the rest underlined.
  void underlinedTail(const std::string& text, const std::string& tail) {
    // keepLine holds the print position, so the tail follows on the same line.
    p_.print({text, keepLine});
    p_.setFontUnderline(true);
    p_.print({tail});
    // Without this the rest of the receipt would be underlined.
    p_.setFontUnderline(false);
  }
  Printer& printer() { return p_; }

 private:
  Printer& p_;
};

// A sale without a customer carries the text "Quick Sale" in place of a name. The test is on this
// text, not on whether a customer record is there.
bool HasCustomer(const ReceiptData& r) { return Trim(r.customerText) != kQuickSale; }
std::string CustomerName(const ReceiptData& r) {
  // A missing record or an empty name falls back to the text kept with the sale.
  return r.customer && !r.customer->name.empty() ? r.customer->name : r.customerText;
}

// The item lines are built to these columns: 2 blanks, 50 for the name, 2 blanks, 10 for the
// price. The quantity's 3 columns end under the "Qnt." rule, and the total starts at its own rule
// after 75 characters. A change of width here needs the same change in FullPageItems.
const std::string kFullHeading =
    "  Item                                                Item Price  Qnt.          Total  ";
const std::string kFullHeadingRule =
    "  --------------------------------------------------  ----------  -----    ------------";
const std::string kFullRule = "  " + std::string(114, '-');

void FullPageItems(Lines& out, const ReceiptData& r) {
  // The callback prints the heading again and returns to plain weight, so the items after it are
  // not bold. The heading above the first items is printed by PrintFullPageBody.
  PageFrame pages(out.printer(), {48}, [&] {
    out.bold(true).line(kFullHeading);
    out.line(kFullHeadingRule);
    out.bold(false);
  });
  for (const ReceiptItem& item : r.items) {
    // Room is asked for once for each item, before its line. The note below it makes no request of
    // its own.
    pages.makeRoom();
    const auto [text, note] = ItemAndNote(item.item);
    // The tax mark and the two blanks are equally wide, so taxed and untaxed amounts line up.
    const std::string amount = NetLineAmount(item) + (item.taxed ? " T" : "  ");
    const std::string total = PadText(amount, 10, true);
    // Val stops at the "T", so "4.50 T" reads as 4.5. An item whose net amount is zero or negative
    // prints its name without price, quantity or total.
    if (Val(Trim(total)) > 0) {
      out.line("  " + FitText(text, 50) + "  " + PadText(r.currency + " " + Money(Trim(item.price)), 10) + "    " +
               PadText(item.quantity, 3) + "    " + r.currency + " " + total);
    } else {
      out.line("  " + FitText(text, 50));
    }
    if (!note.empty()) out.line("* " + Left(note, 18));
  }
}

// The narrow paper's width in characters.
constexpr std::size_t kNarrowColumns = 33;

// A narrow line that keeps its figure whole within the paper: its leading
// blanks give way to a figure wider than its field.
std::string NarrowFigureLine(const std::string& line) {
  // A line of 35 characters is 2 too long and loses 2 of its leading blanks. If it starts with
  // only 1 blank, it loses that one and stays too long, because a digit is never cut.
  const std::size_t length = static_cast<std::size_t>(Len(line));
  if (length <= kNarrowColumns) return line;
  const std::size_t blanks = line.find_first_not_of(' ');
  return line.substr(std::min(length - kNarrowColumns, blanks == std::string::npos ? 0 : blanks));
}

// The name in 20 columns, then the quantity and the amount; figures too wide
// to leave the name its columns go on a line of their own under the name, at
// the right edge.
void NarrowItems(Lines& out, const ReceiptData& r) {
  for (const ReceiptItem& item : r.items) {
    const auto [name, note] = ItemAndNote(item.item);
    std::string quantity = item.quantity;
    std::string amount = NetLineAmount(item);
    if (Val(amount) == 0 && name.find(">>") != std::string::npos) quantity.clear(), amount = "  ";
    amount += item.taxed ? " T" : "  ";
    const std::string field = PadText(amount, 8, true);
    // Normally 3 for the quantity, a blank and 8 for the amount, 12 in all. With the name's 20 and
    // a blank that makes exactly 33.
    const std::string figures = PadText(quantity, 3) + " " + field;
    if (!(Val(Trim(field)) > 0)) {
      // As on the full page, an amount that is not above zero leaves only the name.
      out.line(FitText(name, 20));
    } else if (20 + 1 + static_cast<std::size_t>(Len(RTrim(figures))) <= kNarrowColumns) {
      // The blanks at the end of an untaxed amount don't count, so "1234.50" still fits beside the
      // name, while "1234.50 T" makes 34 characters and goes to a line of its own.
      out.line(FitText(name, 20) + " " + figures);
    } else {
      // With the figures on the next line, the name can use the whole width.
      out.line(FitText(name, kNarrowColumns));
      out.line(PadText(figures, kNarrowColumns, true));
    }
    if (!note.empty()) out.line("* " + Left(note, 18));
  }
}

}  // namespace

// The discount in cents, worked out from what is missing in the total: 10000 + 800 tax + 500
// shipping - 0 fee - 10300 total = 1000, which is 10.00 off. The restocking fee is subtracted
// because it lowers a refund's total.
std::int64_t DiscountOff(const ReceiptData& r) {
  return r.subtotal + r.tax + r.shipping - r.restockingFee - r.total;
}

// A line's total includes its tax, so 1082 cents with 82 of tax is shown as 10.00. Both layouts
// take their amounts from here.
std::string NetLineAmount(const ReceiptItem& item) { return CentsText(item.total - item.tax, "##.00"); }

std::pair<std::string, std::string> ItemAndNote(const std::string& text) {
  // The first "--" divides the text. The note starts 3 characters on, past the dashes and the one
  // character after them: "Lamp-- red" gives "Lamp" and "red". The length test covers a text that
  // ends in the dashes, where substr would start past the end and throw.
  const std::size_t dashes = text.find("--");
  if (dashes == std::string::npos) return {text, {}};
  return {text.substr(0, dashes), dashes + 3 <= text.size() ? Trim(text.substr(dashes + 3)) : std::string()};
}

void PrintFullPageBody(Printer& p, const ReceiptData& r, const std::function<void()>& note) {
  Lines out(p);
  out.bold(true);
  if (r.refund) {
    out.line();
    out.line();
    out.style(14, true).line("  ******************** INVOICE REFUND *********************");
  }
  out.line();
  out.line();
  out.style(18, true).line(" " + r.businessName);
  out.style(10, false).line();
  for (const std::string& address : r.businessAddress)
    if (!address.empty()) out.line("  " + address);
  out.style(6, false).line();
  out.style(10, false).line("  " + r.businessPhone);
  out.line();
  out.line();
  // The captions are padded so that the values start after 64 characters: 48 + 16 here and 52 + 12
  // for the ticket, sale type and cashier. The style is set first because captioned measures with
  // it.
  out.style(12, true).captioned(Space(48) + "  Invoice No. : ", InvoiceOf(r));
  out.captioned(Space(48) + "Purchase Date : ", DateOf(r));
  // A retail receipt leaves out the ticket number, sale type and cashier.
  if (!r.retail) {
    out.captioned(Space(52) + "   Ticket # ", r.ticket);
    out.captioned(Space(52) + "Sale Type : ", r.saleType);
    out.captioned(Space(52) + "  Cashier : ", r.server);
  }
  out.style(12, false).line();
  if (HasCustomer(r)) {
    out.style(12, true).line();
    out.line("  Customer");
    out.style(10, false).line("  " + CustomerName(r));
  }
  // Without a customer record this is a blank line, so the spacing stays the same.
  out.bold(false).line(r.customer ? r.customer->phone : std::string());
  out.line();
  if (r.customer)
    for (const std::string& address : r.customer->address)
      if (!address.empty()) out.line("  " + address);
  out.style(10, false).line();
  out.style(10, true).line(kFullHeading);
  out.line(kFullHeadingRule);
  // The items are printed in this style, since FullPageItems changes only the weight.
  out.style(10, false);
  FullPageItems(out, r);
  out.style(10, false).line(kFullRule);
  out.line();
  out.style(12, true);
  const std::string money = r.currency + " ";
  // A discount is shown either as money, taken from DiscountOff, or as the percentage stored with
  // the sale. Either one is left out when it is zero.
  if (r.discountAsAmount && DiscountOff(r) != 0)
    out.line(Space(53) + "Discount: " + money + PadText(Money(DiscountOff(r)), 6, true));
  else if (!r.discountAsAmount && r.discount != 0)
    out.line(Space(53) + "Discount: " + Percent(r.discount) + " %");
  out.line(Space(53) + "Subtotal: " + money + PadText(Money(r.subtotal), 6, true));
  out.line(Space(53) + "     Tax: " + money + PadText(Money(r.tax), 6, true));
  // The figures start after 63 characters, which is 53 + 10 for "Subtotal: ". Here 46 + 2 leaves
  // 15 for the label, so a label of another length shifts its figure.
  if (r.shipping != 0) out.line(Space(46) + r.chargeLabel + ": " + money + PadText(Money(r.shipping), 6, true));
  if (r.restockingFee != 0)
    out.line(Space(63 - Len(FeeCaption())) + FeeCaption() + money + PadText(Money(r.restockingFee), 6, true));
  out.line(Space(53) + std::string(20, '-'));
  out.line(Space(53) + "   Total: " + money + PadText(Money(r.total), 6, true));
  out.style(12, false).line();
  const std::string number = Trim(r.payNumber);
  // The payment number follows the method after a dash only when it is not blank.
  out.style(12, true).underlinedTail("  Method of Payment : ", r.payMethod + (number.empty() ? "" : " - " + number));
  out.style(12, false);
  if (!number.empty()) out.line();
  out.style(10, false).line(kFullRule);
  note();
}

// The narrow layout uses the same data and the same helpers for amounts and notes as the full
// page, but it has no page breaks and prints the payment details by method.
void PrintNarrowBody(Printer& p, const ReceiptData& r, const std::function<void()>& note) {
  Lines out(p);
  const std::string stars(34, '*');
  const std::string rule(33, '-');
  if (r.refund) {
    out.style(9, true).line(stars);
    out.line("         INVOICE REFUND           ");
    out.line(stars);
    out.line();
  }
  out.style(12, true).line(r.businessName);
  out.style(9, false).line(r.businessPhone);
  if (!r.retail) {
    out.line();
    out.style(12, true).line("Ticket # " + r.ticket);
    out.style(10, false).line(r.saleType);
    out.line("Served By : " + r.server);
    out.line();
  }
  out.bold(false).line(rule);
  out.style(9, true).line(DateOf(r) + Space(11) + TimeOf(r));
  out.underlinedTail("Invoice No. ", InvoiceOf(r));
  out.style(9, false).line(rule);
  if (HasCustomer(r)) {
    out.style(9, true).line();
    out.line();
    out.style(12, true).line("Customer");
    out.style(9, false).line(CustomerName(r));
    out.line(r.customer ? r.customer->phone : std::string());
    out.line();
    if (r.customer)
      for (const std::string& address : r.customer->address)
        if (!address.empty()) out.line(address);
    out.line(rule);
  }
  out.style(9, false).line();
  out.style(9, true).line("Item                 Qnt  Total ");
  out.line("-------------------- --- -------");
  out.style(9, false);
  NarrowItems(out, r);
  out.line(rule);
  out.line();
  out.style(9, true);
  // A figure line: its caption (most end at column 25), then the figure.
  const auto figure = [&](const std::string& caption, const std::string& amount) {
    // A caption of 25 and a figure of 6 make 31 characters. Figures up to 8 wide still fit in 33,
    // and a wider one such as 1234567.89 makes 35, so NarrowFigureLine removes 2 blanks from the
    // front.
    out.line(NarrowFigureLine(caption + PadText(amount, 6, true)));
  };
  // Pads the caption on the left to 25 characters, so it must not be longer than that. "Restocking
  // Fee: " has 16 and gets 9 blanks.
  const auto at25 = [](const std::string& caption) { return Space(25 - Len(caption)) + caption; };
  if (r.discountAsAmount && DiscountOff(r) != 0)
    figure(at25("Discount: "), Money(DiscountOff(r)));
  else if (!r.discountAsAmount && r.discount != 0)
    out.line(Space(15) + "Discount:  " + Percent(r.discount) + " %");
  // The narrow receipt's subtotal is the ticket's total less its tax, as a plain number.
  figure(at25("Subtotal: "), NumberToText(static_cast<double>(r.subtotal) / 100.0));
  figure(at25("Tax: "), Money(r.tax));
  // A label of 15 characters ends at column 25 like the others: 8 + 15 + 2.
  if (r.shipping != 0) figure(Space(8) + r.chargeLabel + ": ", Money(r.shipping));
  if (r.restockingFee != 0) figure(at25(FeeCaption()), Money(r.restockingFee));
  out.line(Space(15) + std::string(17, '-'));
  figure(at25("Total: "), Money(r.total));
  out.style(9, false).line();
  const std::string method = Trim(r.payMethod);
  const std::string number = Trim(r.payNumber);
  // The method is matched as exact text without its outer blanks. A card or a check without a
  // number, or a method not named here, prints no payment line.
  if (method == "Cash") {
    out.line("Method of Payment : " + r.payMethod);
    // The tendered amount is printed as the text it was kept in. If that reads as zero, the
    // receipt's total stands in for it.
    out.line(NarrowFigureLine("  Amount Tendered : " + (NonZero(r.received) ? r.received : Money(r.total))));
    out.line(NarrowFigureLine("           Change : " + (r.balance == 0 ? std::string("0") : Money(r.balance))));
  } else if (method == "Credit Card" && !number.empty()) {
    out.line("Method of Payment : " + r.payMethod);
    out.line("            **** **** **** " + number);
  } else if (method == "Check" && !number.empty()) {
    out.line("Method of Payment : " + r.payMethod + " - " + number);
  }
  out.line();
  out.line();
  out.line();
  out.line(stars);
  // The note is printed between two rows of stars, in the plain size 9 set after the total.
  note();
  out.line(stars);
}

}  // namespace kelvaro
