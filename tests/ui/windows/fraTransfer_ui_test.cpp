// The transfer windows through the real widgets: a folder opened by a double click in the folder
// list, Transfer Database chosen with the mouse, the copy answered Yes; the folder transfer likewise.
#include <QListWidget>
#include <QTest>

#include "core/database/database_copies.h"
#include "maintenance/fraTransfer.h"
#include "maintenance/fraTransfer2.h"
#include "platform/system/files.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class TransferUi : public ShopWindows {
 protected:
  void doubleClickEntry(const Control& control, const QString& text) {
    auto* list = widget<QListWidget>(control);
    ASSERT_NE(list, nullptr);
    const auto found = list->findItems(text, Qt::MatchEndsWith);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    const QPoint at = list->visualItemRect(found[0]).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    settle();
  }
};

// A single click only highlights "usb"; the double click opens it; the copy lands there.
TEST_F(TransferUi, OpenAFolderAndTransferTheDatabase) {
  makeFolders(app().folder().resolve("usb"));
  fraTransfer& window = show<fraTransfer>();
  saveScreenshot(window);
  const auto start = window.Dir1.path();
  auto* list = widget<QListWidget>(window.Dir1);
  const auto found = list->findItems("usb", Qt::MatchEndsWith);
  ASSERT_EQ(found.size(), 1);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
  EXPECT_EQ(window.Dir1.path(), start);
  doubleClickEntry(window.Dir1, "usb");
  EXPECT_EQ(window.Dir1.path().filename(), "usb");
  click(window.Option2);
  EXPECT_TRUE(window.Option2.value());
  dialogs().answer(MsgAnswer::Yes);
  click(window.Command1);
  EXPECT_TRUE(fileExists(app().folder().resolve("usb/varda.mdb")));
  EXPECT_EQ(dialogs().messages().back().text, "Backup Transfer Complete !");
  EXPECT_FALSE(app().forms().isLoaded("fraTransfer"));
}

// The folder transfer: "usb" opened by a double click, the text backup folder copied into it.
TEST_F(TransferUi, OpenAFolderAndTransferTheBackupFolder) {
  makeFolders(app().folder().resolve("usb"));
  makeFolders(app().folder().resolve("Backup"));
  writeLines(app().folder().resolve("Backup/units.csv"), {"Cup"});
  fraTransfer2& window = show<fraTransfer2>();
  saveScreenshot(window);
  doubleClickEntry(window.Dir1, "usb");
  EXPECT_EQ(window.Dir1.path().filename(), "usb");
  dialogs().answer(MsgAnswer::Yes);
  click(window.Command1);
  EXPECT_TRUE(fileExists(app().folder().resolve("usb/Backup/units.csv")));
  EXPECT_EQ(dialogs().messages().back().text, "Backup Transfer Complete !");
  EXPECT_FALSE(app().forms().isLoaded("fraTransfer2"));
}

}  // namespace
}  // namespace kelvaro::ui::testing
