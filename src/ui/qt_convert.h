// Small conversions between the model's values and Qt's: text, colours,
// fonts, captions with access keys.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "platform/forms/color.h"
#include "platform/forms/control.h"

namespace kelvaro::ui {

class Scale;

inline QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string str(const QString& text) { return text.toUtf8().toStdString(); }
inline QColor qcolor(Color c) { return QColor(c.red(), c.green(), c.blue()); }

// The model's font at the scale: the faces the system names show in their
// installed stand-ins (platform/print/font_faces.h), sizes in points become pixels.
QFont qfont(const Font& font, const Scale& scale);

// A caption with "&" access keys as plain text: "&Save" -> "Save",
// "Fish && Chips" -> "Fish & Chips" (for widgets without mnemonics).
QString withoutAccessKeys(std::string_view caption);

// A control's caption in Qt's reading of "&": as written where the control's
// "&" marks access keys (Control::accessKeys), each "&" doubled where its
// caption shows data, so that "Bob & Sue's" shows as written.
QString mnemonicCaption(const Control& control, std::string_view caption);
// The text such a caption shows, access keys taken out.
QString shownCaption(const Control& control, std::string_view caption);

// A command button whose caption is too wide for the style's margins shows
// it in the whole face, this many pixels from the edge, wrapped at words
// when the height holds more lines, as the original's buttons did.
inline constexpr int kCrowdedCaptionMargin = 3;

// Message texts use CR, CR LF or LF between lines; Qt wants LF.
QString messageText(std::string_view text);

// The width a window needs for a window manager's title bar to show this
// caption whole: the caption in the bold application font, and room for the
// window's icon and buttons.
int titleBarWidth(const QString& caption);

}  // namespace kelvaro::ui
