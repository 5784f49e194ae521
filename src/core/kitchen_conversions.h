// The kitchen converter's categories and their conversion tables: for each
// pair of units of a category (by list position) the operation on the
// amount, with the rounded, non-reciprocal factors the converter has always
// used (2.21 pounds a kilogram, Cups to Litres 0.24 but Litres to Cups 4.23).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelvaro {

enum class MeasureCategory { Temperature, Weight, Volume };

// The category's unit names in list order; the order is the key of its table.
std::span<const char* const> MeasureUnits(MeasureCategory category);

// The result text of converting the amount text from the unit at position
// `from` to the unit at position `to`: the same unit copies the amount text
// as it stands; any other pair turns the amount into a number, applies the
// cell's operation and writes the number text (15 significant digits).
// Nothing when a position is outside the table, the amount is no number or
// the result overflows.
std::optional<std::string> ConvertMeasure(MeasureCategory category, int from, int to, std::string_view amount);

}  // namespace kelvaro
