// fraCurrency: chooses or types the currency symbol and stores it in the
// settings row.
#pragma once

#include <optional>

#include "core/database/settings_row.h"
#include "platform/data/write_runner.h"
#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraCurrency : public Form {
 public:
  fraCurrency();
  App& app() const { return *Form::app(); }

  Label Label2{this, "Label2"};
  ComboBox Combo1{this, "Combo1"};
  Label Label1{this, "Label1"};
  TextBox Text1{this, "Text1"};
  CommandButton Command1{this, "Command1"};
  CommandButton Command2{this, "Command2"};

  void Command1_Click();
  void Command2_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // The symbol as it stands, read and shown.
  void showStored();

  std::optional<LoadedCurrency> loaded_;  // what the save rests on
  WriteKey unsettled_;                    // a save whose commit answer was lost
};

}  // namespace kelvaro
