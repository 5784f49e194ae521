// ScriptedDialogs: answers from the queues, everything logged.
#include "platform/dialogs/scripted_dialogs.h"

#include <algorithm>

namespace kelvaro {

namespace {

// The button that leaves a box without choosing: Cancel, else No, else Abort.
MsgAnswer wayOut(const std::vector<MsgAnswer>& offered) {
  // The order of this list decides when several are offered: YesNoCancel gives Cancel, YesNo gives
  // No, AbortRetryIgnore gives Abort.
  for (MsgAnswer a : {MsgAnswer::Cancel, MsgAnswer::No, MsgAnswer::Abort})
    if (std::find(offered.begin(), offered.end(), a) != offered.end()) return a;
  return offered.back();
}

}  // namespace

// A queued answer that the box does not offer stays queued for a later box.
MsgAnswer ScriptedDialogs::showMessage(const MessageRequest& request) {
  DialogRecord r;
  r.title = request.title;
  r.text = request.text;
  r.buttons = request.buttons;
  r.icon = request.icon;
  // Runs before the answer is chosen, so the record it gets has no answer yet.
  if (messageShown_) messageShown_(r);
  MsgAnswer answer = request.defaultAnswer();
  std::vector<MsgAnswer> offered = buttonsOf(request.buttons);
  // Only the front of the queue is looked at: a Yes waiting there while an OK box shows stays put,
  // and holds back the answers behind it.
  if (!messages_.empty() && std::find(offered.begin(), offered.end(), messages_.front()) != offered.end()) {
    answer = messages_.front();
    messages_.pop_front();
    r.scripted = true;
  } else if (refuseUnanswered_ && offered.size() > 1) {
    answer = wayOut(offered);
  }
  r.answer = std::string(answerName(answer));
  // Keeps only the first box that went unanswered, copied here because the record is moved into
  // the log below.
  if (!r.scripted && refuseUnanswered_ && offered.size() > 1 && !unanswered_) unanswered_ = r;
  // The answer is already taken from the queue but the record is not yet logged, so a dialog shown
  // from inside this call is logged ahead of this one.
  if (whileShown) whileShown(r);
  log_.push_back(std::move(r));
  return answer;
}

std::optional<std::string> ScriptedDialogs::showInput(const InputRequest& request) {
  DialogRecord r;
  r.kind = DialogRecord::Kind::Input;
  r.title = request.title;
  r.text = request.prompt;
  // With nothing queued, the proposed text is returned as if the user had accepted it.
  std::optional<std::string> answer = request.defaultText;
  if (!inputs_.empty()) {
    answer = inputs_.front();
    inputs_.pop_front();
    r.scripted = true;
  }
  r.cancelled = !answer;
  r.answer = answer.value_or("");
  log_.push_back(std::move(r));
  return answer;
}

std::optional<std::string> ScriptedDialogs::file(DialogRecord::Kind kind, const FileRequest& request) {
  DialogRecord r;
  r.kind = kind;
  r.title = request.title;
  r.text = request.filter;
  std::optional<std::string> answer;
  if (!files_.empty()) {
    // A queued empty path stands for Cancel and is used up like any other. An empty queue also
    // cancels, but leaves `scripted` unset, which tells the two apart in the log.
    if (!files_.front().empty()) answer = files_.front();
    files_.pop_front();
    r.scripted = true;
  }
  r.cancelled = !answer;
  r.answer = answer.value_or("");
  log_.push_back(std::move(r));
  return answer;
}

std::optional<std::string> ScriptedDialogs::showOpenFile(const FileRequest& request) {
  return file(DialogRecord::Kind::OpenFile, request);
}

std::optional<std::string> ScriptedDialogs::showSaveFile(const FileRequest& request) {
  return file(DialogRecord::Kind::SaveFile, request);
}

std::vector<DialogRecord> ScriptedDialogs::messages() const {
  std::vector<DialogRecord> out;
  std::copy_if(log_.begin(), log_.end(), std::back_inserter(out),
               [](const DialogRecord& r) { return r.kind == DialogRecord::Kind::Message; });
  return out;
}

}  // namespace kelvaro
