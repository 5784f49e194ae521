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
  std::vector<Variant> read;  // the row as read, its id first: what a write of it checks
};
// Every entry's ingredient with its id as item data.
std::vector<ListControl::Item> ReadSubstitutionEntries(Database& db);
std::optional<Substitution> ReadSubstitution(Database& db, std::int64_t id);
std::int64_t AddSubstitution(Database& db, const Substitution& s);
// The entry `read` (a Substitution's row as read) rewritten with the fields
// of `s` that differ from it, or deleted, only while it stands as read;
// false, nothing stored, when it changed or went meanwhile.
bool UpdateSubstitution(Database& db, const std::vector<Variant>& read, const Substitution& s);
bool DeleteSubstitution(Database& db, const std::vector<Variant>& read);

// ---- glossary ----
struct GlossaryTerm {
  std::string item, desc;
  std::vector<Variant> read;  // the row as read, its id first: what a write of it checks
};
// Every term with its id as item data.
std::vector<ListControl::Item> ReadGlossaryEntries(Database& db);
std::optional<GlossaryTerm> ReadGlossaryTerm(Database& db, std::int64_t id);
std::int64_t AddGlossaryTerm(Database& db, const GlossaryTerm& term);
// As UpdateSubstitution and DeleteSubstitution, for a term.
bool UpdateGlossaryTerm(Database& db, const std::vector<Variant>& read, const GlossaryTerm& term);
bool DeleteGlossaryTerm(Database& db, const std::vector<Variant>& read);
// Adds the term unless the glossary holds it (letter case not mattering),
// queued: its id, once the transaction's commit is made, tells whether it
// was added.
QueuedInsert AddNewGlossaryTerm(Database& db, const GlossaryTerm& term);

}  // namespace kelvaro
