// Names compare without regard to the case of ASCII letters, as the original
// platform's did: tables, fields, forms, controls, properties, dialog answers,
// the files the program looks for in its folder.
#pragma once

#include <string_view>

namespace kelvaro {

bool sameName(std::string_view a, std::string_view b);

}  // namespace kelvaro
