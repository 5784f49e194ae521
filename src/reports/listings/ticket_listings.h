// The ticket, pending, in-house, refund and void listings of the report
// viewer fraDisplay: one engine driven by a table of members, each named
// routine one call. A listing fills the viewer (loading it hidden when it is
// not loaded) and never shows it or changes its caption.
#pragma once

#include "reports/listings/listing_rows.h"

namespace kelvaro {

class App;

void ShowSalesAll(App& app);
void ShowSalesDate(App& app);  // the period of the open filter dialog fraFilter
void ShowSalesMonth(App& app);
void ShowSalesYear(App& app);
void ShowPendingSales(App& app);
void ShowInHouseSales(App& app);
void ShowRefundsAll(App& app);
void ShowRefundsDate(App& app);
void ShowRefundsMonth(App& app);
void ShowRefundsYear(App& app);
void ShowVoids(App& app);

// The tickets a search selects, listed as the sales listing lists them (the
// five pay-method sums, today's labour, the period "All"). False when none.
bool ShowSearchListing(App& app, const ListingCondition& condition);

}  // namespace kelvaro
