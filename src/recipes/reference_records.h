// The SQL of the recipe book's reference lists: the unit words (tblunits),
// the substitutions and equivalents (tblsubstitutions) and the cooking
// glossary (tblglossary). Texts are stored exactly as typed or read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/queued_write.h"
#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"
#include "platform/forms/list_controls.h"

namespace kelvaro {

class Database;

// ---- unit words ----
// Every unit word as the unit list reads it, by name: its row's ID (which
// renames and deletes act on) and Unit as read.
std::vector<RowAsRead<NamedEntry>> ReadUnitRowsAsListed(Database& db);
// Adds a unit (unitid = its new ID) in one transaction; the new ID.
std::int64_t AddUnit(Database& db, const std::string& unit);
// The unit of a row of that list, only while it stands as `listed`;
// ChangedElsewhere, nothing stored, when it changed or went.
WriteOutcome RenameUnit(Database& db, const RowAsRead<NamedEntry>& listed, const std::string& unit);
WriteOutcome DeleteUnit(Database& db, const RowAsRead<NamedEntry>& listed);

// ---- substitutions and equivalents ----
struct Substitution {
  std::int64_t id = 0;
  std::string ingredients, measure, equivalent, substitutions;  // a Null as empty
};
// An entry as its window showed it: its writes check it as read.
using LoadedSubstitution = RowAsRead<Substitution>;
// Every entry's ingredient with its id as item data.
std::vector<ListControl::Item> ReadSubstitutionEntries(Database& db);
std::optional<LoadedSubstitution> ReadSubstitution(Database& db, std::int64_t id);
std::int64_t AddSubstitution(Database& db, const Substitution& s);
// The entry as shown rewritten with the fields of `typed` that differ from
// it (its id stays), or deleted, only while it stands as read;
// ChangedElsewhere, nothing stored, when it changed or went meanwhile.
WriteOutcome UpdateSubstitution(Database& db, const LoadedSubstitution& shown, const Substitution& typed);
WriteOutcome DeleteSubstitution(Database& db, const LoadedSubstitution& shown);

// ---- glossary ----
struct GlossaryTerm {
  std::int64_t id = 0;
  std::string item, desc;  // a Null as empty
};
using LoadedGlossaryTerm = RowAsRead<GlossaryTerm>;
// Every term with its id as item data.
std::vector<ListControl::Item> ReadGlossaryEntries(Database& db);
std::optional<LoadedGlossaryTerm> ReadGlossaryTerm(Database& db, std::int64_t id);
std::int64_t AddGlossaryTerm(Database& db, const GlossaryTerm& term);
// As UpdateSubstitution and DeleteSubstitution, for a term.
WriteOutcome UpdateGlossaryTerm(Database& db, const LoadedGlossaryTerm& shown, const GlossaryTerm& typed);
WriteOutcome DeleteGlossaryTerm(Database& db, const LoadedGlossaryTerm& shown);
// Adds the term unless the glossary holds it (letter case not mattering),
// queued: its id, once the transaction's commit is made, tells whether it
// was added.
QueuedInsert AddNewGlossaryTerm(Database& db, const GlossaryTerm& term);

}  // namespace kelvaro
