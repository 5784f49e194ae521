// The common moves of the schema steps: make a table from its definition,
// add the fields it lacks, seed an empty table, keep its indexes. Used by the
// step routines only.
#pragma once

#include <string>

#include "core/schema/table_def.h"
#include "platform/data/database.h"
#include "platform/data/row_write_reason.h"

namespace kelvaro::schema {

// A schema step's rows are set right in its statements from what stands,
// before any window reads them.
inline constexpr const char* kSchemaStepReason =
    "rests on no row read: a schema step's own work, worked in its statements from what stands";

// Runs a schema step's work in a transaction: committed when work returns,
// rolled back (with any outer transaction) when it throws. The outermost
// transaction begins IMMEDIATE, taking the write lock before anything is
// read, so two terminals starting at once run their checks one after the
// other (no double first row).
template <class Work>
void InTransaction(Database& db, Work&& work) {
  const RowWriteReason reason(kSchemaStepReason);
  Database::Transaction tx(db);
  work();
  tx.commit();
}

// Makes the table with every field of its definition when the database
// lacks it, with its indexes and starting rows. Returns true when made.
bool CreateTableFromDef(Database& db, const TableDef& def);
// Adds the fields of def.addedFields that the table lacks, in their order;
// rows that exist hold no value in them. A missing table is left alone.
void AddMissingFields(Database& db, const TableDef& def);
// Adds def.firstRow when the table has no row at all. Returns true when added.
bool SeedWhenEmpty(Database& db, const TableDef& def);
// Makes the table's unique and lookup indexes that are missing, on the
// fields the table has.
void EnsureIndexes(Database& db, const TableDef& def);
// Makes the table's indexes that a server has beside the file's (its part
// searches, its list orders); nothing on a file.
void EnsureServerOnlyIndexes(Database& db, const TableDef& def);
// Inserts one row; returns its rowid.
std::int64_t InsertRow(Database& db, const std::string& table, const Row& row);
// The same, its rowid not asked: in a transaction on a server it goes with
// the transaction's next exchange (QueueInsert).
void QueueInsertRow(Database& db, const std::string& table, const Row& row);
bool TableIsEmpty(Database& db, const std::string& table);

}  // namespace kelvaro::schema
