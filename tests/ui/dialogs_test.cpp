// The dialog service with real dialogs: what the window asked for is shown,
// and the user's answer comes back to the handler.
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <map>

#include "platform/value/runtime_error.h"
#include "ui/qt_convert.h"
#include "ui/ui_fixture.h"

namespace kelvaro::ui::testing {
namespace {

class Dialogs : public UiTest {};

// A YesNo box shows title, text and its default; the button clicked is the answer.
TEST_F(Dialogs, MessageBoxAnswerReachesTheHandler) {
  QString title, text, defaultButton;
  whenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    defaultButton = box->defaultButton()->text();
    clickButton(box, "&No");
  });
  QTest::mouseClick(widget<QPushButton>("cmdAsk"), Qt::LeftButton);
  EXPECT_EQ(title, "Question");
  EXPECT_EQ(text, "Do you like the demonstration?");
  EXPECT_EQ(defaultButton, "&Yes");
  EXPECT_EQ(form().lblStatus.caption(), "Answer: No");
}

// Buttons stand in the original's order; Escape answers Cancel.
TEST_F(Dialogs, ButtonOrderAndEscape) {
  QStringList captions;
  whenModalOpens([&](QWidget* box) {
    std::map<int, QString> byPosition;
    for (auto* button : box->findChildren<QPushButton*>()) byPosition[button->mapTo(box, QPoint()).x()] = button->text();
    for (const auto& [x, caption] : byPosition) captions << caption;
    QTest::keyClick(box, Qt::Key_Escape);
  });
  const MsgAnswer answer = app_->dialogs().msgBox("Save the ticket?", MsgButtons::YesNoCancel);
  EXPECT_EQ(captions, QStringList({"&Yes", "&No", "Cancel"}));
  EXPECT_EQ(answer, MsgAnswer::Cancel);
}

// The input box returns the text entered, or nothing when cancelled.
TEST_F(Dialogs, InputBoxTextOrCancel) {
  for (bool accept : {true, false}) {
    whenModalOpens([accept](QWidget* modal) {
      auto* input = qobject_cast<QInputDialog*>(modal);
      ASSERT_NE(input, nullptr);
      EXPECT_EQ(input->labelText(), "How many\nguests?");
      input->setTextValue("4");
      accept ? input->accept() : input->reject();
    });
    const auto answer = app_->dialogs().inputBox("How many\r\nguests?", "Guests", "2");
    EXPECT_EQ(answer, accept ? std::optional<std::string>("4") : std::nullopt);
  }
}

// The file dialog shows the system's filter as Qt name filters and returns the path chosen.
TEST_F(Dialogs, FileDialogFiltersAndPath) {
  const std::string chosen = (folder_ / "menu.plt").string();
  QStringList filters;
  whenModalOpens([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    filters = dialog->nameFilters();
    dialog->selectFile(QString::fromStdString(chosen));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  const auto path = app_->dialogs().saveFile({"Export Plate", "Kelvaro Plate (*.plt)|*.plt|", folder_.path().string(), ""});
  EXPECT_EQ(filters, QStringList({"Kelvaro Plate (*.plt)"}));
  EXPECT_EQ(path, chosen);
}

// A short message gets a box wide enough for its title bar to show the whole title.
TEST_F(Dialogs, ShortMessageKeepsItsTitleWhole) {
  int width = 0;
  whenModalOpens([&](QWidget* modal) {
    width = modal->width();
    clickButton(modal, "OK");
  });
  app_->dialogs().msgBox("Saved.", MsgButtons::OK, "Preferences Saved Successfully");
  EXPECT_GE(width, titleBarWidth("Preferences Saved Successfully"));
}

// A file dialog without a folder of its own opens in the working folder, even
// after another dialog showed another folder.
TEST_F(Dialogs, FileDialogStartsInTheWorkingFolder) {
  std::vector<std::string> folders;
  for (const std::string& folder : {folder_.path().string(), std::string()}) {
    whenModalOpens([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      folders.push_back(str(QDir::cleanPath(dialog->directory().absolutePath())));
      dialog->selectFile(dialog->directory().absoluteFilePath("varda.mdb"));
      QMetaObject::invokeMethod(dialog, "accept");
    });
    app_->dialogs().saveFile({"Change Default DataBase Path", "(varda.mdb)|varda.mdb|", folder, ""});
  }
  EXPECT_EQ(folders, (std::vector<std::string>{str(QDir::cleanPath(qs(folder_.path().string()))),
                                               str(QDir::cleanPath(QDir::currentPath()))}));
}

// A failure in a handler shows the "Error Reporting" box; the window stays.
TEST_F(Dialogs, FailingHandlerShowsErrorReporting) {
  form().cmdOK.onClick = [] { throw RuntimeError(3021, "No current record"); };
  QString title, text;
  whenModalOpens([&](QWidget* modal) {
    title = modal->windowTitle();
    text = qobject_cast<QMessageBox*>(modal)->text();
    clickButton(modal, "OK");
  });
  QTest::mouseClick(widget<QPushButton>("cmdOK"), Qt::LeftButton);
  EXPECT_EQ(title, "Error Reporting");
  EXPECT_EQ(text, "Error Number = 3021\nError Description = No current record\nError Source = Kelvaro");
  EXPECT_TRUE(window()->isVisible());
}

}  // namespace
}  // namespace kelvaro::ui::testing
