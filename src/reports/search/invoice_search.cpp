// The five searches as one routine: only the condition differs.
#include "reports/search/invoice_search.h"

#include <cmath>

#include "platform/app/app.h"
#include "platform/forms/forms.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "reports/listings/ticket_listings.h"
#include "reports/viewer/fraDisplay.h"

namespace kelvaro {

std::optional<double> SearchNumber(std::string_view key) { return PlainDecimal(Trim(key)); }

bool IsSearchNumber(std::string_view key) { return SearchNumber(key).has_value(); }

std::optional<std::int64_t> SearchInvoiceNumber(std::string_view key) {
  const std::optional<double> number = SearchNumber(key);
  if (!number) return std::nullopt;
  return static_cast<std::int64_t>(std::nearbyint(*number));  // the default rounding: half to even
}

ListingCondition SearchCondition(SearchType type, std::string_view key) {
  const auto contains = [&](const char* field) {
    return ListingCondition{std::string(" WHERE lcase(") + field + ") LIKE ?1",
                            {Variant("*" + LCase(Trim(key)) + "*")}};
  };
  // A stored number and the key compared as numbers; an empty field is none,
  // and a key that is no number finds nothing.
  const ListingCondition none{" WHERE 1 = 0", {}};
  const auto number = [&](const char* field) {
    const std::optional<double> value = SearchNumber(key);
    if (!value) return none;
    return ListingCondition{std::string(" WHERE val(ifnull(") + field + ", '')) = ?1 AND trim(ifnull(" + field +
                                ", '')) <> ''",
                            {Variant(*value)}};
  };
  switch (type) {
    case SearchType::Invoice: {
      const std::optional<std::int64_t> invoice = SearchInvoiceNumber(key);
      if (!invoice) return none;
      return {" WHERE ID = ?1", {Variant(static_cast<long long>(*invoice))}};
    }
    case SearchType::Name:
      return contains("Customer");
    case SearchType::Phone:
      return contains("Phone");
    case SearchType::CardAuth:
      return number("paynumber");
    case SearchType::CheckNo:
      return number("PayExp");
  }
  return none;
}

void SearchInvoices(App& app, SearchType type) {
  Form* search = app.forms().find("fraInvoiceSearch");
  const std::string key = search ? search->control<TextBox>("txtSearch").text() : std::string();
  auto* viewer = dynamic_cast<fraDisplay*>(app.forms().get("fraDisplay"));
  if (!viewer) return;
  // A viewer loaded afresh (the last one closed on "Invoice Not Found.")
  // takes the sales view, so that its commands act on the results.
  if (!viewer->view()) viewer->showView(ReportView::AllSales);
  if (!ShowSearchListing(app, SearchCondition(type, key))) {
    app.dialogs().msgBox("Invoice Not Found.");
    if (Form* v = app.forms().find("fraDisplay")) v->unload();
    return;
  }
  viewer->show();
  if (!search) return;
  // The results take the search's place over what it held.
  for (Form* beneath : app.forms().openedOver(*search))
    if (beneath != viewer) beneath->disableUnder(*viewer);
  search->unload();
}

}  // namespace kelvaro
