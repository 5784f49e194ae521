// The lines of a printed text: CR LF, LF and CR each end a line.
#pragma once

#include <string_view>
#include <vector>

namespace kelvaro {

std::vector<std::string_view> textLines(std::string_view text);

}  // namespace kelvaro
