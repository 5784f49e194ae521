// The shape of one table of the shop database as data: its fields with type,
// size and default, where the table comes from, its unique names and the
// rows a newly made table starts with. The table groups (tables_*.cpp) fill
// these in; the schema steps read them, so each field is named once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/database.h"

namespace kelvaro::schema {

// One row as field/value pairs, in the order they are written.
using Row = std::vector<std::pair<std::string, Variant>>;

struct TableDef {
  enum class Origin {
    Shipped,           // came with the original database file; made here only for a new database
    CreatedAtStartup,  // made by its creation step with the columns of baseFields
    CopyOfReceipt,     // the void table: the columns of the ticket table, then addedFields
  };

  std::string name;
  Origin origin = Origin::Shipped;
  std::vector<FieldDef> baseFields;   // shipped or created columns, key first
  std::vector<FieldDef> addedFields;  // added by the table's schema step, in this order
  std::vector<std::string> uniqueFields;  // each its own case-insensitive unique index
  std::vector<std::string> lookupFields;  // plain indexes on keys rows are found by
  // Text fields searched by a part of them (lcase(field) LIKE '*part*'): an
  // index of their trigrams on a server that has the extension.
  std::vector<std::string> partSearchedFields;
  // Whole lists of the table read in order of a case-blind text field (then
  // by the key), with the other fields they show: on a server, an index in
  // that order holding them (Database::createOrderIndex).
  struct ListOrder {
    std::string field;
    std::vector<std::string> shown{};
  };
  std::vector<ListOrder> listOrders;
  // Plain indexes an earlier schema made that nothing reads by any more:
  // dropped, so that adding a row no longer writes them.
  std::vector<std::string> droppedLookupFields;
  // Indexes on expressions of fields, for rows found by a trimmed or
  // lower-cased key: made once every field they read is there.
  struct ExpressionIndex {
    std::string name;
    std::vector<std::string> fields;
    std::string expression;  // the indexed column list
    std::string where{};     // a partial index: the rows it holds
  };
  std::vector<ExpressionIndex> expressionIndexes;
  // Expression indexes an earlier schema made and this one replaces: dropped.
  std::vector<std::string> retiredIndexes;
  std::vector<Row> newTableRows;  // rows a table starts with when made here (not re-added later)
  Row firstRow;                   // seed: added whenever the table has no row at all

  // Every field: base then added, the column order of a table made here.
  std::vector<FieldDef> allFields() const;
  const FieldDef* findField(std::string_view field) const;  // case-insensitive
};

// Builds a field list tersely: FieldList().counter("ID").text("Name").range(...)
class FieldList {
 public:
  FieldList& counter(std::string name);
  FieldList& text(std::string name, int size = 255);
  FieldList& text(std::string name, std::string defaultValue, int size = 255);
  FieldList& longText(std::string name);
  FieldList& number(std::string name);                       // double, no default
  FieldList& number(std::string name, double defaultValue);  // double with a default
  FieldList& whole(std::string name);                        // whole number (ids, counts)
  FieldList& whole(std::string name, std::int64_t defaultValue);  // whole number with a default
  // Several text fields of size 255 with no default.
  FieldList& texts(std::initializer_list<const char*> names);
  FieldList& numbers(std::initializer_list<const char*> names);
  // prefix+first .. prefix+last, e.g. ("Menu", 1, 18) gives Menu1 to Menu18.
  FieldList& textRange(const std::string& prefix, int first, int last, int size = 255);
  FieldList& numberRange(const std::string& prefix, int first, int last);

  operator std::vector<FieldDef>() const { return fields_; }

 private:
  FieldList& add(FieldDef field);
  std::vector<FieldDef> fields_;
};

// Names of the numbered fields prefix+first .. prefix+last.
std::vector<std::string> NumberedNames(const std::string& prefix, int first, int last);


}  // namespace kelvaro::schema
