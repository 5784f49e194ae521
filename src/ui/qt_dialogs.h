// QtDialogService: the dialog service of the desktop — real message boxes,
// input boxes and file dialogs, modal to the whole program.
#pragma once

#include "platform/dialogs/dialog_service.h"
#include "ui/scale.h"

namespace kelvaro::ui {

class QtDialogService : public DialogService {
 public:
  // scale: the windows' factor, which a message box's buttons grow with.
  explicit QtDialogService(Scale scale = Scale()) : scale_(scale) {}

 protected:
  MsgAnswer showMessage(const MessageRequest& request) override;
  std::optional<std::string> showInput(const InputRequest& request) override;
  std::optional<std::string> showOpenFile(const FileRequest& request) override;
  std::optional<std::string> showSaveFile(const FileRequest& request) override;

 private:
  Scale scale_;
};

// A message box's button a finger answers it by: at least this wide and the
// touch minimum tall, this far from the next, in pixels of the layouts.
inline constexpr int kMessageButtonWidth = 80;
inline constexpr int kMessageButtonGap = 16;

}  // namespace kelvaro::ui
