// Real dialogs for the dialog service.
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <map>
#include <utility>

#include "ui/file_filters.h"
#include "ui/qt_convert.h"

namespace kelvaro::ui {

namespace {

// The original's button captions.
constexpr std::array<std::pair<MsgAnswer, const char*>, 7> kButtons = {{
    {MsgAnswer::OK, "OK"},
    {MsgAnswer::Cancel, "Cancel"},
    {MsgAnswer::Abort, "&Abort"},
    {MsgAnswer::Retry, "&Retry"},
    {MsgAnswer::Ignore, "&Ignore"},
    {MsgAnswer::Yes, "&Yes"},
    {MsgAnswer::No, "&No"},
}};

constexpr std::array<std::pair<MsgIcon, QMessageBox::Icon>, 5> kIcons = {{
    {MsgIcon::None, QMessageBox::NoIcon},
    {MsgIcon::Critical, QMessageBox::Critical},
    {MsgIcon::Question, QMessageBox::Question},
    {MsgIcon::Exclamation, QMessageBox::Warning},
    {MsgIcon::Information, QMessageBox::Information},
}};

QString buttonCaption(MsgAnswer answer) {
  for (const auto& [a, caption] : kButtons) {
    if (a == answer) return caption;
  }
  return "OK";
}

QMessageBox::Icon messageIcon(MsgIcon icon) {
  for (const auto& [i, qtIcon] : kIcons) {
    if (i == icon) return qtIcon;
  }
  return QMessageBox::NoIcon;
}

// Dialogs belong to the window the user works in and block every window.
QWidget* dialogParent() { return QApplication::activeWindow(); }

std::optional<std::string> fileDialog(const FileRequest& request, QFileDialog::AcceptMode mode) {
  const bool open = mode == QFileDialog::AcceptOpen;
  // Without a folder of its own the dialog opens in the working folder, not
  // in the last folder a dialog showed.
  const QString folder = request.initialFolder.empty() ? QDir::currentPath() : qs(request.initialFolder);
  QFileDialog dialog(dialogParent(), qs(request.title).isEmpty() ? (open ? "Open" : "Save As") : qs(request.title),
                     folder);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  const QStringList filters = toQtNameFilters(request.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!request.fileName.empty()) dialog.selectFile(qs(request.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return str(dialog.selectedFiles().constFirst());
}

}  // namespace

MsgAnswer QtDialogService::showMessage(const MessageRequest& request) {
  QMessageBox box(messageIcon(request.icon), qs(request.title), messageText(request.text), QMessageBox::NoButton,
                  dialogParent());
  box.setWindowModality(Qt::ApplicationModal);
  // A short message would give a box too narrow for its title bar's caption.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(titleBarWidth(box.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  // One role for all keeps the original's order of the buttons. Escape and
  // the close button answer Cancel, or OK when it is the only button; a box
  // with neither (Yes/No) can only be answered by a button.
  std::map<QAbstractButton*, MsgAnswer> answers;
  const std::vector<MsgAnswer> offered = buttonsOf(request.buttons);
  // Sized and spaced for a finger, whatever the caption.
  const QSize least(scale_.toPixels(kMessageButtonWidth * 15), scale_.toPixels(kTouchTargetPixels * 15));
  for (MsgAnswer answer : offered) {
    QPushButton* button = box.addButton(buttonCaption(answer), QMessageBox::ActionRole);
    button->setMinimumSize(least);
    answers[button] = answer;
    if (answer == request.defaultAnswer()) box.setDefaultButton(button);
    if (answer == MsgAnswer::Cancel || offered.size() == 1) box.setEscapeButton(button);
  }
  if (auto* buttons = box.findChild<QDialogButtonBox*>(); buttons != nullptr && buttons->layout() != nullptr) {
    buttons->layout()->setSpacing(scale_.toPixels(kMessageButtonGap * 15));
  }
  box.exec();
  const auto chosen = answers.find(box.clickedButton());
  return chosen != answers.end() ? chosen->second : request.defaultAnswer();
}

std::optional<std::string> QtDialogService::showInput(const InputRequest& request) {
  QInputDialog dialog(dialogParent());
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setWindowTitle(qs(request.title));
  dialog.setLabelText(messageText(request.prompt));
  dialog.setTextValue(qs(request.defaultText));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return str(dialog.textValue());
}

std::optional<std::string> QtDialogService::showOpenFile(const FileRequest& request) {
  return fileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtDialogService::showSaveFile(const FileRequest& request) {
  return fileDialog(request, QFileDialog::AcceptSave);
}

}  // namespace kelvaro::ui
