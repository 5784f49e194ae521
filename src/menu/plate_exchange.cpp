// The plate exchange file: writer, reader and encoding.
#include "menu/plate_exchange.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>
#include <utility>
#include <variant>

#include "core/field_limits.h"
#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "core/text_files.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "platform/value/utf8.h"
#include "core/fractions.h"
#include "core/quantity.h"

namespace kelvaro {
namespace {

// Converts plates to a fixed-column text record and parses such records back. Writing goes from
// PlateRecordText through PlateItemLine and the amount formatters. Reading goes from
// PlateRecordReader::next, which gathers lines from one title line to the next, through readRecord
// to readItemLine. Both directions share the label, rule and separator constants and the column
// positions, so a change to the layout on one side needs the same change on the other. A plate
// that can't be read becomes a record with a reason instead of an exception, and reading goes on
// with the next one.
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kHeading = "  Amount  Measure       Plate Items ";
constexpr std::string_view kRule = "--------  ------------  -----------------------------------------";
constexpr std::string_view kUnderline = "-----------";
constexpr std::string_view kSeparator = kPlateSeparator;

// The labelled lines, 17 characters each, in file order.
constexpr std::string_view kCreated = "   Created By  : ";
constexpr std::string_view kPicture = "      Picture  : ";
constexpr std::string_view kCost = "   Total Cost  : ";
constexpr std::string_view kWaste = "Waste Percent  : ";
constexpr std::string_view kPrice = "Selling Price  : ";
constexpr std::string_view kPercent = " Cost Percent  : ";

// to_chars gives the shortest digits that read back as the same double, whatever the locale. It
// writes no terminating null, so the string is built up to r.ptr.
std::string numberText(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

double cents(double v) { return std::round(v * 100) / 100; }

// A text as long as the width or longer comes back uncut. That pushes the later columns right, and
// readItemLine has to find that shift again.
std::string padLeft(std::string_view s, std::int64_t width) {
  const std::int64_t n = Len(s);
  return n >= width ? std::string(s) : Space(width - n) + std::string(s);
}

// A text that is wholly a number: a plain decimal (EntryAmount).
std::optional<double> wholeNumber(std::string_view text) { return EntryAmount(text); }

// The number of an amount text ("$ 1.80": the part after the last blank);
// 0 for an empty text, nothing when it is no number.
std::optional<double> amountNumber(std::string_view text) {
  std::string t = Trim(text);
  if (t.empty()) return 0.0;
  // The currency sign is dropped by keeping what follows the last blank: "$ 1.80" leaves "1.80". A
  // text without a blank is tried whole.
  if (const auto blank = t.rfind(' '); blank != std::string::npos) t = t.substr(blank + 1);
  return wholeNumber(t);
}

bool blankLine(std::string_view line) { return Trim(line).empty(); }

// The words before the colon of a labelled line and its value; nothing for
// another line.
std::optional<std::pair<std::string, std::string>> labelled(std::string_view line) {
  const auto colon = line.find(':');
  // The labels written here have their colon at offset 15. A colon further along than 16 belongs
  // to ordinary text, so such a line is not taken for a label.
  if (colon == std::string_view::npos || colon > 16) return std::nullopt;
  return std::pair{Trim(line.substr(0, colon)), Trim(line.substr(colon + 1))};
}

// Eight dashes and two blanks are enough to know the rule. The underline below "Description" has
// eleven dashes without a break, so it does not match.
bool isRule(std::string_view line) { return line.starts_with("--------  "); }

// The item line read with the shifts a long amount or unit caused.
std::variant<ExchangeItem, std::string> readItemLine(std::string_view line) {
  // Columns are counted in characters, not bytes, so that accented letters don't move the fields.
  // The last offset is the end of the line, which is why there is one more offset than there are
  // characters.
  const auto off = utf8::characterOffsets(line);
  const std::size_t n = off.size() - 1;
  // Positions past the end count as blank, so a field that runs to the end of the line is still
  // found to end there.
  const auto blankAt = [&](std::size_t k) { return k >= n || line[off[k]] == ' '; };
  const auto chars = [&](std::size_t from, std::size_t to) {  // [from, to) in characters
    from = std::min(from, n);
    to = std::min(std::max(to, from), n);
    return line.substr(off[from], off[to] - off[from]);
  };
  // A field right-aligned to end at column `last` (0-based) unless longer:
  // the shift that puts its end before two blanks.
  const auto shiftOf = [&](std::size_t begin, std::size_t last) {
    bool allBlank = true;
    for (std::size_t k = begin; k <= last; ++k) allBlank = allBlank && blankAt(k);
    // An empty field has no end to look for. Without this return the search would run on into the
    // next field and take that one's end as a shift.
    if (allBlank) return std::size_t{0};
    // Two blanks are needed because an amount may hold a single one. "123456 1/2" fills columns 0
    // to 9: the blank at column 6 is passed over, and columns 10 and 11 end the field, a shift of
    // 2.
    for (std::size_t s = 0; last + s < n; ++s)
      if (!blankAt(last + s) && blankAt(last + s + 1) && blankAt(last + s + 2)) return s;
    return n - last;
  };
  const std::size_t s = shiftOf(0, 7);
  // The unit's columns already include the amount's shift, so s has to be known first. With s = 2
  // and t = 0 the unit is looked for at columns 12 to 23 and the item starts at 26.
  const std::size_t t = shiftOf(10 + s, 21 + s);
  const std::size_t itemStart = 24 + s + t;
  ExchangeItem item;
  const std::string amount = Trim(chars(0, 8 + s));
  // The writer leaves a zero quantity blank, so an empty amount keeps the default 0 and is no
  // error.
  if (!amount.empty()) {
    const std::optional<std::string> q = QuantityText(amount);
    const std::optional<double> quantity = q ? ParseNumber(*q) : std::nullopt;
    if (!quantity) return "the amount \"" + amount + "\" can't be read";
    item.quantity = *quantity;
  }
  item.unit = Trim(chars(10 + s, 22 + s + t));
  item.item = Trim(chars(itemStart, itemStart + 34));
  // The item takes 34 characters and two blanks follow, so the cost starts 36 after the item:
  // column 60 from 0 when nothing is shifted.
  const std::string costText = Trim(chars(itemStart + 36, n));
  const auto cost = amountNumber(costText);
  if (!cost) return "the cost \"" + costText + "\" is no number";
  if (std::string refusal = MoneyRangeRefusal("Cost", *cost); !refusal.empty()) return refusal;
  item.cost = *cost;
  return item;
}

// One record: its lines from the title line (excluded) to the next.
ReadPlateRecord readRecord(std::int64_t place, const std::vector<std::string_view>& lines, std::size_t from,
                           std::size_t to, bool lastOfFile) {
  ReadPlateRecord record;
  record.place = place;
  // The file's last record without its separator was cut off.
  const auto first = lines.begin() + static_cast<std::ptrdiff_t>(from);
  const auto last = lines.begin() + static_cast<std::ptrdiff_t>(to);
  record.endsInside = lastOfFile && std::find(first, last, kSeparator) == last;
  // This check comes before any parsing, so one such character anywhere in the record refuses the
  // whole plate.
  for (std::size_t k = from; k < to; ++k)
    if (HoldsNonTextCharacter(lines[k])) {
      record.reason = "holds characters that are not text";
      return record;
    }
  ExchangePlate plate;
  std::size_t i = from;
  while (i < to && blankLine(lines[i])) ++i;
  // An unnamed plate is written with an empty name line, so the first line that isn't blank is
  // then "Created By". Refusing labels here keeps that line from becoming the name.
  if (i < to && !labelled(lines[i]) && !isRule(lines[i]) && Trim(lines[i]) != "Description") {
    plate.name = Trim(lines[i]);
    ++i;
  }
  if (plate.name.empty()) {
    record.reason = "no name";
    return record;
  }
  // The record goes back with its reason and without a plate; what was parsed so far is dropped.
  const auto bad = [&](std::string reason) {
    record.reason = std::move(reason);
    return record;
  };
  std::size_t rule = to;
  for (; i < to; ++i) {
    if (isRule(lines[i])) {
      rule = i;
      break;
    }
    if (Trim(lines[i]) == "Description") break;
    const auto label = labelled(lines[i]);
    // Headings and unknown labels are passed over. So is "Cost Percent", which the writer works
    // out from the cost and the price.
    if (!label) continue;
    const auto& [words, value] = *label;
    if (words == "Created By") {
      plate.creator = value;
    } else if (words == "Picture") {
      plate.picture = value;
    } else if (words == "Total Cost" || words == "Selling Price") {
      const auto amount = amountNumber(value);
      if (!amount) return bad("the " + std::string(words == "Total Cost" ? "cost" : "price") + " \"" + value +
                              "\" is no number");
      if (std::string refusal = MoneyRangeRefusal(words, *amount); !refusal.empty()) return bad(std::move(refusal));
      (words == "Total Cost" ? plate.cost : plate.price) = *amount;
    } else if (words == "Waste Percent") {
      if (!value.empty() && !wholeNumber(value)) return bad("the waste \"" + value + "\" is no number");
      plate.waste = value;
    }
  }
  // Without a rule there are no item lines, and the search for the description goes on from where
  // the label loop stopped.
  std::size_t j = rule < to ? rule + 1 : i;
  if (rule < to) {
    for (; j < to && !blankLine(lines[j]) && Trim(lines[j]) != "Description"; ++j) {
      auto item = readItemLine(lines[j]);
      if (auto* reason = std::get_if<std::string>(&item)) return bad(*reason);
      plate.items.push_back(std::get<ExchangeItem>(item));
    }
  }
  // The underline must follow directly, so a lone line reading "Description" does not start the
  // section.
  for (; j < to; ++j)
    if (Trim(lines[j]) == "Description" && j + 1 < to && lines[j + 1].starts_with(kUnderline)) break;
  if (j < to) {
    std::size_t start = j + 2;
    // Just the one empty line the writer puts here is skipped; further empty lines belong to the
    // description.
    if (start < to && lines[start].empty()) ++start;
    std::size_t end = to;
    bool separated = false;
    // Searching backwards finds the last separator, so a description that itself holds such a line
    // keeps it.
    for (std::size_t k = to; k > start && !separated; --k)
      if (lines[k - 1] == kSeparator) end = k - 1, separated = true;
    if (separated) {
      if (end > start && lines[end - 1].empty()) --end;  // the empty line before the separator
    } else {
      while (end > start && lines[end - 1].empty()) --end;  // a cut file's trailing lines
    }
    for (std::size_t k = start; k < end; ++k) {
      if (k > start) plate.description += kCrLf;
      plate.description += lines[k];
    }
  }
  for (const auto& [field, what, text] : {std::tuple<const char*, const char*, const std::string&>{"Plate", "the name", plate.name},
                                         {"Creator", "the creator", plate.creator},
                                         {"picturepath", "the picture", plate.picture}})
    if (const std::int64_t limit = FieldLimit("tblplates", field); OverLimit(text, limit))
      return bad(OverLimitText(what, limit));
  // The plate is set only after every check has passed, so a record with a plate has no reason and
  // one with a reason has no plate.
  record.plate = std::move(plate);
  return record;
}

}  // namespace

std::string PlateAmountText(std::string_view currency, double amount) {
  if (amount == 0 || !std::isfinite(amount)) return {};
  return AmountText(currency, MoneyText(Variant(amount)));
}

std::string PlateCostPercentText(std::string_view currency, double cost, double price) {
  // A price such as .004 is not zero but rounds to no cents, so it is tested apart from the empty
  // texts to avoid dividing by zero.
  if (PlateAmountText(currency, cost).empty() || PlateAmountText(currency, price).empty() || cents(price) == 0)
    return {};
  // Both amounts are rounded first so that the percentage agrees with the printed figures: 2.35
  // over 6.95 gives 33.81.
  return MoneyText(Variant(cents(cost) * 100 / cents(price))) + " %";
}

std::string PlateItemLine(std::string_view currency, const ExchangeItem& item) {
  std::string amount = Trim(FormatFraction(numberText(item.quantity)));
  if (amount == "0") amount.clear();
  std::string line = padLeft(amount, 8) + "  " + padLeft(Trim(item.unit), 12) + "  ";
  // Cutting and then filling to 34 characters keeps the cost in its column, which the reader
  // counts from the item's start.
  const std::string name = Left(Trim(item.item), 34);
  line += name + Space(34 - Len(name)) + "  " + PlateAmountText(currency, item.cost);
  return line;
}

std::string PlateRecordText(std::string_view currency, const ExchangePlate& plate) {
  std::string out;
  // A character no text holds, which the reader refuses the plate for, is
  // left out.
  const auto line = [&](std::string_view text) {
    out += WithoutNonTextCharacters(text);
    out += kCrLf;
  };
  // PlateRecordReader::next relies on these two empty lines: it takes up to two off the end of the
  // record before and accepts no more than two ahead of the first title.
  line("");
  line("");
  line(kPlateTitle);
  line("");
  line(plate.name);
  line("");
  line(std::string(kCreated) + plate.creator);
  line(std::string(kPicture) + plate.picture);
  line(std::string(kCost) + PlateAmountText(currency, plate.cost));
  line(std::string(kWaste) + plate.waste);
  line(std::string(kPrice) + PlateAmountText(currency, plate.price));
  line(std::string(kPercent) + PlateCostPercentText(currency, plate.cost, plate.price));
  line("");
  line("");
  line(kHeading);
  line(kRule);
  for (const auto& item : plate.items) line(PlateItemLine(currency, item));
  line("");
  line("");
  line("Description");
  line(kUnderline);
  line("");
  // The description goes out in one piece with its own line breaks. The empty line after it is the
  // one readRecord removes again, so an empty description reads back empty.
  line(plate.description);
  line("");
  line(kSeparator);
  return out;
}

std::vector<ReadPlateRecord> ReadPlateFile(std::string_view bytes) {
  TextFileReader file = TextFileReader::overBytes(bytes);
  // The line ending is decided on the decoded text of the whole file, because the first split
  // already depends on it.
  PlateRecordReader reader(file, DecodeTextFile(bytes).find(kCrLf) != std::string::npos);
  std::vector<ReadPlateRecord> records;
  while (const ReadPlateRecord* record = reader.next()) records.push_back(*record);
  return records;
}

bool PlateFileHasCrLf(const std::filesystem::path& file) {
  TextFileReader reader(file);
  bool crBefore = false;
  for (std::string text; reader.nextText(text);) {
    // A CR LF may be divided between two pieces of text, so a CR ending one piece is remembered
    // for the next.
    if ((crBefore && text.starts_with('\n')) || text.find(kCrLf) != std::string::npos) return true;
    crBefore = text.ends_with('\r');
  }
  return false;
}

// The file is held by reference and must outlive the reader. Nothing is read before the first call
// of next().
PlateRecordReader::PlateRecordReader(TextFileReader& file, bool crLfLines, PlateFileRead how)
    : file_(file), crLf_(crLfLines), how_(how) {}

// The next line as SplitTextLines gives it; its end in lastEnd_.
bool PlateRecordReader::nextLine(std::string& line) {
  for (;;) {
    // In a file with CR LF, a lone CR or LF stays inside its line.
    std::size_t end = crLf_ ? text_.find(kCrLf, at_) : text_.find_first_of("\r\n", at_);
    // A CR at the end of what was read may be the first half of a CR LF.
    const bool waitForMore = !textEnded_ && (end == std::string::npos || end + 1 == text_.size());
    if (waitForMore) {
      // Dropping the lines already handed out keeps the buffer small. Positions change with it, so
      // the search starts again from 0.
      text_.erase(0, at_);
      at_ = 0;
      std::string more;
      if (file_.nextText(more))
        text_ += more;
      else
        textEnded_ = true;
      continue;
    }
    // Text that stops right after a line end gives no extra empty line.
    if (at_ >= text_.size()) return false;
    // Clearing lastEnd_ here leaves it empty for a last line without a line end, which next()
    // reads as a sign of a cut file.
    endBefore_ = std::exchange(lastEnd_, {});
    if (end == std::string::npos) {
      line.assign(text_, at_, std::string::npos);
      at_ = text_.size();
      return true;
    }
    line.assign(text_, at_, end - at_);
    const bool pair = text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n';
    lastEnd_ = text_.substr(end, pair ? 2 : 1);
    at_ = end + (pair ? 2 : 1);
    return true;
  }
}

const ReadPlateRecord* PlateRecordReader::next() {
  if (done_) return nullptr;
  const bool backup = how_ == PlateFileRead::Backup;
  const auto isTitle = [](std::string_view line) { return Trim(line) == kPlateTitle; };
  std::string line;
  if (!started_) {
    started_ = true;
    // The writer opens every record with two empty lines.
    std::int64_t before = 0;
    bool blank = true;
    for (;;) {
      if (!nextLine(line)) {
        done_ = true;
        return nullptr;
      }
      if (isTitle(line)) break;
      ++before;
      blank = blank && Trim(line).empty();
    }
    if (backup && (before > 2 || !blank) && damage_.empty()) damage_ = "holds lines outside any plate before plate 1";
    lines_.assign(1, line);
  }
  bool titleNext = false;
  while (nextLine(line)) {
    if (isTitle(line)) {
      titleNext = true;
      break;
    }
    lines_.push_back(line);
  }
  // The two empty lines that open the next record belong to it.
  if (titleNext)
    for (int k = 0; k < 2 && lines_.size() > 1 && lines_.back().empty(); ++k) lines_.pop_back();
  const std::vector<std::string_view> views(lines_.begin(), lines_.end());
  record_ = readRecord(++place_, views, 1, views.size(), !titleNext);
  // The first damage found is kept; later records don't replace it.
  if (backup && damage_.empty()) {
    // The writer ends every record with an empty line and its closing rule.
    const auto rule = std::find(views.begin() + 1, views.end(), kSeparator);
    const auto afterRule = rule == views.end() ? 0 : views.end() - rule - 1;
    const bool whole = rule != views.end() && rule - views.begin() >= 2 && (rule - 1)->empty();
    const std::string place = std::to_string(place_);
    if (titleNext) {
      if (!whole) damage_ = "has plate " + place + " without its closing rule";
      else if (afterRule > 0) damage_ = "holds lines outside any plate after plate " + place;
    } else if (!whole) {
      cutInside_ = place_;  // cut inside the record
    } else if (afterRule == 0) {
      // The closing rule's line ends as the lines before it: else cut there.
      if (lastEnd_.empty() || (!endBefore_.empty() && lastEnd_ != endBefore_)) cutInside_ = place_;
    } else {
      // The next record's two empty lines, the last line perhaps cut inside
      // (part of its title line, or that line without its LF).
      const auto opening = [&](auto k) {
        if (k->empty()) return true;
        if (k + 1 != views.end() || !lastEnd_.empty()) return false;
        std::string_view part = *k;
        if (part.ends_with('\r')) part.remove_suffix(1);
        return kPlateTitle.starts_with(part);
      };
      // After the closing rule at most two empty lines and a started title may follow. "", "" and
      // "* Plat" mean a cut inside the next plate, while three empty lines are damage.
      bool blank = afterRule <= 3 && (afterRule < 3 || !views.back().empty());
      for (auto k = rule + 1; k != views.end(); ++k) blank = blank && opening(k);
      if (blank)
        cutInside_ = place_ + 1;  // the next record's first lines
      else
        damage_ = "holds lines outside any plate after plate " + place;
    }
  }
  // The title line that ended this record was already read, so it is kept as the first line of the
  // next one.
  if (titleNext)
    lines_.assign(1, line);
  else
    done_ = true;
  return &record_;
}

}  // namespace kelvaro
