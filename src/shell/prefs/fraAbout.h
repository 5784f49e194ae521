// fraAbout: the About box with the program's title and version.
#pragma once

#include <string>

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

// "Version " + major.minor.revision of this build.
std::string VersionText();

class fraAbout : public Form {
 public:
  fraAbout();
  App& app() const { return *Form::app(); }

  Image Image1{this, "Image1"};
  Label lblVersion{this, "lblVersion"};
  Label Label3{this, "Label3"};
  Label lblDisclaimer{this, "lblDisclaimer"};
  CommandButton cmdOK{this, "cmdOK"};

  void cmdOK_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

}  // namespace kelvaro
