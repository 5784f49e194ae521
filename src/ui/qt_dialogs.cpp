// Real dialogs for the dialog service.
#include "ui/qt_dialogs.h"

#include <QApplication>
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

constexpr std::array<std::pair<MsgAnswer, QMessageBox::StandardButton>, 7> kButtons = {{
    {MsgAnswer::OK, QMessageBox::Ok},
    {MsgAnswer::Cancel, QMessageBox::Cancel},
    {MsgAnswer::Abort, QMessageBox::Abort},
    {MsgAnswer::Retry, QMessageBox::Retry},
    {MsgAnswer::Ignore, QMessageBox::Ignore},
    {MsgAnswer::Yes, QMessageBox::Yes},
    {MsgAnswer::No, QMessageBox::No},
}};

constexpr std::array<std::pair<MsgIcon, QMessageBox::Icon>, 5> kIcons = {{
    {MsgIcon::None, QMessageBox::NoIcon},
    {MsgIcon::Critical, QMessageBox::Critical},
    {MsgIcon::Question, QMessageBox::Question},
    {MsgIcon::Exclamation, QMessageBox::Warning},
    {MsgIcon::Information, QMessageBox::Information},
}};

QMessageBox::StandardButton standardButton(MsgAnswer answer) {
  for (const auto& [a, button] : kButtons) {
    if (a == answer) return button;
  }
  return QMessageBox::Ok;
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
  QFileDialog dialog(dialogParent(), qs(request.title).isEmpty() ? (open ? "Open" : "Save As") : qs(request.title),
                     qs(request.initialFolder));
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
  std::map<QAbstractButton*, MsgAnswer> answers;
  for (MsgAnswer answer : buttonsOf(request.buttons)) {
    QPushButton* button = box.addButton(standardButton(answer));
    answers[button] = answer;
    if (answer == request.defaultAnswer()) box.setDefaultButton(button);
    if (answer == MsgAnswer::Cancel) box.setEscapeButton(button);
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
