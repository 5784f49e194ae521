// QtDialogService: the dialog service of the desktop — real message boxes,
// input boxes and file dialogs, modal to the whole program.
#pragma once

#include "platform/dialogs/dialog_service.h"

namespace kelvaro::ui {

class QtDialogService : public DialogService {
 protected:
  MsgAnswer showMessage(const MessageRequest& request) override;
  std::optional<std::string> showInput(const InputRequest& request) override;
  std::optional<std::string> showOpenFile(const FileRequest& request) override;
  std::optional<std::string> showSaveFile(const FileRequest& request) override;
};

}  // namespace kelvaro::ui
