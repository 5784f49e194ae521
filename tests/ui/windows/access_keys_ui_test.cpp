// Access keys as the desktop draws them: a caption the window's design gives
// ("No. of &Guests") shows its letter underlined and no "&"; a caption that
// shows data (the shop's name, an item on the order pad) shows every "&" as
// written, on labels and buttons alike.
#include <QLabel>
#include <QPushButton>

#include "sales/fraQuick.h"
#include "sales/fraSaleType.h"
#include "sales/sales_screen.h"
#include "shell/menu/fraMenu.h"
#include "ui/windows/dine_in_sale.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class AccessKeysUi : public ShopWindows {};

QImage picture(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A plain label like this one, beside it in its window, showing `text` as written.
QImage plainLabel(QLabel& like, const QString& text) {
  QLabel plain(like.parentWidget());
  plain.hide();
  plain.setTextFormat(Qt::PlainText);
  plain.setWordWrap(like.wordWrap());
  plain.setAutoFillBackground(like.autoFillBackground());
  plain.setFont(like.font());
  plain.setPalette(like.palette());
  plain.setAlignment(like.alignment());
  plain.setFrameStyle(like.frameStyle());
  plain.setGeometry(like.geometry());
  plain.setText(text);
  return picture(plain);
}

QRect differingPixels(const QImage& a, const QImage& b) {
  QRect found;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y)
    for (int x = 0; x < std::min(a.width(), b.width()); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) found |= QRect(x, y, 1, 1);
  return found;
}

// The chooser's headings draw their text without the "&", the letter after
// it underlined: they differ from the plain text only below that letter. The
// shop's name on the main menu shows its "&" as a plain label does.
TEST_F(AccessKeysUi, LabelsUnderlineTheirKeysAndShowDataAsWritten) {
  db().execute("UPDATE tblstatus SET name = 'Bob & Sue''s'");
  fraMenu& menu = show<fraMenu>();
  menu.cmdRefresh.press();
  settle();
  auto* name = widget<QLabel>(menu.Label1);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(picture(*name), plainLabel(*name, "Bob & Sue's"));

  SalesScreen& sales = show<fraSales2>();
  click(sales.cmdMgr);
  click(sales.cmdNewSale);
  fraSaleType& chooser = app().forms().get<fraSaleType>();
  struct Heading {
    const Label& label;
    const char* before;  // the text before the access key's letter
    const char* shown;
  };
  for (const Heading& h : {Heading{chooser.Label2, "No. of ", "No. of Guests"},
                           Heading{chooser.Label1, "Ta", "TaBle No."}}) {
    SCOPED_TRACE(h.shown);
    auto* label = widget<QLabel>(h.label);
    ASSERT_NE(label, nullptr);
    const QRect underline = differingPixels(picture(*label), plainLabel(*label, h.shown));
    ASSERT_FALSE(underline.isEmpty()) << "no letter underlined";
    const QFontMetrics metrics(label->font());
    const int letter = label->contentsRect().left() + metrics.horizontalAdvance(h.before);
    EXPECT_GE(underline.left(), letter - 1);
    EXPECT_LE(underline.right(), letter + metrics.horizontalAdvance(QString(h.shown).mid(qstrlen(h.before), 1)) + 1);
    EXPECT_GE(underline.top(), metrics.ascent());
  }
  saveScreenshot(chooser, "access-keys/fraSaleType");
}

// An item named with "&" keeps it on its order pad button ("&&" to Qt, which
// shows one "&"), and Alt with the letter after it presses nothing.
TEST_F(AccessKeysUi, ItemButtonShowsItsAmpersand) {
  db().execute("INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Meals')");
  db().execute(
      "INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID, Menu) VALUES (5, 'Fish &Chips', 9, 'T', 2, "
      "'Meals', '1', 'Main')");
  fraQuick* pad = StartDineInSale(*this);
  ASSERT_NE(pad, nullptr);
  SalesScreen& sales = app().forms().get<fraSales2>();
  auto* button = widget<QPushButton>(pad->cmdItem(1));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "FISH &&CHIPS");
  EXPECT_EQ(pad->cmdItem(1).accessKey(), 0);
  EXPECT_NE(sales.cmdRefund.accessKey(), 0);  // the design's own caption keeps its key
}

}  // namespace
}  // namespace kelvaro::ui::testing
