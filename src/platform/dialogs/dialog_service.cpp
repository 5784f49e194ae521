// DialogService: button sets, answer names, filter parsing and the defaulted
// title every dialog shows.
#include "platform/dialogs/dialog_service.h"

#include <array>

#include "platform/value/names.h"

namespace kelvaro {

namespace {

// The order of `answers` matters: MessageRequest::defaultAnswer picks from it by position.
struct ButtonSet {
  MsgButtons buttons;
  std::string_view name;
  std::vector<MsgAnswer> answers;
};

const std::array<ButtonSet, 6>& buttonSets() {
  static const std::array<ButtonSet, 6> sets = {{
      {MsgButtons::OK, "OK", {MsgAnswer::OK}},
      {MsgButtons::OKCancel, "OKCancel", {MsgAnswer::OK, MsgAnswer::Cancel}},
      {MsgButtons::AbortRetryIgnore, "AbortRetryIgnore", {MsgAnswer::Abort, MsgAnswer::Retry, MsgAnswer::Ignore}},
      {MsgButtons::YesNoCancel, "YesNoCancel", {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel}},
      {MsgButtons::YesNo, "YesNo", {MsgAnswer::Yes, MsgAnswer::No}},
      {MsgButtons::RetryCancel, "RetryCancel", {MsgAnswer::Retry, MsgAnswer::Cancel}},
  }};
  return sets;
}

constexpr std::array<std::pair<MsgAnswer, std::string_view>, 7> kAnswerNames = {{
    {MsgAnswer::OK, "OK"}, {MsgAnswer::Cancel, "Cancel"}, {MsgAnswer::Abort, "Abort"}, {MsgAnswer::Retry, "Retry"},
    {MsgAnswer::Ignore, "Ignore"}, {MsgAnswer::Yes, "Yes"}, {MsgAnswer::No, "No"},
}};

std::string orProgramTitle(std::string title) { return title.empty() ? std::string(kProgramTitle) : title; }

}  // namespace

std::vector<MsgAnswer> buttonsOf(MsgButtons buttons) {
  for (const auto& s : buttonSets()) {
    if (s.buttons == buttons) return s.answers;
  }
  // A value outside the table, such as a cast integer, counts as a lone OK button. The list is
  // therefore never empty, which defaultAnswer relies on when it reads index 0.
  return {MsgAnswer::OK};
}

std::string_view answerName(MsgAnswer answer) {
  for (auto [a, name] : kAnswerNames) {
    if (a == answer) return name;
  }
  return "";
}

std::optional<MsgAnswer> answerFromName(std::string_view name) {
  for (auto [a, n] : kAnswerNames) {
    if (sameName(n, name)) return a;
  }
  return std::nullopt;
}

// A `defaultButton` outside the set falls back to the first button: 2 on a YesNo box, which has
// two answers, gives Yes.
MsgAnswer MessageRequest::defaultAnswer() const {
  std::vector<MsgAnswer> answers = buttonsOf(buttons);
  std::size_t i = defaultButton >= 0 && static_cast<std::size_t>(defaultButton) < answers.size()
                      ? static_cast<std::size_t>(defaultButton)
                      : 0;
  return answers[i];
}

std::vector<std::pair<std::string, std::string>> parseFilter(std::string_view filter) {
  std::vector<std::pair<std::string, std::string>> out;
  std::vector<std::string> parts;
  std::size_t start = 0;
  // With `<=`, a filter that ends in a bar still yields its empty last part: "A|*.a|" splits into
  // "A", "*.a" and "".
  while (start <= filter.size()) {
    std::size_t bar = filter.find('|', start);
    // The last part runs to the end of the text; `start` then becomes size + 1, which ends the
    // loop.
    if (bar == std::string_view::npos) bar = filter.size();
    parts.emplace_back(filter.substr(start, bar - start));
    start = bar + 1;
  }
  // A last part with no partner is dropped: "A|*.a|B" gives the one pair (A, *.a).
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    // Only a pair with both halves empty is skipped, so a description without patterns is kept.
    if (parts[i].empty() && parts[i + 1].empty()) continue;
    out.emplace_back(parts[i], parts[i + 1]);
  }
  return out;
}

MsgAnswer DialogService::msgBox(std::string text, MsgButtons buttons, std::string title, MsgIcon icon,
                                int defaultButton) {
  // The fields are filled by position in MessageRequest's order, where the title comes before the
  // buttons, unlike in this parameter list.
  return message(MessageRequest{std::move(text), std::move(title), buttons, icon, defaultButton});
}

// The request is taken by value, so the default title is filled in without changing the caller's
// own copy.
MsgAnswer DialogService::message(MessageRequest request) {
  request.title = orProgramTitle(std::move(request.title));
  return showMessage(request);
}

std::optional<std::string> DialogService::inputBox(std::string prompt, std::string title, std::string defaultText) {
  return showInput(InputRequest{std::move(prompt), orProgramTitle(std::move(title)), std::move(defaultText)});
}

}  // namespace kelvaro
