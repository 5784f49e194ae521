// One stored form per value: a value written to a field takes the form the
// field's declared type gives it, whether it is bound in SQL or written
// through a Recordset, so that a look-up written one way finds rows written
// the other. Text fields take the value's text as CStr writes it ("12/17/2026",
// "1001", "True"); number fields take numbers. Internal to the data layer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/value/variant.h"

namespace kelvaro::detail {

enum class FieldAffinity { Text, Integer, Real, Other };

// SQLite's affinity rules for a declared column type.
FieldAffinity affinityOfDeclared(const std::string& declared);

// The value as a field of that affinity stores it. Strict (a Recordset's
// write) raises 3421 for text that is no number in a number field; otherwise
// such a value is left as it is (a search for it finds nothing).
Variant valueForField(FieldAffinity affinity, const Variant& value, bool strict);

// The field each parameter of a statement stands for, by parameter number
// (index 0 is parameter 1): INSERT's VALUES list, UPDATE's SET, and
// comparisons "field <op> ?" in a statement over one table. Empty entries
// stand for no field; the table is returned through `table`.
std::vector<std::optional<std::string>> parameterFields(const std::string& sql, std::string& table);

}  // namespace kelvaro::detail
