// The five searches as one routine: only the condition differs.
#include "reports/search/invoice_search.h"

#include <cctype>
#include <cmath>

#include "platform/app/app.h"
#include "platform/forms/forms.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "reports/listings/ticket_listings.h"

namespace kelvaro {

bool IsSearchNumber(std::string_view key) {
  const std::string t = Trim(key);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool digit = false;
  bool point = false;
  for (; i < t.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(t[i]))) {
      digit = true;
    } else if (t[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

std::int64_t SearchInvoiceNumber(std::string_view key) {
  return static_cast<std::int64_t>(std::nearbyint(Val(key)));  // the default rounding: half to even
}

ListingCondition SearchCondition(SearchType type, std::string_view key) {
  const auto contains = [&](const char* field) {
    return ListingCondition{std::string(" WHERE lcase(") + field + ") LIKE ?1",
                            {Variant("*" + LCase(Trim(key)) + "*")}};
  };
  // A stored number and the key compared as numbers; an empty field is none.
  const auto number = [&](const char* field) {
    return ListingCondition{std::string(" WHERE val(ifnull(") + field + ", '')) = ?1 AND trim(ifnull(" + field +
                                ", '')) <> ''",
                            {Variant(Val(key))}};
  };
  switch (type) {
    case SearchType::Invoice:
      return {" WHERE ID = ?1", {Variant(static_cast<long long>(SearchInvoiceNumber(key)))}};
    case SearchType::Name:
      return contains("Customer");
    case SearchType::Phone:
      return contains("Phone");
    case SearchType::CardAuth:
      return number("paynumber");
    case SearchType::CheckNo:
      return number("PayExp");
  }
  return {" WHERE 0", {}};
}

void SearchInvoices(App& app, SearchType type) {
  Form* search = app.forms().find("fraInvoiceSearch");
  const std::string key = search ? search->control<TextBox>("txtSearch").text() : std::string();
  Form* viewer = app.forms().get("fraDisplay");
  if (!viewer) return;
  // A viewer loaded afresh (the last one closed on "Invoice Not Found.")
  // takes the sales view, so that its commands act on the results.
  if (viewer->caption() == "View :") viewer->setCaption("View : All Sales");
  if (!ShowSearchListing(app, SearchCondition(type, key))) {
    app.dialogs().msgBox("Invoice Not Found.");
    if (Form* v = app.forms().find("fraDisplay")) v->unload();
    return;
  }
  viewer->show();
  if (search) search->unload();
}

}  // namespace kelvaro
