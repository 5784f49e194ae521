// The items of one Print statement, with the original's rules:
//   printer.print({"Total", tab(20), amount});   Print "Total"; Tab(20); amount
//   printer.print({"Name", nextZone, "Qty"});     Print "Name", "Qty"
//   printer.print({spc(5), "Serves:", keepLine}); Print Spc(5); "Serves:";
//   printer.print();                              Print
// Items follow one another (the `;` separator); nextZone is the `,`
// separator (on to the next 14-column print zone); a trailing keepLine or
// nextZone leaves the line open for the next statement. Numbers print with a
// blank (or the minus sign) before and a blank after them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/value/variant.h"

namespace kelvaro {

class PrintItem {
 public:
  enum class Kind { Text, Tab, Spc, NextZone, KeepLine };

  PrintItem(std::string text) : text_(std::move(text)) {}
  PrintItem(const char* text) : text_(text) {}
  PrintItem(std::string_view text) : text_(text) {}
  PrintItem(int number);
  PrintItem(long number);
  PrintItem(long long number);
  PrintItem(double number);
  PrintItem(bool value) : text_(value ? "True" : "False") {}
  // A field or property value: text as it is, numbers by the number rule,
  // True/False, "Null" for Null, nothing for Empty.
  PrintItem(const Variant& value);

  static PrintItem tab(std::int64_t column) { return PrintItem(Kind::Tab, column); }
  static PrintItem spc(std::int64_t count) { return PrintItem(Kind::Spc, count); }
  static PrintItem separator(Kind kind) { return PrintItem(kind, 0); }

  Kind kind() const { return kind_; }
  const std::string& text() const { return text_; }
  std::int64_t count() const { return count_; }

 private:
  PrintItem(Kind kind, std::int64_t count) : kind_(kind), count_(count) {}

  Kind kind_ = Kind::Text;
  std::string text_;
  std::int64_t count_ = 0;
};

// Tab(n): on to character column n (from 1); to the next line when the
// position is already past it.
inline PrintItem tab(std::int64_t column) { return PrintItem::tab(column); }
// Spc(n): n blanks of the current font.
inline PrintItem spc(std::int64_t count) { return PrintItem::spc(count); }
inline const PrintItem nextZone = PrintItem::separator(PrintItem::Kind::NextZone);
inline const PrintItem keepLine = PrintItem::separator(PrintItem::Kind::KeepLine);

// A number as Print writes it: " 12.5 ", "-3 ", " .5 " (the number's text
// without a zero before the point, a blank or the minus sign before, a blank after).
std::string printedNumber(double number);
std::string printedNumber(std::int64_t number);

}  // namespace kelvaro
