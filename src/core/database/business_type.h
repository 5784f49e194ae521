// The business type: restaurant or retail, and the item-type switch of the
// sales screen, read from tblBusiness into shared variables.
#pragma once

#include <optional>
#include <string>

#include "platform/app/variables.h"

namespace kelvaro {

class App;
class Database;

struct BusinessType {
  std::string strBusinessType;    // tblBusiness.Business: "Restaurant" or "Retail"
  std::string strBusinessSwitch;  // tblBusiness.Switch

  void bindVariables(VariableTable& table) {
    table.bind("strBusinessType", &strBusinessType);
    table.bind("strBusinessSwitch", &strBusinessSwitch);
  }
};

// Opens the database (OpenMainDatabase) and copies the first row's Business
// and Switch, as text ("" for no value). Without tblBusiness, or with no row
// in it, both keep what they held. Leaves the database open.
void LoadBusinessType(App& app);
// Its read asked for ahead (Prefetch).
void PrefetchBusinessType(Database& db);

enum class BusinessKind { Restaurant, Retail };
// Writes Business of the first tblBusiness row, then loads the type as it
// stands: the kind `chosen` by the sales screen's switch, or, with none, the
// type in its plain form worked from what the row holds ("Retail" for a
// Retail with spaces around it, else "Restaurant"). Nothing is written when
// the table has no row.
void StoreBusinessType(App& app, const std::optional<BusinessKind>& chosen);

}  // namespace kelvaro
