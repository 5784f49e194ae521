// The money range check.
#include "core/money_entry.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/quantity.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/forms/text_controls.h"
#include "platform/value/decimal.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {

// Turns text from boxes and stored settings into checked numbers, and tells the user why a text is
// refused. Readers give an empty optional for text they can't use; refusal builders turn that into
// a message, where an empty string means accepted; the Accept functions show it in a dialog.
// Window checks and stored-percent checks share the same readers, so both follow one rule. Nothing
// is kept between calls.
std::string MoneyRangeRefusal(std::string_view field, double amount, MoneySign sign) {
  const long long highest = decimal::kMoneyLimitCents;
  const long long lowest = sign == MoneySign::Either ? -highest : 0;
  // Tested before toCents, so only amounts below the limit are converted to an integer. The range
  // is then compared in whole cents: -0.004 becomes 0 cents and passes even where negatives are
  // refused.
  if (std::fabs(amount) < decimal::kExactAmountLimit) {  // NaN and infinities too are refused
    const long long cents = decimal::toCents(amount);
    if (cents >= lowest && cents <= highest) return {};
  }
  return std::string(field) + " must be between " + (sign == MoneySign::Either ? "-9,999,999.99" : "0.00") +
         " and 9,999,999.99.";
}

std::string MoneyEntryRefusal(std::string_view field, std::string_view text, MoneySign sign) {
  const std::optional<double> amount = TypedAmount(text);
  // NAN stands in for unreadable text: it fails the size test in MoneyRangeRefusal and so brings
  // back the ordinary range message.
  return MoneyRangeRefusal(field, amount ? *amount : NAN, sign);
}

std::optional<std::int64_t> EmployeeIdEntry(std::string_view text) {
  std::int64_t id = 0;
  bool anyDigit = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t') continue;
    if (c < '0' || c > '9') return std::nullopt;
    const int d = c - '0';
    // Checks before multiplying, since signed overflow is undefined. With id 922337203685477580 a
    // next digit 7 just fits INT64_MAX, while 8 lowers the bound to 922337203685477579 and is
    // refused.
    if (id > (INT64_MAX - d) / 10) return std::nullopt;
    id = id * 10 + d;
    anyDigit = true;
  }
  // An id of 0 can't tell "0" from a blank text; the flag does.
  if (!anyDigit) return std::nullopt;
  return id;
}

std::optional<double> EntryAmount(std::string_view text) { return PlainDecimal(BlankTrimmed(text)); }

std::optional<double> TypedAmount(std::string_view text) {
  return BlankTrimmed(text).empty() ? std::optional<double>(0.0) : EntryAmount(text);
}

namespace {

// The boxes checked in order by `refusal`: the first refused one shows its
// message under `title`, takes the focus and gives false.
template <class Box, class Refusal>
bool AcceptEntries(App& app, std::initializer_list<Box> boxes, const char* title, Refusal refusal) {
  // Stops at the first refusal, so one press shows at most one message and later boxes are not
  // read. An empty list is accepted. Each box pointer must be valid, as it is used unchecked.
  for (const Box& b : boxes) {
    const std::string refused = refusal(b);
    if (refused.empty()) continue;
    app.dialogs().msgBox(refused, MsgButtons::OK, title);
    b.box->setFocus();
    return false;
  }
  return true;
}

}  // namespace

// Gets the text and not the box, so moving the focus after a refusal is left to the caller.
bool AcceptMoneyEntry(App& app, std::string_view field, std::string_view text, MoneySign sign) {
  const std::string refusal = MoneyEntryRefusal(field, text, sign);
  if (refusal.empty()) return true;
  app.dialogs().msgBox(refusal, MsgButtons::OK, "Money Amount");
  return false;
}

bool AcceptMoneyEntries(App& app, std::initializer_list<MoneyBox> boxes) {
  return AcceptEntries(app, boxes, "Money Amount",
                       [](const MoneyBox& b) { return MoneyEntryRefusal(b.field, b.box->text(), b.sign); });
}

std::string QuantityEntryRefusal(std::string_view field, std::string_view text) {
  // Tests whether a value is present, not the value itself, so a quantity of 0 passes.
  if (TypedQuantity(text)) return {};
  return std::string(field) + " must be a number or a fraction from 0 to 999,999.99, such as 12, 2.5 or 1 1/2.";
}

