// The console move of the shop's database.
#include "database_move_command.h"

#include <iostream>
#include <memory>

#include "maintenance/database_move.h"
#include "platform/app/app.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/system/program_folder.h"

namespace kelvaro {

namespace {

// A message's lines, each ended as the terminal ends lines (the system's
// boxes break lines with CR, CR LF or LF).
std::string ConsoleLines(const std::string& text) {
  std::string lines;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines += text[i] == '\r' ? '\n' : text[i];
  }
  return lines;
}

// Messages on the standard output; a question's answer is read from the
// standard input ("y" or "yes"; anything else, or the end of input, is No).
class ConsoleDialogs : public DialogService {
 protected:
  MsgAnswer showMessage(const MessageRequest& request) override {
    std::cout << request.title << ": " << ConsoleLines(request.text) << '\n';
    const std::vector<MsgAnswer> buttons = buttonsOf(request.buttons);
    if (std::find(buttons.begin(), buttons.end(), MsgAnswer::Yes) == buttons.end()) return buttons.front();
    std::cout << "[yes/no] " << std::flush;
    std::string line;
    std::getline(std::cin, line);
    return line == "y" || line == "yes" || line == "Y" || line == "YES" ? MsgAnswer::Yes : MsgAnswer::No;
  }
  std::optional<std::string> showInput(const InputRequest&) override { return std::nullopt; }
  std::optional<std::string> showOpenFile(const FileRequest&) override { return std::nullopt; }
  std::optional<std::string> showSaveFile(const FileRequest&) override { return std::nullopt; }
};

}  // namespace

int RunDatabaseMove(const std::optional<std::filesystem::path>& home, const std::string& target) {
  try {
    AppServices services;
    services.dialogs = std::make_unique<ConsoleDialogs>();
    App app(home ? ProgramFolder(*home) : ProgramFolder::fromEnvironment(), std::move(services));
    return MoveShopDatabase(app, target) ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "kelvaro: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace kelvaro
