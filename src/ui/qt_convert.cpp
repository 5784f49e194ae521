// Conversions between model values and Qt values.
#include "ui/qt_convert.h"

#include <QApplication>
#include <QFontMetrics>

#include "platform/print/font_faces.h"
#include "ui/scale.h"

namespace kelvaro::ui {

// Turns the model's fonts, captions and message texts into forms Qt can draw, and estimates the
// width a title bar needs. Both caption functions ask the control's accessKeys() first, so an "&"
// that is data is never taken for a mnemonic.
QFont qfont(const Font& font, const Scale& scale) {
  QFont result(qs(InstalledFamily(font.name)));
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
    // The length check keeps a lone "&" at the very end as text, since no character follows it.
    if (text[i] == '&' && i + 1 < text.size()) ++i;  // "&x" shows x, "&&" shows &
    result += text[i];
  }
  return result;
}

QString mnemonicCaption(const Control& control, std::string_view caption) {
  return control.accessKeys() ? qs(caption) : qs(caption).replace('&', "&&");
}

QString shownCaption(const Control& control, std::string_view caption) {
  return control.accessKeys() ? withoutAccessKeys(caption) : qs(caption);
}

QString messageText(std::string_view text) {
  QString result = qs(text);
  // The pairs must go first; otherwise the CR of each CR LF would become a second line break.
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
