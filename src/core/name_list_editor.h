// NameListEditor: the small window that keeps a list of names (menus,
// storage locations, employee categories): a name box with Add/Update,
// Delete, Clear, the sorted list and OK. cmdCategoryAdd's caption shows the
// mode (Add or Update); the hidden Text1 shows the chosen row's id. Each
// window supplies its rows (NameList: a typed row per list, as read) and
// what its closing refreshes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"
#include "platform/forms/forms.h"
#include "platform/value/variant.h"

namespace kelvaro {

class App;
class Database;

class NameListEditor : public Form {
 public:
  App& app() const { return *Form::app(); }

  Label Label1{this, "Label1"};
  TextBox txtNewcategory{this, "txtNewcategory"};
  CommandButton cmdCategoryAdd{this, "cmdCategoryAdd"};
  Shape Shape1{this, "Shape1"};
  CommandButton cmdCategoryDelete{this, "cmdCategoryDelete"};
  TextBox Text1{this, "Text1"};
  CommandButton Command2{this, "Command2"};
  ListBox lstCategoryList;  // named by the design
  CommandButton cmdExit{this, "cmdExit"};

  void lstCategoryList_GotFocus();
  void lstCategoryList_Click();
  void cmdCategoryAdd_Click();
  void cmdCategoryDelete_Click();
  void Command2_Click();

 protected:
  struct Design {
    const char* name;
    const char* caption;
    const char* heading;
    int clientWidth, clientHeight;
    // left, top, width, height of: Label1, txtNewcategory, cmdCategoryAdd,
    // Shape1, cmdCategoryDelete, Text1, Command2, lstCategoryList, cmdExit.
    int places[9][4];
    const char* deleteQuestion;
    const char* deleteTitle;
    const char* listName = "lstCategoryList";
  };
  explicit NameListEditor(const Design& design);
  // The size and places the recipe book's list editors share.
  static Design RecipeBookDesign(const char* name, const char* caption, const char* heading,
                                 const char* deleteQuestion, const char* deleteTitle, const char* listName);

  // Reads the table's rows whole, then shows them (showRows): a failed
  // reading leaves the list as it was.
  virtual void fillList(Database& db) = 0;
  // The list after an add or a rename.
  virtual void refreshAfterStore(Database& db) = 0;
  // The name that Add and Update store, from the text typed.
  virtual std::string storedName(const std::string& typed) const = 0;
  virtual void addRow(Database& db, const std::string& name) = 0;
  // The row listed under `key` held as the chosen one, as the list read it
  // (none: none chosen); its key and name as listed, none when no row is.
  virtual std::optional<NamedEntry> choose(std::optional<std::int64_t> key) = 0;
  // The chosen row renamed or deleted only while it stands as listed;
  // ChangedElsewhere, nothing stored, when it changed or went.
  virtual WriteOutcome renameChosen(Database& db, const std::string& name) = 0;
  virtual WriteOutcome deleteChosen(Database& db) = 0;

  // The list's entries emptied, and one added at its sorted place: the name
  // as its text, the key as its item data.
  void clearEntries();
  void addEntry(std::int64_t key, const std::string& name);
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // No row chosen, "Add", the focus in the name box (emptied when asked).
  void reset(bool emptyName);
  void setRenaming(bool renaming);  // the mode, and cmdCategoryAdd drawn from it
  // The row of that key chosen (none: none), and Text1 drawn from it.
  void setChosen(std::optional<std::int64_t> key);
  // Told that the chosen row changed elsewhere; the list shown as it stands,
  // the row chosen again while it is there.
  void showChangedElsewhere();
  // The list read again (fillList); one whose reading failed is read again
  // by the next press.
  void refreshList(const char* source);
  void showStored();
  // Before any press: the add sent before whose answer was lost asked by
  // its key (lostAddStored_ true when found stored, the list then read
  // again), and a list whose reading failed read again. False while the
  // server can't tell (its box shown): the press stops.
  bool settleFirst(const char* source);
  WriteKey lostAdd_;
  bool lostAddStored_ = false;
  bool listUnread_ = false;  // the last reading of the list failed
  bool renaming_ = false;  // Update: the chosen row is renamed; Add: a row is added
  std::optional<NamedEntry> chosen_;  // the chosen row's key and name as listed
  const char* deleteQuestion_;
  const char* deleteTitle_;
};

// A list editor over rows of `Row` (a key `id`, a text `name`, and whatever
// else its writes rest on), each held as the list read it: the chosen one
// kept as read while the list is read again, for its press to rest on.
template <class Row>
class NameList : public NameListEditor {
 protected:
  using NameListEditor::NameListEditor;
  using Listed = RowAsRead<Row>;
  virtual WriteOutcome renameRow(Database& db, const Listed& listed, const std::string& name) = 0;
  virtual WriteOutcome deleteRow(Database& db, const Listed& listed) = 0;

  // The list replaced by the rows of a whole reading.
  void showRows(std::vector<Listed> rows) {
    clearEntries();
    listed_.clear();
    for (Listed& row : rows) {
      const std::int64_t key = row.asRead().id;
      addEntry(key, row.asRead().name);
      listed_.insert_or_assign(key, std::move(row));
    }
  }

 private:
  std::optional<NamedEntry> choose(std::optional<std::int64_t> key) override {
    const auto row = key ? listed_.find(*key) : listed_.end();
    if (row == listed_.end()) {
      chosenRow_.reset();
      return std::nullopt;
    }
    chosenRow_ = row->second;
    return NamedEntry{chosenRow_->asRead().id, chosenRow_->asRead().name};
  }
  WriteOutcome renameChosen(Database& db, const std::string& name) override {
    return renameRow(db, *chosenRow_, name);
  }
  WriteOutcome deleteChosen(Database& db) override { return deleteRow(db, *chosenRow_); }

  std::map<std::int64_t, Listed> listed_;  // the rows as listed, by key
  std::optional<Listed> chosenRow_;
};

}  // namespace kelvaro
