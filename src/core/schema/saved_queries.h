// The saved queries of the recipe book, kept as views that the recipe code
// opens by name like tables ("select * from sqlvevododozo where recipeid=").
#pragma once

#include <string>
#include <vector>

#include "platform/data/database.h"

namespace kelvaro::schema {

struct SavedQuery {
  std::string name;
  std::string select;  // the view's SELECT
};

const std::vector<SavedQuery>& SavedQueries();

// Makes each view that the database lacks; existing ones are left alone.
void CreateSavedQueries(Database& db);

}  // namespace kelvaro::schema
