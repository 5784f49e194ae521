// ScriptedDialogs: the dialog service of tests and scenarios. Answers are
// queued beforehand; every dialog shown is logged with what it showed and
// what it answered. A message box without a queued answer that it offers
// takes its default button (or, refusing unanswered boxes, its way out, and
// is kept for the caller to fail on); an input box without one takes its
// default text; a file dialog without one is cancelled.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialogs/dialog_service.h"

namespace kelvaro {

struct DialogRecord {
  enum class Kind { Message, Input, OpenFile, SaveFile };
  Kind kind = Kind::Message;
  std::string title;
  std::string text;  // the message, the input prompt, or the file filter
  MsgButtons buttons = MsgButtons::OK;
  MsgIcon icon = MsgIcon::None;
  std::string answer;     // "Yes", the text entered, the path; "" when cancelled
  bool cancelled = false;  // input or file dialog cancelled
  bool scripted = false;   // answered from the queue (else by its default)
  std::chrono::steady_clock::time_point shown = std::chrono::steady_clock::now();
};

class ScriptedDialogs : public DialogService {
 public:
  // Queue answers for the next dialogs of each kind.
  void answer(MsgAnswer a) { messages_.push_back(a); }
  void input(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }  // nullopt: Cancel
  void choose(std::string path) { files_.push_back(std::move(path)); }  // "": Cancel

  // Runs while each message box is up, before it is answered: what happens
  // meanwhile elsewhere (another terminal at work).
  std::function<void(const DialogRecord&)> whileShown;

  const std::vector<DialogRecord>& log() const { return log_; }
  std::vector<DialogRecord> messages() const;  // the message boxes of the log
  void clearLog() { log_.clear(); }
  // Called as each message box shows, before it takes its answer: a test's
  // stand-in for what the user does meanwhile (plugs the cable back in).
  void whenMessageShown(std::function<void(const DialogRecord&)> hook) { messageShown_ = std::move(hook); }
  // A message box that offers a choice and finds no answer queued for it
  // takes the button that leaves it (Cancel, else No, else Abort) instead of
  // its default, and is kept until taken: a script fails on it rather than
  // choose for the user (a default Retry would ask again for ever).
  void refuseUnanswered(bool refuse) { refuseUnanswered_ = refuse; }
  // The first such box since the last call, and none kept after it.
  std::optional<DialogRecord> takeUnanswered() { return std::exchange(unanswered_, std::nullopt); }
  // Answers queued but not used yet (a script expecting a dialog that never came).
  std::size_t pendingAnswers() const { return messages_.size() + inputs_.size() + files_.size(); }
  // Drops the answers not used yet: a step that stopped before its dialog came
  // leaves none for the dialogs of a later one.
  void dropAnswers() {
    messages_.clear();
    inputs_.clear();
    files_.clear();
  }

 protected:
  MsgAnswer showMessage(const MessageRequest& request) override;
  std::optional<std::string> showInput(const InputRequest& request) override;
  std::optional<std::string> showOpenFile(const FileRequest& request) override;
  std::optional<std::string> showSaveFile(const FileRequest& request) override;

 private:
  std::optional<std::string> file(DialogRecord::Kind kind, const FileRequest& request);
  std::deque<MsgAnswer> messages_;
  std::deque<std::optional<std::string>> inputs_;
  std::deque<std::string> files_;
  std::vector<DialogRecord> log_;
  std::function<void(const DialogRecord&)> messageShown_;
  bool refuseUnanswered_ = false;
  std::optional<DialogRecord> unanswered_;
};

}  // namespace kelvaro
