// The "Labor Report" of the labour view: the texts of its title, heading,
// rules and totals, and one shift's fixed-width line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

inline constexpr std::string_view kLabourHeading =
    "Employee                  Time In    Time Out   Rate    R Hrs   Labor       OT Hrs  Labor";
inline constexpr std::string_view kLabourRule =
    "------------------------  ---------  ---------  ------  ------  ----------  ------  ----------";

// One grid row's line after its two leading blanks: the eight cells padded
// to 24, 9, 9, 6, 6, 8, 6 and 8 characters (the name cut to its field, a
// wider time, rate, hours or labour printed whole), the currency symbol and
// a blank before both labour fields.
std::string LabourReportLine(const std::vector<std::string>& cells, const std::string& currency);

}  // namespace kelvaro
