// The stored fields' limits, from the schema's table definitions.
#include "core/field_limits.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "core/schema/schema_catalog.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/text_controls.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// "table.field" in ASCII lower case: names compare without regard to it.
std::string key(std::string_view table, std::string_view field) {
  std::string out;
  out.reserve(table.size() + field.size() + 1);
  for (std::string_view part : {table, std::string_view("."), field})
    for (const char c : part) out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

// Every field of every table with its limit (none for a number), read once: the readers
// look a limit up for each value they read.
const std::unordered_map<std::string, std::int64_t>& Limits() {
  static const std::unordered_map<std::string, std::int64_t> limits = [] {
    std::unordered_map<std::string, std::int64_t> all;
    for (const schema::TableDef& table : schema::AllTableDefs())
      for (const FieldDef& field : table.allFields())
        all.emplace(key(table.name, field.name), field.type == FieldDef::Type::Text ? field.size : 0);
    return all;
  }();
  return limits;
}

}  // namespace

std::int64_t FieldLimit(std::string_view table, std::string_view field) {
  const auto& limits = Limits();
  const auto it = limits.find(key(table, field));
  if (it == limits.end())
    throw std::logic_error("no field " + std::string(field) + " in table " + std::string(table));
  return it->second;
}

bool OverLimit(std::string_view text, std::int64_t limit) {
  // A character is one byte or more: a text of no more bytes fits.
  if (limit <= 0 || text.size() <= static_cast<std::size_t>(limit)) return false;
  return Len(text) > limit;
}

std::string WithSuffixWithin(std::string_view text, std::string_view suffix, std::int64_t limit) {
  const std::string whole = std::string(text) + std::string(suffix);
  if (!OverLimit(whole, limit)) return whole;
  return Left(text, std::max<std::int64_t>(0, limit - Len(suffix))) + std::string(suffix);
}

std::string OverLimitText(std::string_view what, std::int64_t limit) {
  return std::string(what) + " is longer than " + std::to_string(limit) + " characters";
}

void RaiseOverLimit(std::string_view what, std::int64_t limit, std::string_view source) {
  // The engine's own error for a value its field is too small for.
  std::string text = OverLimitText(what, limit);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  throw RuntimeError(3163, text + ", more than its field holds, and would not be read back: shorten it and try again.",
                     std::string(source));
}

void CheckLimit(std::string_view text, std::int64_t limit, std::string_view what, std::string_view source) {
  if (OverLimit(text, limit)) RaiseOverLimit(what, limit, source);
}

void LimitBoxToLength(Control& box, std::int64_t limit) {
  if (auto* text = dynamic_cast<TextBox*>(&box))
    text->setMaxLength(static_cast<int>(limit));
  else if (auto* combo = dynamic_cast<ComboBox*>(&box))
    combo->setMaxLength(static_cast<int>(limit));
  else
    throw std::logic_error(box.name() + " takes no typed text");
}

void LimitBoxesToFields(std::initializer_list<FieldBox> boxes) {
  for (const FieldBox& b : boxes) LimitBoxToLength(b.box, FieldLimit(b.table, b.field));
}

}  // namespace kelvaro
