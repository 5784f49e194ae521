// Default instances, load and unload, the loaded forms, show/hide, observers.
#include "forms_fixture.h"

#include "platform/value/runtime_error.h"

namespace kelvaro::test {
namespace {

// The first reference creates and loads the default instance (Load runs once),
// including a reference to one of its controls.
TEST_F(FormsTest, FirstReferenceLoadsOnce) {
  EXPECT_FALSE(registry.isLoaded<OtherForm>());
  EXPECT_EQ(registry.get<OtherForm>().lblState.caption(), "loaded");
  EXPECT_EQ(registry.get<OtherForm>().loads, 1);
  EXPECT_TRUE(registry.isLoaded("FRMOTHER"));
  EXPECT_FALSE(registry.get<OtherForm>().visible());  // loaded, not shown
}

// Unload releases the instance: the next reference starts from the design state.
TEST_F(FormsTest, UnloadReleasesInstance) {
  registry.get<OtherForm>().lblState.setCaption("changed");
  EXPECT_TRUE(registry.get<OtherForm>().unload());
  EXPECT_FALSE(registry.isLoaded<OtherForm>());
  EXPECT_EQ(registry.get<OtherForm>().lblState.caption(), "loaded");
  EXPECT_EQ(registry.get<OtherForm>().loads, 1);
}

// QueryUnload may refuse; the user's close passes mode 0, code mode 1.
TEST_F(FormsTest, QueryUnloadMayRefuse) {
  TestForm& f = shown();
  f.refuseClose = true;
  EXPECT_FALSE(f.userClose());
  EXPECT_FALSE(f.unload());
  EXPECT_TRUE(registry.isLoaded<TestForm>());
  EXPECT_EQ(f.trace, (Trace{"Form_QueryUnload 0", "Form_QueryUnload 1"}));
}

// Closing a window whose close request runs raises no second QueryUnload.
class SelfClosingForm : public Form {
 public:
  SelfClosingForm() : Form("frmSelf") {}
  int queries = 0, unloads = 0;

