// The dialog services: title default, button sets, the scripted answers and log.
#include <gtest/gtest.h>

#include "platform/dialogs/scripted_dialogs.h"

namespace kelvaro {
namespace {

// A message box without a title shows the program's title; the log keeps it.
TEST(ScriptedDialogs, UntitledMessageShowsProgramTitle) {
  ScriptedDialogs d;
  d.msgBox("Employee Not Found !");
  d.msgBox("Are you sure you want to delete this Item?", MsgButtons::YesNo, "Deleting Item");
  ASSERT_EQ(d.log().size(), 2u);
  EXPECT_EQ(d.log()[0].title, "Kelvaro Point Of Sale");
  EXPECT_EQ(d.log()[0].text, "Employee Not Found !");
  EXPECT_EQ(d.log()[1].title, "Deleting Item");
  EXPECT_EQ(d.log()[1].buttons, MsgButtons::YesNo);
}

// An unanswered box takes its default button, per button set and default index.
TEST(ScriptedDialogs, UnansweredBoxTakesDefaultButton) {
  struct Case {
    MsgButtons buttons;
    int defaultButton;
    MsgAnswer expected;
  };
  const Case cases[] = {
      {MsgButtons::OK, 0, MsgAnswer::OK},           {MsgButtons::OKCancel, 1, MsgAnswer::Cancel},
      {MsgButtons::YesNo, 0, MsgAnswer::Yes},       {MsgButtons::YesNo, 1, MsgAnswer::No},
      {MsgButtons::YesNoCancel, 2, MsgAnswer::Cancel}, {MsgButtons::RetryCancel, 0, MsgAnswer::Retry},
      {MsgButtons::AbortRetryIgnore, 2, MsgAnswer::Ignore}, {MsgButtons::YesNo, 5, MsgAnswer::Yes},
  };
  for (const Case& c : cases) {
    ScriptedDialogs d;
    EXPECT_EQ(d.msgBox("?", c.buttons, "", MsgIcon::Question, c.defaultButton), c.expected);
    EXPECT_FALSE(d.log().back().scripted);
    EXPECT_EQ(d.log().back().answer, answerName(c.expected));
  }
}

// Refusing unanswered boxes, a box that offers a choice and has no answer
// queued takes its way out and is kept, once, for the caller; an OK box, or
// a box that finds its answer queued, is not.
TEST(ScriptedDialogs, RefusedUnansweredBoxTakesItsWayOut) {
  const std::pair<MsgButtons, MsgAnswer> cases[] = {
      {MsgButtons::RetryCancel, MsgAnswer::Cancel}, {MsgButtons::YesNo, MsgAnswer::No},
      {MsgButtons::YesNoCancel, MsgAnswer::Cancel}, {MsgButtons::OKCancel, MsgAnswer::Cancel},
      {MsgButtons::AbortRetryIgnore, MsgAnswer::Abort}};
  for (const auto& [buttons, wayOut] : cases) {
    ScriptedDialogs d;
    d.refuseUnanswered(true);
    EXPECT_EQ(d.msgBox("Could not connect", buttons, "Database Server", MsgIcon::Exclamation, 0), wayOut);
    d.msgBox("Again", buttons, "Database Server");
    const std::optional<DialogRecord> box = d.takeUnanswered();
    ASSERT_TRUE(box.has_value()) << answerName(wayOut);
    EXPECT_EQ(box->text, "Could not connect");
    EXPECT_EQ(box->answer, answerName(wayOut));
    EXPECT_FALSE(d.takeUnanswered().has_value());
  }
  ScriptedDialogs d;
  d.refuseUnanswered(true);
  d.answer(MsgAnswer::Retry);
  EXPECT_EQ(d.msgBox("Could not connect", MsgButtons::RetryCancel), MsgAnswer::Retry);
  EXPECT_EQ(d.msgBox("Employee Not Found !"), MsgAnswer::OK);
  EXPECT_FALSE(d.takeUnanswered().has_value());
}

// Queued answers go to the next boxes in order; one the box lacks waits for a later box.
TEST(ScriptedDialogs, QueuedAnswersInOrder) {
  ScriptedDialogs d;
  d.answer(MsgAnswer::No);
  d.answer(MsgAnswer::Yes);
  EXPECT_EQ(d.msgBox("first?", MsgButtons::YesNo), MsgAnswer::No);
  EXPECT_EQ(d.msgBox("notice"), MsgAnswer::OK);  // Yes is not offered
  EXPECT_EQ(d.pendingAnswers(), 1u);
  EXPECT_EQ(d.msgBox("second?", MsgButtons::YesNoCancel), MsgAnswer::Yes);
  EXPECT_EQ(d.messages().size(), 3u);
  EXPECT_TRUE(d.log()[0].scripted);
  EXPECT_FALSE(d.log()[1].scripted);
  // Answers dropped are not given to later boxes.
  d.answer(MsgAnswer::Yes);
  d.input("3");
  d.choose("a.txt");
  d.dropAnswers();
  EXPECT_EQ(d.pendingAnswers(), 0u);
  EXPECT_EQ(d.msgBox("third?", MsgButtons::YesNo, "", MsgIcon::Question, 1), MsgAnswer::No);
  EXPECT_FALSE(d.log().back().scripted);
}

// An input box returns the queued text, its default when unanswered, nothing when cancelled.
TEST(ScriptedDialogs, InputBoxAnswers) {
  ScriptedDialogs d;
  d.input("2");
  d.input(std::nullopt);
  EXPECT_EQ(d.inputBox("How many?", "", "1"), "2");
  EXPECT_EQ(d.inputBox("How many?"), std::nullopt);
  EXPECT_EQ(d.inputBox("How many?", "Count", "1"), "1");
  EXPECT_TRUE(d.log()[1].cancelled);
  EXPECT_EQ(d.log()[2].title, "Count");
  EXPECT_EQ(d.log()[0].kind, DialogRecord::Kind::Input);
}

// File dialogs return the chosen path; "" or no queued path cancels.
TEST(ScriptedDialogs, FileDialogsChooseOrCancel) {
  ScriptedDialogs d;
  d.choose("/tmp/plates.plt");
  d.choose("");
  FileRequest r{"Export Plates", "Plate Files (*.plt)|*.plt|", "/tmp", ""};
  EXPECT_EQ(d.saveFile(r), "/tmp/plates.plt");
  EXPECT_EQ(d.openFile(r), std::nullopt);
  EXPECT_EQ(d.openFile(r), std::nullopt);
  EXPECT_EQ(d.log()[0].kind, DialogRecord::Kind::SaveFile);
  EXPECT_TRUE(d.log()[2].cancelled);
  EXPECT_FALSE(d.log()[2].scripted);
}

// The original filter text splits into (description, patterns) pairs.
TEST(DialogService, ParseFilter) {
  using P = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(parseFilter("Plate Files (*.plt)|*.plt|"), (P{{"Plate Files (*.plt)", "*.plt"}}));
  EXPECT_EQ(parseFilter("Text (*.txt)|*.txt|All Files (*.*)|*.*"),
            (P{{"Text (*.txt)", "*.txt"}, {"All Files (*.*)", "*.*"}}));
  EXPECT_EQ(parseFilter(""), P{});
}

// Answer names read back case-insensitively, as a script writes them.
TEST(DialogService, AnswerNames) {
  EXPECT_EQ(answerFromName("yes"), MsgAnswer::Yes);
  EXPECT_EQ(answerFromName("Retry"), MsgAnswer::Retry);
  EXPECT_EQ(answerFromName("Maybe"), std::nullopt);
  EXPECT_EQ(answerName(MsgAnswer::Cancel), "Cancel");
}

}  // namespace
}  // namespace kelvaro
