// fraConverter, "Kitchen Converter": converts an amount between two units of
// one category (weight, volume, temperature) with the fixed tables of
// kitchen_conversions, shows it with two decimals or, on request once, as a
// fraction, and can paste the result into the ingredient line that the
// ingredient editor is updating.
#pragma once

#include <string>

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraConverter : public Form {
 public:
  fraConverter();
  App& app() const { return *Form::app(); }

  Frame fraConvert{this, "fraConvert"};
  OptionButton OptWeight{this, "OptWeight"};
  OptionButton OptVolume{this, "OptVolume"};
  OptionButton optTemp{this, "optTemp"};
  Frame fraUnits{this, "fraUnits"};
  Label Label2{this, "Label2"};
  Label Label3{this, "Label3"};
  ListBox lstInput{this, "lstInput"};
  Line Line1{this, "Line1"};
  ListBox lstOutput{this, "lstOutput"};
  Frame fraResults{this, "fraResults"};
  TextBox txtInput{this, "txtInput"};
  CommandButton Command1{this, "Command1"};  // "="
  Label Label1{this, "Label1"};              // shows the result as formatted
  Label lblOutput{this, "lblOutput"};        // hidden: shows the unformatted result
  Label lblQuestion{this, "lblQuestion"};
  Label lblAnswer{this, "lblAnswer"};
  OptionButton Option1{this, "Option1"};
  OptionButton Option2{this, "Option2"};
  OptionButton Option3{this, "Option3"};
  CommandButton Command2{this, "Command2"};  // Clear
  CommandButton cmdPaste{this, "cmdPaste"};
  CommandButton Command3{this, "Command3"};  // OK

  void Command1_Click();
  void cmdPaste_Click();
  void Command2_Click();
  // An ingredient line handed over: its amount in the box, its unit shown
  // as the from-unit.
  void takeLine(const std::string& amount, const std::string& unit);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 private:
  void fillCategory(int category);
  // Runs the conversion, then shows its two-decimal result through the
  // formatter (none for decimals) and turns the option off again.
  void formatOnce(OptionButton& option, std::string (*format)(App&, const std::string&));
  void drawResult();  // the four result labels from the values below

  std::string result_;    // the last conversion, unformatted
  std::string shown_;     // the result as formatted for the user
  std::string fromUnit_;  // the unit converted from, or the handed-over line's
  std::string toUnit_;    // the unit converted to
};

// The one way to open the converter: shown without waiting, the opener
// disabled, the Weight category chosen by giving OptWeight the focus.
// Null while the converter cannot be loaded.
fraConverter* OpenConverter(App& app, Form& opener);

}  // namespace kelvaro
