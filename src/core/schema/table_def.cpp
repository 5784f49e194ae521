// Field-list builder and lookups of the table definitions.
#include "core/schema/table_def.h"

#include "platform/value/names.h"

namespace kelvaro::schema {

std::vector<FieldDef> TableDef::allFields() const {
  std::vector<FieldDef> all = baseFields;
  all.insert(all.end(), addedFields.begin(), addedFields.end());
  return all;
}

const FieldDef* TableDef::findField(std::string_view field) const {
  for (const auto* list : {&baseFields, &addedFields}) {
    for (const FieldDef& f : *list) {
      if (sameName(f.name, field)) return &f;
    }
  }
  return nullptr;
}

std::vector<std::string> NumberedNames(const std::string& prefix, int first, int last) {
  std::vector<std::string> names;
  for (int i = first; i <= last; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

FieldList& FieldList::add(FieldDef field) {
  fields_.push_back(std::move(field));
  return *this;
}

FieldList& FieldList::counter(std::string name) {
  return add({std::move(name), FieldDef::Type::Counter, 0, {}});
}

FieldList& FieldList::text(std::string name, int size) {
  return add({std::move(name), FieldDef::Type::Text, size, {}});
}

FieldList& FieldList::text(std::string name, std::string defaultValue, int size) {
  return add({std::move(name), FieldDef::Type::Text, size, Variant(std::move(defaultValue))});
}

// Free text of several lines, not limited in length.
FieldList& FieldList::longText(std::string name) {
  return add({std::move(name), FieldDef::Type::Text, 0, {}});
}

FieldList& FieldList::number(std::string name) {
  return add({std::move(name), FieldDef::Type::Double, 0, {}});
}

FieldList& FieldList::number(std::string name, double defaultValue) {
  return add({std::move(name), FieldDef::Type::Double, 0, Variant(defaultValue)});
}

FieldList& FieldList::whole(std::string name) {
  return add({std::move(name), FieldDef::Type::Integer, 0, {}});
}

FieldList& FieldList::whole(std::string name, std::int64_t defaultValue) {
  return add({std::move(name), FieldDef::Type::Integer, 0, Variant(defaultValue)});
}

FieldList& FieldList::texts(std::initializer_list<const char*> names) {
  for (const char* n : names) text(n);
  return *this;
}

FieldList& FieldList::numbers(std::initializer_list<const char*> names) {
  for (const char* n : names) number(n);
  return *this;
}

FieldList& FieldList::textRange(const std::string& prefix, int first, int last, int size) {
  for (auto& n : NumberedNames(prefix, first, last)) text(std::move(n), size);
  return *this;
}

FieldList& FieldList::numberRange(const std::string& prefix, int first, int last) {
  for (auto& n : NumberedNames(prefix, first, last)) number(std::move(n));
  return *this;
}

}  // namespace kelvaro::schema
