// A scripted App with the input dialogs registered, the pads switched on,
// and a small caller window with two text boxes whose GotFocus is recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input/input_forms.h"
#include "core/input/pad_caller.h"
#include "core/settings.h"
#include "fixtures/test_app.h"
#include "platform/app/app.h"

namespace kelvaro::testing {

class frmCaller : public Form {
 public:
  frmCaller() : Form("frmCaller") {
    txtA.onGotFocus = [this] { focused.push_back("txtA"); };
    txtB.onGotFocus = [this] { focused.push_back("txtB"); };
  }
  TextBox txtA{this, "txtA"};
  TextBox txtB{this, "txtB"};
  std::vector<std::string> focused;
};

class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    RegisterInputForms(forms());
    forms().add<frmCaller>("frmCaller");
    app().state<CoreSettings>().strNumberPad = "Yes";
  }
  App& app() { return t.app(); }
  FormRegistry& forms() { return app().forms(); }
  // The caller shown, with txtA holding the text and the focus.
  frmCaller& caller(const std::string& text = "") {
    frmCaller& f = forms().get<frmCaller>();
    f.show();
    f.txtA.setText(text);
    f.txtA.setFocus();
    f.focused.clear();
    return f;
  }
  TestApp t;
};

}  // namespace kelvaro::testing
