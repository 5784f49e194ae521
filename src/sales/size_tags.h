// The portion sizes of a ticket line: the tag that ends its item text
// (" [sml]" ... " [xlg]") and the menu item's price and cost fields of each size.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

inline constexpr std::string_view kSizeTags[] = {" [sml]", " [med]", " [reg]", " [lrg]", " [xlg]"};
inline constexpr const char* kSizePriceFields[] = {"Small", "Medium", "Regular", "Large", "XLarge"};
inline constexpr const char* kSizeCostFields[] = {"SmallC", "MediumC", "RegularC", "LargeC", "XLargeC"};

// The item text, trimmed, with its size tag: a real trailing tag (" [" and
// three letters and "]") is replaced, any other text keeps all it has.
std::string RetagSize(std::string_view itemText, std::string_view tag);
// The size whose tag ends the item text (trimmed); none for another text.
std::optional<int> SizeTagged(std::string_view itemText);

}  // namespace kelvaro
