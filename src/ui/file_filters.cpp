// Conversion of the system's file-dialog filters to Qt name filters.
#include "ui/file_filters.h"

#include "platform/dialogs/dialog_service.h"
#include "ui/qt_convert.h"

namespace kelvaro::ui {

namespace {

QString qtPatterns(const QString& patterns) {
  QStringList result;
  for (QString pattern : patterns.split(';', Qt::SkipEmptyParts)) {
    pattern = pattern.trimmed();
    result << (pattern == "*.*" ? QString("*") : pattern);
  }
  return result.join(' ');
}

// The description without a trailing "(patterns)" that repeats the patterns.
QString bareDescription(QString description, const QString& patterns) {
  description = description.trimmed();
  const QString repeated = '(' + patterns + ')';
  if (description.endsWith(repeated)) description.chop(repeated.size());
  return description.trimmed();
}

}  // namespace

QStringList toQtNameFilters(std::string_view filter) {
  QStringList filters;
  for (const auto& [text, patternText] : parseFilter(filter)) {
    const QString patterns = qs(patternText).trimmed();
    if (patterns.isEmpty()) continue;
    QString description = bareDescription(qs(text), patterns);
    if (description.isEmpty()) description = patterns;
    filters << description + " (" + qtPatterns(patterns) + ')';
  }
  return filters;
}

}  // namespace kelvaro::ui