 protected:
  void Form_QueryUnload(int&, int) override {
    ++queries;
    unload();
  }
  void Form_Unload(int&) override { ++unloads; }
};

TEST_F(FormsTest, CloseRequestDuringCloseIsIgnored) {
  SelfClosingForm& f = registry.get<SelfClosingForm>();
  f.show();
  int queries = 0, unloads = 0;
  registry.loop().run([&] {  // keep the instance alive to read its counters
    EXPECT_TRUE(f.userClose());
    queries = f.queries;
    unloads = f.unloads;
  });
  EXPECT_EQ(queries, 1);
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(registry.isLoaded<SelfClosingForm>());
}

// The loaded forms in load order; a closing enables what its opening
// disabled from the last to the first.
TEST_F(FormsTest, LoadedFormsInLoadOrder) {
  RecordingObserver seen;
  Form& opened = shown();
  OtherForm& other = registry.get<OtherForm>();
  other.disableUnder(opened);
  ASSERT_EQ(registry.loadedForms().size(), 2u);
  EXPECT_EQ(registry.loadedForms()[0]->name(), "frmTest");
  auto& third = registry.get<SelfClosingForm>();
  third.disableUnder(opened);
  registry.addObserver(&seen);
  opened.enableBeneath();
  EXPECT_EQ(seen.events, (Trace{"frmSelf.Enabled", "frmOther.Enabled"}));
}

// A window found by its exact caption; unloadAll empties the list.
TEST_F(FormsTest, FindByCaptionAndUnloadAll) {
  registry.get<TestForm>();
  registry.get<OtherForm>();
  EXPECT_EQ(registry.findByCaption("Other"), registry.find("frmOther"));
  EXPECT_EQ(registry.findByCaption("other"), nullptr);
  EXPECT_TRUE(registry.unloadAll());
  EXPECT_TRUE(registry.loadedForms().empty());
}

// unloadAll reports a window that refused, and leaves it loaded.
TEST_F(FormsTest, UnloadAllStopsAtRefusal) {
  registry.get<TestForm>().refuseClose = true;
  registry.get<OtherForm>();
  EXPECT_FALSE(registry.unloadAll());
  EXPECT_EQ(registry.loadedForms().size(), 1u);
}

// Forms are found by registered name, case-insensitively; an unknown name gives nothing.
TEST_F(FormsTest, FormsByName) {
  Form* f = registry.get("FrmTest");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f, &registry.get<TestForm>());
  EXPECT_EQ(registry.get("frmMissing"), nullptr);
  EXPECT_EQ(registry.find("frmOther"), nullptr);  // find does not load
}

// A design instance is a new, unloaded form under the registered name; the default instance stays unloaded.
TEST_F(FormsTest, DesignInstanceIsNotLoaded) {
  std::unique_ptr<Form> design = registry.createDesign("FRMTEST");
  ASSERT_NE(design, nullptr);
  EXPECT_EQ(design->name(), "frmTest");
  EXPECT_FALSE(design->isLoaded());
  EXPECT_FALSE(registry.isLoaded("frmTest"));
  EXPECT_EQ(registry.createDesign("frmMissing"), nullptr);
}

// Show loads, shows, activates and focuses the first control of the tab order.
TEST_F(FormsTest, ShowActivatesAndFocuses) {
  TestForm& f = registry.get<TestForm>();
  f.show();
  EXPECT_EQ(f.trace, (Trace{"Form_Load", "Form_Activate"}));
  EXPECT_EQ(f.activeControl(), &f.cmdOK);
  EXPECT_EQ(registry.activeForm(), &f);
}

// Hiding the active window brings back the one active before it.
TEST_F(FormsTest, HideReturnsToPreviousWindow) {
  TestForm& f = shown();
  OtherForm& o = registry.get<OtherForm>();
  o.show();
  o.hide();
  EXPECT_EQ(registry.activeForm(), &f);
  EXPECT_EQ(f.trace, (Trace{"Form_Activate"}));
  EXPECT_TRUE(registry.isLoaded<OtherForm>());
}

// The observer hears of loads, shows, property changes and unloads.
TEST_F(FormsTest, ObserverMirrorsChanges) {
  RecordingObserver seen;
  registry.addObserver(&seen);
  TestForm& f = registry.get<TestForm>();
  f.show();
  f.lblA.setCaption("Hello");
  f.lblA.setCaption("Hello");
  f.setCaption("New");
  f.unload();
  EXPECT_EQ(seen.events, (Trace{"loaded frmTest", "shown frmTest", "focus cmdOK", "lblA.Caption", "frmTest.Caption",
                                "hidden frmTest", "unloaded frmTest"}));
}

}  // namespace
}  // namespace kelvaro::test

namespace kelvaro::test {
namespace {

class ResizeForm : public Form {
 public:
  ResizeForm() : Form("frmResize") { move(0, 0, 6000, 4000); }
  std::vector<int> widths;

 protected:
  void Form_Resize() override { widths.push_back(scaleWidth()); }
};

// Resize runs when the window is first shown and whenever its size or state changes after.
TEST_F(FormsTest, ResizeOnShowAndSizeChange) {
  ResizeForm& f = registry.get<ResizeForm>();
  f.move(0, 0, 7000, 4000);  // not shown yet: no event
  f.show();
  f.move(100, 100, 7000, 4000);  // moved only
  f.userResize(9000, 5000);
  f.setWindowState(2);
  EXPECT_EQ(f.widths, (std::vector<int>{6880, 8880, 8880}));
}

}  // namespace
}  // namespace kelvaro::test

namespace kelvaro::test {
namespace {

class RefusingForm : public Form {
 public:
  RefusingForm() : Form("frmRefusing") {}

 protected:
  void Form_Load() override { unload(); }
};

// A form whose Load unloads it raises "Object was unloaded" at the reference.
TEST_F(FormsTest, LoadThatUnloadsRaises) {
  try {
    registry.get<RefusingForm>();
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 364);
  }
  EXPECT_FALSE(registry.isLoaded<RefusingForm>());
  EXPECT_TRUE(registry.loadedForms().empty());
}

}  // namespace
}  // namespace kelvaro::test
