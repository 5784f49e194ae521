// The routines both customer receipts share: the ticket's lines in receipt
// order, the main printer selected again, the cash drawer opened on "LPT1",
// and the business's invoice note printed word-wrapped.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sales/sale_lines_grid.h"

namespace kelvaro {

class App;
class Database;
class Grid;

// Rebuilds the grid from the ticket's lines: a header row (Item, Item Price,
// Quantity, Total, Taxed), 19 columns, one row per line, child lines after
// their parent; the lines typed, in the grid's order.
std::vector<SaleGridLine> LoadReceiptItems(App& app, Grid& grid, std::int64_t invoice);
// Its read asked for ahead (Prefetch).
void PrefetchReceiptItems(Database& db, std::int64_t invoice);
// The receipt paper's first reads asked for ahead: its lines, the kitchen
// ticket's mark and the fields the kitchen ticket reads.
void PrefetchReceiptPaperReads(Database& db, std::int64_t invoice);

// Makes current the first installed printer whose device name, trimmed and
// upper-cased, contains the name, trimmed and upper-cased. False, the
// current printer kept, when none does.
bool SelectPrinter(App& app, std::string_view name);

// Sends the drawer codes of the settings to "LPT1". A device that cannot be
// written is reported once a run and never stops the sale.
void OpenCashDrawer(App& app);

// The invoice note of the settings, trimmed, at the current print position:
// paragraphs at CR LF, each line after two blanks, wrapped to the printable
// width less 1000 twips. Nothing for an empty note.
void PrintInvoiceNote(App& app);
// Its read asked for ahead (Prefetch).
void PrefetchInvoiceNote(Database& db);

}  // namespace kelvaro
