// The SQL of the recipe book's reference lists: the unit words (tblunits),
// the substitutions and equivalents (tblsubstitutions) and the cooking
// glossary (tblglossary). Texts are stored exactly as typed or read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/queued_write.h"
#include "platform/forms/list_controls.h"

namespace kelvaro {

class Database;

// ---- unit words ----
// Every unit word as the unit list reads it, by name: its row's ID (which
// renames and deletes act on) and Unit as read.
std::vector<std::vector<Variant>> ReadUnitRowsAsListed(Database& db);
// Adds a unit (unitid = its new ID) in one transaction; the new ID.
std::int64_t AddUnit(Database& db, const std::string& unit);
// The unit of a row of that list, only while it stands as `listed`; false,
// nothing stored, when it changed or went.
bool RenameUnit(Database& db, const std::vector<Variant>& listed, const std::string& unit);
bool DeleteUnit(Database& db, const std::vector<Variant>& listed);

// ---- substitutions and equivalents ----
struct Substitution {
  std::string ingredients, measure, equivalent, substitutions;
};
// Every entry's ingredient with its id as item data.
std::vector<ListControl::Item> ReadSubstitutionEntries(Database& db);
std::optional<Substitution> ReadSubstitution(Database& db, std::int64_t id);
std::int64_t AddSubstitution(Database& db, const Substitution& s);
// Rewrites the row when it still exists.
void UpdateSubstitution(Database& db, std::int64_t id, const Substitution& s);
void DeleteSubstitution(Database& db, std::int64_t id);

// ---- glossary ----
struct GlossaryTerm {
  std::string item, desc;
};
// Every term with its id as item data.
std::vector<ListControl::Item> ReadGlossaryEntries(Database& db);
std::optional<GlossaryTerm> ReadGlossaryTerm(Database& db, std::int64_t id);
std::int64_t AddGlossaryTerm(Database& db, const GlossaryTerm& term);
void UpdateGlossaryTerm(Database& db, std::int64_t id, const GlossaryTerm& term);
void DeleteGlossaryTerm(Database& db, std::int64_t id);
// Adds the term unless the glossary holds it (letter case not mattering),
// queued: its id, once the transaction's commit is made, tells whether it
// was added.
QueuedInsert AddNewGlossaryTerm(Database& db, const GlossaryTerm& term);

}  // namespace kelvaro