bool AcceptQuantityEntries(App& app, std::initializer_list<QuantityBox> boxes) {
  return AcceptEntries(app, boxes, "Quantity",
                       [](const QuantityBox& b) { return QuantityEntryRefusal(b.field, b.box->text()); });
}

std::optional<double> PercentEntry(std::string_view text, PercentRange range) {
  const std::optional<double> percent = TypedAmount(text);
  // Both ends belong to the range. A blank has already become 0 here, so a range that starts above
  // 0 refuses it.
  if (!percent || *percent < range.lowest || *percent > range.highest) return std::nullopt;
  return percent;
}

std::string PercentEntryRefusal(std::string_view field, std::string_view text, PercentRange range) {
  if (PercentEntry(text, range)) return {};
  return std::string(field) + " must be a percent between " + NumberToText(range.lowest) + " and " +
         NumberToText(range.highest) + ", such as 8.25.";
}

bool AcceptPercentEntries(App& app, std::initializer_list<PercentBox> boxes) {
  return AcceptEntries(app, boxes, "Percent",
                       [](const PercentBox& b) { return PercentEntryRefusal(b.field, b.box->text(), b.range); });
}

namespace {

// Shared by the raised error and the notice, so both word the fault alike. The fixed 0 and 100
// must match the PercentRange defaults, which both callers use.
std::string StoredPercentFault(std::string_view what, std::string_view text) {
  return std::string(what) + " holds \"" + std::string(text) + "\", which is not a percent between 0 and 100.";
}

}  // namespace

double StoredPercent(std::string_view text, std::string_view what) {
  if (const std::optional<double> percent = PercentEntry(text)) return *percent;
  throw RuntimeError(err::kTypeMismatch, "Type mismatch: " + StoredPercentFault(what, text));
}

std::string StoredPercentsNotice(const std::vector<StoredPercentText>& stored) {
  std::string notice;
  for (const StoredPercentText& s : stored) {
    if (PercentEntry(s.text)) continue;
    // The break goes before every entry but the first, so the notice never ends in an empty line.
    if (!notice.empty()) notice += "\r\n";
    notice += StoredPercentFault(s.what, s.text);
  }
  return notice;
}

void ShowStoredPercentsNotice(App& app, const std::vector<StoredPercentText>& stored) {
  const std::string notice = StoredPercentsNotice(stored);
  if (!notice.empty()) app.dialogs().msgBox(notice, MsgButtons::OK, "Stored Percents", MsgIcon::Exclamation);
}

namespace {

// These three compare plain ASCII ranges, so the locale has no say and bytes above 127 are neither
// letters, digits nor blanks.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The unit word after a number that ends at `cut`: after a blank, anything
// but more of a number ("1 000", "1 ,5"); straight after it, a word without
// digits ("12pcs", not "1e3").
bool WordFollows(std::string_view t, std::size_t cut) {
  if (cut == t.size()) return true;
  if (IsBlank(t[cut])) {
    // Needs t already trimmed, as ReadPackSize passes it: a blank at the cut is then never the
    // last character, and rest has a front to read.
    const std::string_view rest = BlankTrimmed(t.substr(cut));
    const char c = rest.front();
    return !(IsDigit(c) || c == '.' || c == ',' || c == '/');
  }
  if (!IsLetter(t[cut])) return false;
  // Looks at the first word only: "12pcs 6" passes, "12p6" does not.
  for (std::size_t i = cut; i < t.size() && !IsBlank(t[i]); ++i)
    if (IsDigit(t[i])) return false;
  return true;
}

}  // namespace

