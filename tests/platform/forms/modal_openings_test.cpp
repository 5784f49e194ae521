// Modal openings: a window's closing enables exactly what its opening
// disabled, so a pad or dialog closing over a modal window keeps its veil.
#include "forms_fixture.h"

namespace kelvaro::test {
namespace {

// A window whose closing enables what its opening disabled, as the system's
// dialogs do; `handsOver` leaves that to the unload (a chooser that closes
// as the next step opens).
class Window : public Form {
 public:
  explicit Window(std::string name) : Form(std::move(name)) {}
  bool handsOver = false;
  bool refuses = false;  // its close request gives back, then refuses the close

 protected:
  void Form_QueryUnload(int& cancel, int) override {
    if (!handsOver) enableBeneath();
    if (refuses) cancel = 1;
  }
};

class ModalOpenings : public ::testing::Test {
 protected:
  ModalOpenings() {
    for (const char* name : {"sales", "chooser", "menus", "pad", "checkout", "numpad", "calendar"})
      registry.add(name, [name] { return std::make_unique<Window>(name); });
  }
  Window& open(const char* name) {
    auto& w = static_cast<Window&>(*registry.get(name));
    w.show();
    return w;
  }
  // `name` opened over each of `beneath`, which it disables.
  Window& openOver(const char* name, std::initializer_list<const char*> beneath) {
    Window& w = open(name);
    for (const char* b : beneath) registry.get(b)->disableUnder(w);
    return w;
  }
  bool enabled(const char* name) { return registry.get(name)->enabled(); }
  FormRegistry registry;
};

// Order pad over the sales screen, check-out over both, the number pad
// (modeless, it disables nothing) over check-out: closing the pad leaves
// check-out usable and the order pad and sales screen veiled; check-out's
// closing gives the order pad back, and the pad's closing the sales screen.
TEST_F(ModalOpenings, NumberPadClosingKeepsCheckoutModal) {
  open("sales");
  openOver("pad", {"sales"});
  openOver("checkout", {"sales", "pad"});
  open("numpad").unload();
  EXPECT_TRUE(enabled("checkout"));
  EXPECT_FALSE(enabled("pad"));
  EXPECT_FALSE(enabled("sales"));
  registry.get("checkout")->unload();
  EXPECT_TRUE(enabled("pad"));
  EXPECT_FALSE(enabled("sales")) << "the order pad's opening still holds it";
  registry.get("pad")->unload();
  EXPECT_TRUE(enabled("sales"));
}

// A picker opened over a window opened over the sales screen: the picker's
// closing enables its opener only.
TEST_F(ModalOpenings, EachClosingEnablesItsOwnOpening) {
  open("sales");
  openOver("chooser", {"sales"});
  openOver("calendar", {"chooser"});
  registry.get("calendar")->unload();
  EXPECT_TRUE(enabled("chooser"));
  EXPECT_FALSE(enabled("sales"));
  registry.get("chooser")->unload();
  EXPECT_TRUE(enabled("sales"));
}

// A chooser that closes as the next step opens over it hands its veil on;
// a step that closes by code with nothing open over it enables what its
// opening disabled all the same.
TEST_F(ModalOpenings, ChooserHandsItsVeilToTheNextStep) {
  open("sales");
  openOver("chooser", {"sales"});
  openOver("menus", {"chooser"});
  static_cast<Window*>(registry.get("chooser"))->handsOver = true;
  registry.get("chooser")->unload();
  EXPECT_FALSE(enabled("sales"));
  static_cast<Window*>(registry.get("menus"))->handsOver = true;
  registry.get("menus")->unload();
  EXPECT_TRUE(enabled("sales"));
  EXPECT_FALSE(registry.holdsDisabled(*registry.get("sales")));
}

// The close-out opened over the sales screen shows that screen again over
// itself and closes: the sales screen, which it had disabled, is usable.
TEST_F(ModalOpenings, AWindowNeverHoldsItself) {
  open("sales");
  openOver("checkout", {"sales"});
  registry.get("checkout")->disableUnder(open("sales"));
  static_cast<Window*>(registry.get("checkout"))->handsOver = true;
  registry.get("checkout")->unload();
  EXPECT_TRUE(enabled("sales"));
  EXPECT_FALSE(registry.holdsDisabled(*registry.get("sales")));
}

// A close the window refuses changes nothing beneath, on the close box as
// by code; the close it then carries out gives back what it held.
TEST_F(ModalOpenings, ARefusedCloseChangesNothingBeneath) {
  open("sales");
  Window& editor = openOver("chooser", {"sales"});
  editor.refuses = true;
  EXPECT_FALSE(editor.userClose());
  EXPECT_FALSE(editor.unload());
  EXPECT_FALSE(enabled("sales"));
  EXPECT_TRUE(registry.holdsDisabled(*registry.get("sales")));
  editor.refuses = false;
  EXPECT_TRUE(editor.unload());
  EXPECT_TRUE(enabled("sales"));
}

}  // namespace
}  // namespace kelvaro::test
