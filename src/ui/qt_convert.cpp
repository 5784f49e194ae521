// Conversions between model values and Qt values.
#include "ui/qt_convert.h"

#include <QApplication>
#include <QFontMetrics>
#include <array>
#include <utility>

#include "ui/scale.h"

namespace kelvaro::ui {

namespace {

constexpr std::array<std::pair<std::string_view, const char*>, 6> kFontFamilies = {{
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"},
}};

}  // namespace

QFont qfont(const Font& font, const Scale& scale) {
  QString family = qs(font.name);
  for (const auto& [name, replacement] : kFontFamilies) {
    if (sameName(font.name, name)) family = replacement;
  }
  QFont result(family);
  result.setPixelSize(scale.fontPixels(font.size));
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  return result;
}

QString withoutAccessKeys(std::string_view caption) {
  const QString text = qs(caption);
  QString result;
  result.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;  // "&x" shows x, "&&" shows &
    result += text[i];
  }
  return result;
}

QString messageText(std::string_view text) {
  QString result = qs(text);
  result.replace("\r\n", "\n");
  result.replace('\r', '\n');
  return result;
}

int titleBarWidth(const QString& caption) {
  constexpr int kIconAndButtons = 80;  // the close, minimise and maximise buttons and some padding
  QFont font = QApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(caption) + kIconAndButtons;
}

}  // namespace kelvaro::ui
