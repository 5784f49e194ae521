// fraPasswd: sets, changes or removes the lower- or the upper-level access
// password; the opener names the level, which the caption shows.
#pragma once

#include "platform/data/write_runner.h"
#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraPasswd : public Form {
 public:
  fraPasswd();
  App& app() const { return *Form::app(); }

  Shape Shape2{this, "Shape2"};
  Shape Shape1{this, "Shape1"};
  Label Label5{this, "Label5"};
  Label Label1{this, "Label1"};
  TextBox Text1{this, "Text1"};
  Label Label2{this, "Label2"};
  TextBox Text2{this, "Text2"};
  CommandButton Command1{this, "Command1"};
  CommandButton Command2{this, "Command2"};
  Label Label3{this, "Label3"};
  Label Label4{this, "Label4"};

  enum class Level { Lower, Upper };
  // The level set and drawn: the caption, and the frame of the upper level.
  void showLevel(Level level);

  void Command1_Click();
  void Command2_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // Refuses the entries: the message, both boxes emptied, the focus in Text1.
  void refuse(const char* message);

  Level level_ = Level::Upper;  // until an opener sets a level
  // The key of a press whose commit answer was lost, and what that press
  // was to tell once stored.
  WriteKey unsettled_;
  const char* sentMessage_ = nullptr;
};

}  // namespace kelvaro
