// The file dialogs' filter strings: the system writes them as
// "Description|pattern|Description|pattern", Qt takes a list of
// "Description (pattern pattern)".
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

namespace kelvaro::ui {

// "Kelvaro Plate (*.plt)|*.plt|All Files (*.*)|*.*" becomes
// {"Kelvaro Plate (*.plt)", "All Files (*)"}. Patterns separated by ';'
// become one filter; "*.*" (every file on the original) becomes "*".
// A trailing empty part is ignored; an empty filter gives no filters.
QStringList toQtNameFilters(std::string_view filter);

}  // namespace kelvaro::ui