PackSizeText ReadPackSize(std::string_view packSize) {
  const std::string_view t = BlankTrimmed(packSize);
  // A blank or a leading letter returns the defaults: readable, but without pieces.
  if (t.empty() || IsLetter(t.front())) return {};
  // The longest number the text begins with that a unit word follows.
  for (std::size_t cut = t.size(); cut > 0; --cut) {
    // Skips cuts before a digit or a sign without parsing, so "1,000" is never read as 1.
    if (cut < t.size() && !IsBlank(t[cut]) && !IsLetter(t[cut])) continue;
    const std::optional<double> number = PlainQuantity(t.substr(0, cut));
    // Trying long cuts first gives 1.5 and "lb" for "1 1/2 lb", not 1. For "1e3" the cut after 1
    // parses, but WordFollows refuses "e3", leaving it unreadable.
    if (!number || !WordFollows(t, cut)) continue;
    // The longest number decides: out of range ends the search instead of trying a shorter one.
    if (!(*number > 0 && *number <= kLargestQuantity)) break;
    return {true, number, std::string(BlankTrimmed(t.substr(cut)))};
  }
  return {false, std::nullopt, {}};
}

std::string PackSizeRefusal(std::string_view field, std::string_view packSize) {
  if (ReadPackSize(packSize).readable) return {};
  return std::string(field) + " must begin with a number above 0 and at most 999,999.99, such as 12, 12 pcs or 1 1/2 lb.";
}

bool AcceptPackEntries(App& app, std::initializer_list<PackBox> boxes) {
  return AcceptEntries(app, boxes, "Pack Size",
                       [](const PackBox& b) { return PackSizeRefusal(b.field, b.box->text()); });
}

std::optional<double> PositiveQuantity(std::string_view text) {
  const std::optional<double> quantity = PlainQuantity(text);
  // Written as a negated range so that NaN, which fails every comparison, would be refused too.
  if (!quantity || !(*quantity > 0 && *quantity <= kLargestQuantity)) return std::nullopt;
  return quantity;
}

std::optional<double> AcceptPositiveQuantity(App& app, TextBox& box, std::string_view field) {
  const std::optional<double> quantity = PositiveQuantity(box.text());
  if (quantity) return quantity;
  app.dialogs().msgBox(std::string(field) +
                           " must be a number or a fraction above 0 and at most 999,999.99, such as 12, 2.5 or 1 1/2.",
                       MsgButtons::OK, "Quantity");
  box.setFocus();
  return std::nullopt;
}

std::optional<std::int64_t> WholeNumberEntry(std::string_view text) {
  const std::string_view t = BlankTrimmed(text);
  if (t.empty()) return std::nullopt;
  // from_chars would accept a leading minus and stop quietly at a letter. Requiring digits first
  // leaves it only overflow to report. Unlike EmployeeIdEntry, this refuses "4 2".
  for (char c : t)
    if (!IsDigit(c)) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return value;
}

std::optional<double> TypedQuantity(std::string_view text) {
  if (BlankTrimmed(text).empty()) return 0.0;
  const std::optional<double> quantity = PlainQuantity(text);
  if (!quantity || !(*quantity >= 0 && *quantity <= kLargestQuantity)) return std::nullopt;
  return quantity;
}

int LetterKeyCode(int keyAscii) {
  if (keyAscii >= 'a' && keyAscii <= 'z') return keyAscii - 'a' + 'A';
  return keyAscii >= 'A' && keyAscii <= 'Z' ? keyAscii : 0;
}

void RequireMoneyInRange(double amount, std::string_view what) {
  // Only the emptiness of the refusal matters here; the error builds its own text with the amount
  // in it.
  if (MoneyRangeRefusal(what, amount, MoneySign::Either).empty()) return;
  throw RuntimeError(err::kOverflow, "Overflow: the amount " + NumberToText(amount) + " is beyond the money range (" +
                                         std::string(what) + ")");
}

// 2.346 becomes 235 cents, then 2.35. No limit is tested here, so the amount must already be in
// range.
double WholeCents(double amount) { return static_cast<double>(decimal::toCents(amount)) / 100.0; }

std::optional<double> LineQuantity(std::string_view text) {
  // Read by the plain decimal rule, not PlainQuantity, so "1 1/2" is refused here though a stock
  // box takes it.
  const std::optional<double> typed = EntryAmount(text);
  if (!typed) return std::nullopt;
  const double quantity = *typed;
  if (!(quantity > 0 && quantity <= kLargestLineQuantity)) return std::nullopt;
  return quantity;
}

std::optional<double> AcceptQuantityEntry(App& app, std::string_view text) {
  const std::optional<double> quantity = LineQuantity(text);
  if (!quantity) app.dialogs().msgBox(kInvalidQuantity);
  return quantity;
}

}  // namespace kelvaro
