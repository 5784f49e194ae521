// The two password prompts: which passwords they accept, the action keys,
// the refund approval, Cancel, and the password keyboard.
#include <fstream>

#include "core/input/fraKeyboard2.h"
#include "shell/staffmenu/fraCheck2.h"
#include "shell/staffmenu/fraCheck3.h"
#include "staffmenu_fixture.h"

namespace kelvaro::testing {
namespace {

class PromptTest : public StaffMenuTest {
 protected:
  // The prompt shown with its key, the text typed and OK pressed.
  template <class Prompt>
  Prompt& enter(const std::string& key, const std::string& typed) {
    Prompt& prompt = forms().get<Prompt>();
    prompt.show();
    prompt.askFor(key);
    prompt.Text1.setText(typed);
    prompt.Command2.press();
    return prompt;
  }
  std::size_t messages() { return t.dialogs().messages().size(); }
};

struct Entry {
  std::string typed;
  bool accepted;
};

// The upper prompt takes the upper password in any case and with blanks
// around it; not a blank inside, not the lower password, not an empty box.
TEST_F(PromptTest, UpperPromptAcceptsOnlyTheUpperPassword) {
  setPasswords("lowpass", "Boss Key");
  const Entry entries[] = {{"boss key", true}, {"  BOSS KEY ", true}, {"bosskey", false},
                           {"lowpass", false}, {"", false},           {"lumbrax", false}};
  for (const Entry& e : entries) {
    approval() = "No";
    enter<fraCheck3>("Payroll2", e.typed);
    EXPECT_EQ(!forms().isLoaded("fraCheck3"), e.accepted) << e.typed;
    EXPECT_EQ(standIn("fraSignIN").pressed.size(), e.accepted ? 1u : 0u) << e.typed;
    standIn("fraSignIN").pressed.clear();
    if (forms().isLoaded("fraCheck3")) forms().find("fraCheck3")->unload();
  }
}

// The lower prompt takes the lower and, when one is set, the upper password;
// accepted with "ExitApp", it unloads the main menu.
TEST_F(PromptTest, LowerPromptAcceptsBothLevels) {
  const struct {
    std::string upper, typed;
    bool accepted;
  } cases[] = {{"boss", "LOWPASS", true}, {"boss", "boss", true}, {"LumBrax", "lumbrax", false}, {"boss", "x", false}};
  for (const auto& c : cases) {
    setPasswords("lowpass", c.upper);
    standIn("fraMenu").show();
    enter<fraCheck2>("ExitApp", c.typed);
    EXPECT_EQ(!forms().isLoaded("fraCheck2"), c.accepted) << c.typed;
    EXPECT_EQ(!forms().isLoaded("fraMenu"), c.accepted) << c.typed;
    if (forms().isLoaded("fraCheck2")) forms().find("fraCheck2")->unload();
  }
}

// A wrong password: the message, the box emptied, the prompt still open, no approval.
TEST_F(PromptTest, WrongPasswordIsRefused) {
  setPasswords("lowpass", "boss");
  fraCheck3& prompt = enter<fraCheck3>("Prefs", "wrong");
  ASSERT_EQ(messages(), 1u);
  EXPECT_EQ(t.dialogs().messages()[0].text, "This Is Not A Valid Password, Please Try Again.");
  EXPECT_EQ(prompt.Text1.text(), "");
  EXPECT_EQ(approval(), "No");
}

// With no password of the prompt's level set, OK does nothing at all.
TEST_F(PromptTest, NoPasswordSetOkDoesNothing) {
  setPasswords("LumBrax", "LumBrax");
  enter<fraCheck3>("Prefs", "anything");
  enter<fraCheck2>("ExitApp", "anything");
  EXPECT_TRUE(forms().isLoaded("fraCheck3"));
  EXPECT_TRUE(forms().isLoaded("fraCheck2"));
  EXPECT_EQ(messages(), 0u);
}

// The pressed handler finds the approval "Yes" (and for "Refund" the refund
// approval too); the prompt's close then enables the window it was opened over.
TEST_F(PromptTest, ActionKeysPressTheirButton) {
  setPasswords("lowpass", "boss");
  frmStandIn& sales = standIn("fraSales2");
  fraCheck3& prompt = forms().get<fraCheck3>();
  prompt.show();
  sales.disableUnder(prompt);
  enter<fraCheck3>("Refund", "boss");
  enter<fraCheck3>("Collect", "boss");
  enter<fraCheck3>("Prefs", "boss");
  EXPECT_EQ(sales.pressed, (std::vector<std::string>{"cmdRefund Yes/Yes/", "cmdCollect Yes/Yes/"}));
  EXPECT_EQ(standIn("fraMenu").pressed, (std::vector<std::string>{"cmdPrefs Yes/Yes/"}));
  EXPECT_TRUE(sales.enabled());
}

// Each action key presses its own button of its own window, once.
TEST_F(PromptTest, EveryActionKeyPressesItsButton) {
  setPasswords("lowpass", "boss");
  const struct {
    std::string key, pressed;
  } keys[] = {{"Payroll2", "fraSignIN.cmdAdjust"},  {"Manager Login", "fraSales2.cmdMng"},
              {"Refund", "fraSales2.cmdRefund"},    {"Collect", "fraSales2.cmdCollect"},
              {"Labor2", "fraSignIN.cmdLabor"},     {"Prefs", "fraMenu.cmdPrefs"},
              {"Menu", "fraMenu.cmdMenu"},          {"Employees", "fraMenu.cmdEmployee"},
              {"Restore", "fraMenu.cmdRestore"},    {"RestoreM", "fraMenu.cmdRestoreM"},
              {"Transfer", "fraMenu.cmdTransfer"}};
  for (const auto& k : keys) {
    enter<fraCheck3>(k.key, "boss");
    std::vector<std::string> pressed;
    for (const char* window : {"fraSignIN", "fraSales2", "fraMenu"}) {
      for (const std::string& p : standIn(window).pressed) pressed.push_back(window + ("." + p.substr(0, p.find(' '))));
      standIn(window).pressed.clear();
    }
    EXPECT_EQ(pressed, std::vector<std::string>{k.pressed}) << k.key;
  }
}

// A key that names no action leaves no approval behind.
TEST_F(PromptTest, UnknownKeyLeavesNoApproval) {
  setPasswords("lowpass", "boss");
  enter<fraCheck3>("prefs", "boss");
  EXPECT_FALSE(forms().isLoaded("fraCheck3"));
  EXPECT_EQ(approval(), "No");
}

// Every way out of the manager log-in's prompt unticks the sales screen's
// box and approves nothing: Cancel, Esc and the window manager's close box.
TEST_F(PromptTest, EveryWayOutOfManagerLoginUnticksIt) {
  const struct {
    const char* way;
    void (*leave)(fraCheck3&);
  } ways[] = {{"Cancel", [](fraCheck3& p) { p.Command1.press(); }},
              {"Esc", [](fraCheck3& p) { p.userKey(27); }},
              {"close box", [](fraCheck3& p) { p.userClose(); }}};
  setPasswords("lowpass", "boss");
  for (const auto& w : ways) {
    frmStandIn& sales = standIn("fraSales2");
    sales.Check1.setValue(1);
    fraCheck3& prompt = forms().get<fraCheck3>();
    prompt.show();
    prompt.askFor("Manager Login");
    approval() = "No";
    w.leave(prompt);
    EXPECT_EQ(sales.Check1.value(), 0) << w.way;
    EXPECT_FALSE(forms().isLoaded("fraCheck3")) << w.way;
    EXPECT_EQ(approval(), "No") << w.way;
    EXPECT_TRUE(sales.pressed.empty()) << w.way;
  }
}

// The prompt carries out what it was asked for, whatever its hidden title
// was made to read: Cancel unticks the sales screen's box for the manager
// log-in only, and OK presses the asked key's button.
TEST_F(PromptTest, ActsOnTheKeyAskedNotItsTitle) {
  setPasswords("lowpass", "boss");
  const struct {
    const char* asked;
    const char* title;
    bool ok;
    int ticked;                   // the sales screen's box after
    std::vector<std::string> menu;  // the main menu's presses
  } cases[] = {{"Refund", "Manager Login", false, 1, {}},
               {"Manager Login", "Refund", false, 0, {}},
               {"Prefs", "Menu", true, 1, {"cmdPrefs Yes/No/"}}};
  for (const auto& c : cases) {
    frmStandIn& sales = standIn("fraSales2");
    sales.Check1.setValue(1);
    fraCheck3& prompt = forms().get<fraCheck3>();
    prompt.show();
    prompt.askFor(c.asked);
    prompt.lblTitle.setCaption(c.title);
    prompt.Text1.setText("boss");
    (c.ok ? prompt.Command2 : prompt.Command1).press();
    EXPECT_EQ(sales.Check1.value(), c.ticked) << c.asked;
    EXPECT_EQ(standIn("fraMenu").pressed, c.menu) << c.asked;
    EXPECT_FALSE(forms().isLoaded("fraCheck3")) << c.asked;
    forms().unloadAll();
  }
}

// Each prompt's caption, and the caption it gives the password keyboard.
TEST_F(PromptTest, CaptionsByLevel) {
  const struct {
    const char* prompt;
    std::string caption, keyboard;
  } prompts[] = {{"fraCheck2", "Lower Level Autorization Required ", "Enter Lower Level Password"},
                 {"fraCheck3", "Upper Level Authorization Required", "Enter Upper Level Password"}};
  for (const auto& p : prompts) {
    app().state<CoreSettings>().strNumberPad = "Yes";  // a prompt's close reloads the settings
    Form& prompt = *forms().get(p.prompt);
    prompt.show();
    prompt.control<TextBox>("Text1").userClick();
    EXPECT_EQ(prompt.caption(), p.caption);
    EXPECT_EQ(forms().get<fraKeyboard2>().caption(), p.keyboard);
    forms().unloadAll();
  }
}

// With the pads on, the password keyboard's OK writes into the box, whose
// GotFocus then checks the password at once.
TEST_F(PromptTest, KeyboardOkChecksThePassword) {
  setPasswords("lowpass", "boss");
  app().state<CoreSettings>().strNumberPad = "Yes";
  fraCheck3& prompt = forms().get<fraCheck3>();
  prompt.show();
  prompt.askFor("Payroll2");
  prompt.Text1.userClick();
  fraKeyboard2& keyboard = forms().get<fraKeyboard2>();
  EXPECT_EQ(keyboard.caption(), "Enter Upper Level Password");
  for (const char* key : {"cmdB", "cmdO", "cmdS", "cmdS"}) keyboard.control<CommandButton>(key).press();
  keyboard.cmdExit.press();
  EXPECT_FALSE(forms().isLoaded("fraCheck3"));
  EXPECT_EQ(standIn("fraSignIN").pressed, (std::vector<std::string>{"cmdAdjust Yes/No/"}));
}

// A database that became unreadable between two presses: each prompt shows the engine's error
// (with the file's path) in the "Error Reporting" box, approves nothing and reads through no
// connection.
TEST_F(PromptTest, UnreadableDatabaseIsReported) {
  setPasswords("lowpass", "boss");
  app().dbMain.reset();
  const auto file = t.path() / "varda.mdb";
  std::string bytes(4096, 'Z');
  bytes.replace(0, 16, std::string("SQLite format 3\0", 16));
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  enter<fraCheck3>("Prefs", "boss");
  enter<fraCheck2>("ExitApp", "lowpass");
  ASSERT_EQ(messages(), 2u);
  for (const auto& m : t.dialogs().messages()) {
    EXPECT_EQ(m.title, "Error Reporting");
    EXPECT_NE(m.text.find(file.string()), std::string::npos) << m.text;
  }
  EXPECT_EQ(approval(), "No");
  EXPECT_EQ(app().dbMain, nullptr);
}

}  // namespace
}  // namespace kelvaro::testing
