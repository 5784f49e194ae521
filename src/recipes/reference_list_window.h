// ReferenceListWindow: the reference windows of the recipe book (the
// substitutions and equivalents, the cooking glossary): a sorted list of
// rows on the left, the chosen row's texts in boxes, and New Item, Cancel,
// Add/Update, Delete and OK. Command2's caption shows the edit mode ("Add" or
// "Update"). Each window supplies its table's rows and boxes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/data/write_runner.h"
#include "platform/forms/forms.h"
#include "platform/value/variant.h"
#include "recipes/edit_mode.h"

namespace kelvaro {

class App;
class Database;

class ReferenceListWindow : public Form {
 public:
  App& app() const { return *Form::app(); }

  ListBox List1{this, "List1"};
  CommandButton Command5{this, "Command5"};  // New Item
  CommandButton Command6{this, "Command6"};  // Cancel
  CommandButton Command2{this, "Command2"};  // Add / Update
  CommandButton Command3{this, "Command3"};  // Delete
  CommandButton Command4{this, "Command4"};  // OK

  void List1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command5_Click();
  void Command6_Click();

  // The list refilled with every row (nothing selected); the boxes emptied.
  void refillList(Database& db);
  // The boxes show the selected entry's row (empty when there is none).
  void showSelected(Database& db);

 protected:
  struct Behaviour {
    const char* blankMessage;  // the empty-name message under "Blank Ingredient Box"
    // Delete answered Yes: the first entry selected and shown afterwards, or
    // (the substitutions) the first entry shown before the refill and
    // nothing selected after it.
    bool selectFirstAfterDelete;
    EditMode modeAfterAdd;  // the mode after an add (nothing is selected then)
  };
  ReferenceListWindow(std::string name, const Behaviour& behaviour);

  // A control's place in pixels at 96 dots per inch; the rows are applied
  // in the tab order.
  struct PixelPlace {
    Control* control;
    int left, top, width, height;
    const char* caption;  // null: none
    bool bold;
  };
  static void ApplyPixelDesign(std::span<const PixelPlace> places);
  // The client area in pixels, and the two lines framing the button row.
  void setPixelSize(int width, int height, bool menuBar);
  static void PlaceRowLine(Line& line, int left, int right, int top);

  virtual std::vector<ListControl::Item> readEntries(Database& db) = 0;
  // The boxes (already empty) show the row, which the window keeps as read
  // for its Update and Delete (none when it is gone).
  virtual void showRow(Database& db, std::int64_t id) = 0;
  virtual void forgetShownRow() = 0;  // none kept
  virtual void clearBoxes() = 0;
  virtual TextBox& nameBox() = 0;
  virtual void addRow(Database& db) = 0;
  // The row kept as shown written with the boxes' texts that differ from
  // it, or deleted, only while it stands as read; ChangedElsewhere, nothing
  // stored, when none is kept or it changed or went meanwhile.
  virtual WriteOutcome updateRow(Database& db) = 0;
  virtual WriteOutcome deleteRow(Database& db) = 0;
  // Told the position of the entry just shown.
  virtual void shown(int /*position*/) {}

  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 private:
  // Selects the entry at the position when there is one (which shows it).
  void select(int position);
  void fillEntries(Database& db);  // the list alone
  void showStored();                // after a stored write: the list read again, the boxes emptied
  void setMode(EditMode mode);  // the mode, and Command2 drawn from it
  // Update while the list holds rows, Add when it is empty.
  EditMode listMode() const { return List1.listCount() > 0 ? EditMode::Update : EditMode::Add; }
  // Told that the entry shown changed elsewhere; the list shown as it
  // stands, the entry chosen again while it is there.
  void showChangedElsewhere(std::int64_t id);
  Behaviour behaviour_;
  EditMode mode_ = EditMode::Update;
};

}  // namespace kelvaro
