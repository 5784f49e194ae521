// The invoice search's five searches of the tickets: the key made into the
// search value, the condition (values bound), and the run that lists the
// found tickets in the report viewer or says "Invoice Not Found.".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "reports/listings/listing_rows.h"

namespace kelvaro {

class App;

enum class SearchType { Invoice, Phone, Name, CardAuth, CheckNo };

// The number of a key the number searches take: a plain decimal (an optional
// sign, at most 15 digits and at most one "."), blanks around allowed; none
// for any other key ("1e1", "8,25", "&H1F").
std::optional<double> SearchNumber(std::string_view key);
bool IsSearchNumber(std::string_view key);

// The invoice number of a key: its number rounded half to even (12.5 → 12,
// 13.5 → 14); none for a key that is no number.
std::optional<std::int64_t> SearchInvoiceNumber(std::string_view key);

// The condition on tblreceipt: ID; the lower-cased Customer or Phone
// containing the trimmed, lower-cased key (the user's wildcards kept); the
// card authorisation (paynumber) or the check number (PayExp) equal to the
// key's number, both compared as numbers; a number search for a key that is
// no number finds nothing.
ListingCondition SearchCondition(SearchType type, std::string_view key);

// Reads the key from fraInvoiceSearch.txtSearch and searches. Found: the
// viewer listed and shown, the search window closed. None: "Invoice Not
// Found.", the viewer closed, the search window left as it is.
void SearchInvoices(App& app, SearchType type);

}  // namespace kelvaro
