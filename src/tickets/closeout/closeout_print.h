// The close-out printouts: the close-out report and the two "Employee Sales
// Report" layouts, on one frame (printer check and choice, the guards, the
// title block and header lines, the column heading, the rows with the page
// break and page line, the closing lines) in "Courier New".
#pragma once

#include <string>
#include <vector>

namespace kelvaro {

// The sales row line of the close-out report and of Print All: time 12,
// invoice 9, sale type 10 (a "Dine-IN..." type cut to "Dine-IN") right
// aligned, pay method 10 left, the currency symbol, amount 8 right; the
// time, invoice and amount are never cut (a wider one moves the line on).
std::string SalesReportLine(const std::vector<std::string>& cells, const std::string& currency);
// The delivery row line of Print Summary: 6/7/11/11/10/11/10, all right
// aligned, none cut.
std::string DeliveryReportLine(const std::vector<std::string>& cells);

inline constexpr const char* kSalesHeading = "Time            Invoice  Sale Type  Pay Method        Amount   ";
inline constexpr const char* kSalesRule = "------------  ---------  ----------  ----------    ----------  ";
inline constexpr const char* kDeliveryHeading =
    "Ticket  Invoice  Ordered      Delv. Out    Wait Time   Delv. Retn   Delv. Time";
inline constexpr const char* kDeliveryRule =
    "------  -------  -----------  -----------  ----------  -----------  ----------";

}  // namespace kelvaro
