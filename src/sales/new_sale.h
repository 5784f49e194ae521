// What a new ticket puts on the sales screen, for NEW SALE and the sale-type
// chooser alike.
#pragma once

#include <cstdint>
#include <string>

namespace kelvaro {

class SalesScreen;

// The invoice number, the NEW SALE banner, Add Item, the menus (disabled
// during a sale), Return as Bill Later, server, sale type and date.
void ShowNewSale(SalesScreen& sales, std::int64_t invoice, const std::string& saleType, const std::string& date);

}  // namespace kelvaro
