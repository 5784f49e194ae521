// The shared variables by name.
#include "platform/app/variables.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace {

// Both binding and lookup go through this, so "strTax" and "STRTAX" reach the same entry. The
// unsigned char parameter matters: std::tolower is undefined for negative char values.
std::string key(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Merges the lambdas' call operators into one overload set, from which std::visit picks by the
// alternative held.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

}  // namespace

void VariableTable::bind(std::string_view name, Target target) {
  // try_emplace leaves an existing entry alone, so the first spelling bound is the one names()
  // returns.
  auto [it, added] = entries_.try_emplace(key(name), Entry{std::string(name), target});
  // Targets of different kinds compare unequal even at the same address; two TextViews compare by
  // `member` only, not by their functions.
  if (!added && it->second.target != target)
    throw std::logic_error("shared variable bound twice: " + std::string(name));
}

bool VariableTable::contains(std::string_view name) const { return entries_.contains(key(name)); }

const VariableTable::Entry& VariableTable::find(std::string_view name) const {
  auto it = entries_.find(key(name));
  if (it == entries_.end())
    throw RuntimeError(err::kItemNotFound, "Item not found in this collection.");
  return it->second;
}

// The generic lambda serves the four pointer kinds; each call reads the member afresh, as no value
// is kept here.
Variant VariableTable::get(std::string_view name) const {
  return std::visit(Overloaded{
                        [](const TextView& view) { return Variant(view.read()); },
                        [](auto* member) { return Variant(*member); },
                    },
                    find(name).target);
}

// The conversion runs before the assignment, so one that throws leaves a directly bound member
// unchanged.
void VariableTable::set(std::string_view name, const Variant& value) {
  std::visit(Overloaded{
                 [&](std::string* member) { *member = value.toTextOrEmpty(); },
                 [&](std::int64_t* member) { *member = value.toInt64(); },
                 [&](double* member) { *member = value.toDouble(); },
                 [&](bool* member) { *member = value.toBool(); },
                 [&](const TextView& view) { view.write(value.toTextOrEmpty()); },
             },
             find(name).target);
}

std::vector<std::string> VariableTable::names() const {
  std::vector<std::string> result;
  // Map order follows the lower-cased keys: "alpha" comes before "Zeta", though plain byte order
  // would reverse them.
  for (const auto& [lower, entry] : entries_) result.push_back(entry.name);
  return result;
}

}  // namespace kelvaro
