// The invoice search's five searches of the tickets: the key made into the
// search value, the condition (values bound), and the run that lists the
// found tickets in the report viewer or says "Invoice Not Found.".
#pragma once

#include <optional>
#include <string_view>

#include "reports/listings/listing_rows.h"

namespace kelvaro {

class App;

enum class SearchType { Invoice, Phone, Name, CardAuth, CheckNo };

// A key the number searches take: an optional sign, digits and at most one
// ".", blanks around allowed.
bool IsSearchNumber(std::string_view key);

// The invoice number of a key: its leading number ("&H1F" reads 31) rounded
// half to even (12.5 → 12, 13.5 → 14), 64-bit.
std::int64_t SearchInvoiceNumber(std::string_view key);

// The condition on tblreceipt: ID; the lower-cased Customer or Phone
// containing the trimmed, lower-cased key (the user's wildcards kept); the
// card authorisation (paynumber) or the check number (PayExp) equal to the
// key's leading number, both compared as numbers.
ListingCondition SearchCondition(SearchType type, std::string_view key);

// Reads the key from fraInvoiceSearch.txtSearch and searches. Found: the
// viewer listed and shown, the search window closed. None: "Invoice Not
// Found.", the viewer closed, the search window left as it is.
void SearchInvoices(App& app, SearchType type);

}  // namespace kelvaro
