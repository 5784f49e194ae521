// Small test windows, an observer that records what it hears, and a fixture
// with a registry holding them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace kelvaro::test {

// Everything the windows did, in order, as short texts.
using Trace = std::vector<std::string>;

// A window with one of most kinds, its handlers writing to the trace.
class TestForm : public Form {
 public:
  // The control members are built before this body runs, so it can set them up at once. Each
  // handler captures the form itself, so it works only while this instance lives.
  TestForm() : Form("frmTest") {
    setCaption("Test Window");
    fraBox.setCaption("Box");
    // The frame becomes the container of these three, which puts optA and optB in one option
    // group, apart from optC.
    chkA.setContainer(&fraBox);
    optA.setContainer(&fraBox);
    optB.setContainer(&fraBox);
    cmdOK.setDefault(true);
    cmdCancel.setCancel(true);
    cmdCancel.setCaption("&Cancel");
    cmdOK.onClick = [this] { trace.push_back("cmdOK_Click"); };
    cmdCancel.onClick = [this] { trace.push_back("cmdCancel_Click"); };
    // The hidden button still gets a handler, so a click that reached it would show up in the
    // trace.
    cmdHidden.setVisible(false);
    cmdHidden.onClick = [this] { trace.push_back("cmdHidden_Click"); };
    chkA.onClick = [this] { trace.push_back("chkA_Click " + std::to_string(chkA.value())); };
    optA.onClick = [this] { trace.push_back("optA_Click"); };
    optB.onClick = [this] { trace.push_back("optB_Click"); };
    optC.onClick = [this] { trace.push_back("optC_Click"); };
    txtA.onChange = [this] { trace.push_back("txtA_Change " + txtA.text()); };
    txtA.onGotFocus = [this] { trace.push_back("txtA_GotFocus"); };
    txtA.onLostFocus = [this] { trace.push_back("txtA_LostFocus"); };
    // Key handlers receive the code by reference and could change it; these only record it, and
    // the shift argument is left out.
    txtA.onKeyDown = [this](int& k, int) { trace.push_back("txtA_KeyDown " + std::to_string(k)); };
    txtA.onKeyPress = [this](int& k) { trace.push_back("txtA_KeyPress " + std::to_string(k)); };
    txtA.onKeyUp = [this](int& k, int) { trace.push_back("txtA_KeyUp " + std::to_string(k)); };
    txtB.onGotFocus = [this] { trace.push_back("txtB_GotFocus"); };
    cboA.onClick = [this] { trace.push_back("cboA_Click"); };
    cboA.onChange = [this] { trace.push_back("cboA_Change " + cboA.text()); };
    // The index is read when the handler runs, so clearing the selection writes "lstA_Click -1".
    lstA.onClick = [this] { trace.push_back("lstA_Click " + std::to_string(lstA.listIndex())); };
  }

  // Declared ahead of the controls, so it is built before them and destroyed after them, and their
  // handlers never outlive it.
  Trace trace;
  CommandButton cmdOK{this, "cmdOK"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdHidden{this, "cmdHidden"};
  TextBox txtA{this, "txtA"};
  TextBox txtB{this, "txtB"};
  Frame fraBox{this, "fraBox"};
  CheckBox chkA{this, "chkA"};
  OptionButton optA{this, "optA"};
  OptionButton optB{this, "optB"};
  OptionButton optC{this, "optC"};  // on the form, a group of its own
  ComboBox cboA{this, "cboA"};
  ListBox lstA{this, "lstA"};
  Label lblA{this, "lblA"};
  Grid flxg{this, "flxg"};

 protected:
  void Form_Load() override { trace.push_back("Form_Load"); }
  void Form_Activate() override { trace.push_back("Form_Activate"); }
  // The line is written before the refusal is decided, so a refused close leaves its QueryUnload
  // entry too. A nonzero cancel keeps the window open.
  void Form_QueryUnload(int& cancel, int mode) override {
    trace.push_back("Form_QueryUnload " + std::to_string(mode));
    if (refuseClose) cancel = 1;
  }
  void Form_Unload(int&) override { trace.push_back("Form_Unload"); }

 public:
  bool refuseClose = false;
};

// A second window to test the registry with.
class OtherForm : public Form {
 public:
  OtherForm() : Form("frmOther") { setCaption("Other"); }
  Label lblState{this, "lblState"};
  // Counts the loads of this instance only; a new instance starts again at 0.
  int loads = 0;

 protected:
  void Form_Load() override {
    ++loads;
    lblState.setCaption("loaded");
  }
};

// Records the observer notifications as short texts.
class RecordingObserver : public FormObserver {
 public:
  Trace events;
  void formLoaded(Form& f) override { events.push_back("loaded " + f.name()); }
  void formUnloaded(Form& f) override { events.push_back("unloaded " + f.name()); }
  void formShown(Form& f) override { events.push_back("shown " + f.name()); }
  void formHidden(Form& f) override { events.push_back("hidden " + f.name()); }
  // The property name follows a dot: p = "Caption" on frmOther gives "frmOther.Caption". The view
  // is copied into a string because the event must outlast the call.
  void formChanged(Form& f, std::string_view p) override { events.push_back(f.name() + "." + std::string(p)); }
  void controlChanged(Control& c, std::string_view p) override { events.push_back(c.name() + "." + std::string(p)); }
  void itemsChanged(Control& c) override { events.push_back("items " + c.name()); }
  void controlCreated(Control& c) override { events.push_back("created " + c.name() + "(" + std::to_string(c.index()) + ")"); }
  void controlRemoved(Control& c) override { events.push_back("removed " + c.name() + "(" + std::to_string(c.index()) + ")"); }
  // A null target means that no control has the focus, and is recorded as "focus none".
  void focusMoved(Form&, Control* to) override { events.push_back("focus " + (to ? to->name() : std::string("none"))); }
};

// GoogleTest builds a new fixture for each test, so windows and traces do not carry over between
// tests.
class FormsTest : public ::testing::Test {
 protected:
  FormsTest() {
    registry.add<TestForm>("frmTest");
    registry.add<OtherForm>("frmOther");
  }
  // The test window, loaded and shown, its trace emptied.
  TestForm& shown() {
    // After an unload, get makes a fresh instance, so references taken earlier must no longer be
    // used.
    TestForm& f = registry.get<TestForm>();
    f.show();
    // Drops what loading and showing wrote, such as Form_Load, so tests can compare the whole
    // trace with their own actions. Control contents are kept if a test calls this twice.
    f.trace.clear();
    return f;
  }
  FormRegistry registry;
};

}  // namespace kelvaro::test
