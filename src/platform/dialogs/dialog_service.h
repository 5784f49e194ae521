// DialogService: the message box, input box and file dialogs the windows
// show. The desktop front end implements it with real dialogs; tests and the
// scenario runner use ScriptedDialogs. Every call waits for the answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvaro {

// The title of a message box or input box that names none.
inline constexpr std::string_view kProgramTitle = "Kelvaro Point Of Sale";

// Button sets, numbered as the original's vbOKOnly ... vbRetryCancel.
enum class MsgButtons { OK = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class MsgIcon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
// Answers, numbered as the original's vbOK ... vbNo.
enum class MsgAnswer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

std::vector<MsgAnswer> buttonsOf(MsgButtons buttons);  // in the order shown
std::string_view answerName(MsgAnswer answer);           // "OK", "Yes", ...
std::optional<MsgAnswer> answerFromName(std::string_view name);  // case-insensitive

struct MessageRequest {
  std::string text;
  std::string title;  // empty: kProgramTitle
  MsgButtons buttons = MsgButtons::OK;
  MsgIcon icon = MsgIcon::None;
  int defaultButton = 0;  // 0 first, 1 second, 2 third
  MsgAnswer defaultAnswer() const;  // the default button's answer
};

struct InputRequest {
  std::string prompt;
  std::string title;  // empty: kProgramTitle
  std::string defaultText;
};

struct FileRequest {
  std::string title;
  std::string filter;  // "Plate Files (*.plt)|*.plt|All Files (*.*)|*.*"
  std::string initialFolder;
  std::string fileName;  // proposed name
};
// The filter's (description, patterns) pairs; patterns separated by ';'.
std::vector<std::pair<std::string, std::string>> parseFilter(std::string_view filter);

class DialogService {
 public:
  virtual ~DialogService() = default;

  // MsgBox: the answer of the button chosen.
  MsgAnswer msgBox(std::string text, MsgButtons buttons = MsgButtons::OK, std::string title = {},
                   MsgIcon icon = MsgIcon::None, int defaultButton = 0);
  MsgAnswer message(MessageRequest request);
  // InputBox: the text entered, or nothing when cancelled.
  std::optional<std::string> inputBox(std::string prompt, std::string title = {}, std::string defaultText = {});
  // Open and save dialogs: the chosen path, or nothing when cancelled.
  std::optional<std::string> openFile(const FileRequest& request) { return showOpenFile(request); }
  std::optional<std::string> saveFile(const FileRequest& request) { return showSaveFile(request); }

 protected:
  // Called with the title already defaulted.
  virtual MsgAnswer showMessage(const MessageRequest& request) = 0;
  virtual std::optional<std::string> showInput(const InputRequest& request) = 0;
  virtual std::optional<std::string> showOpenFile(const FileRequest& request) = 0;
  virtual std::optional<std::string> showSaveFile(const FileRequest& request) = 0;
};

}  // namespace kelvaro
