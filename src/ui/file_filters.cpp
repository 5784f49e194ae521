// Conversion of the system's file-dialog filters to Qt name filters.
#include "ui/file_filters.h"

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

QStringList toQtNameFilters(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = parts[i + 1].trimmed();
    if (patterns.isEmpty()) continue;
    QString description = bareDescription(parts[i], patterns);
    if (description.isEmpty()) description = patterns;
    filters << description + " (" + qtPatterns(patterns) + ')';
  }
  return filters;
}

}  // namespace kelvaro::ui
