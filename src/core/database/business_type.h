// The business type: restaurant or retail, and the item-type switch of the
// sales screen, read from tblBusiness into shared variables.
#pragma once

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

// Writes Business of the first tblBusiness row ("Restaurant" or "Retail"),
// as the sales screen's switch chooses it; nothing when the table has no
// row. Reloads nothing.
void WriteBusinessType(App& app, const std::string& business);
// Puts Business of the first tblBusiness row in its plain form, worked from
// what it holds as it stands: "Retail" for a Retail with spaces around it,
// else "Restaurant"; nothing when the table has no row. Reloads nothing.
void WritePlainBusinessType(App& app);

}  // namespace kelvaro
