// fraFind: the plate search and the recipe book's find and replace.
#include "recipes/fraFind.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/design_table.h"
#include "core/dialog_close.h"
#include "inventory/item_list_grid.h"
#include "menu/fraPlate.h"
#include "menu/plate_line_records.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "recipes/recipe_replace.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

// Builds one window for both modes. Option4 and Option5 sit inside Frame1 while Option3, Option1
// and Option2 sit on the form itself, so how to match and what to search are two separate choices,
// each given its own starting value.
fraFind::fraFind() : Form("fraFind") {
  setCaption("Find And Replace");
  move(0, 0, 5415 + 120, 3555 + 510);
  const DesignRow design[] = {
      {&Frame1, nullptr, 0, 120, 60, 5175, 915, "", 8.25, false},
      {&Option4, &Frame1, 0, 120, 240, 1815, 255, nullptr, 8.25, false},
      {&Option5, &Frame1, 0, 2160, 240, 1815, 255, nullptr, 8.25, false},
      {&Label5, &Frame1, 0, 120, 540, 4935, 255, "Note : Partial match does not apply to recipe categories.", 8.25,
       false},
      {&Label1, nullptr, 0, 120, 1140, 615, 255, "Find ", 8.25, false},
      {&Text1, nullptr, 0, 780, 1095, 4515, 315, nullptr, 8.25, false},
      {&Option3, nullptr, 0, 120, 1560, 1755, 255, nullptr, 8.25, false},
      {&Option1, nullptr, 0, 1920, 1560, 1755, 255, nullptr, 8.25, false},
      {&Option2, nullptr, 0, 3720, 1560, 1575, 255, nullptr, 8.25, false},
      {&Label2, nullptr, 0, 120, 2010, 1095, 255, "Replace With", 8.25, false},
      {&Text2, nullptr, 0, 1260, 1965, 4035, 315, nullptr, 8.25, false},
      {&Command1, nullptr, 0, 4080, 2400, 1215, 375, "Replace", 8.25, false},
      {&Label4, nullptr, 0, 120, 2880, 615, 255, "NOTE:", 8.25, true},
      {&Label3, nullptr, 0, 780, 2880, 4515, 615,
       "If the 'Replace with' field is left blank, the Item being Searched for will be deleted without being "
       "replaced with something else. ",
       8.25, false},
  };
  ApplyDesign(design);
  const std::pair<OptionButton*, const char*> options[] = {{&Option4, "Exact Match"},
                                                           {&Option5, "Partial Match"},
                                                           {&Option3, "Recipe Categories"},
                                                           {&Option1, "Recipe Ingredients"},
                                                           {&Option2, "Recipe Units"}};
  for (const auto& [option, caption] : options) option->setCaption(caption);
  Option4.setValue(true);
  Option3.setValue(true);
  int tab = 0;
  // The tab order starts at the search text, goes through the targets from left to right, then to
  // the replacement and the button. Option4 and Option5 get no index here.
  for (Control* c : std::initializer_list<Control*>{&Text1, &Option3, &Option1, &Option2, &Text2, &Command1})
    c->setTabIndex(tab++);
  Command1.setDefault(true);
  Command1.onClick = [this] { Command1_Click(); };
}

void fraFind::Form_Load() { CentreOnScreen(*this); }

// Works one way: nothing in this class clears the flag, so a dialog switched to plate search stays
// in that mode. Call it before the button can be pressed, since Command1_Click and Form_Unload
// both branch on the flag.
void fraFind::setPlateSearch() {
  plateSearch_ = true;
  setCaption("Plate Search");
}

void fraFind::Command1_Click() {
  ReloadSettings(app());
  // Spaces alone stop a replacement, whose search text would trim to nothing. They pass in plate
  // mode, where the pattern becomes two asterisks with nothing between them.
  if (Text1.text().empty() || (!plateMode() && Trim(Text1.text()).empty())) {
    Text1.setFocus();
    return;
  }
  if (plateMode())
    PlateSearch();
  else
    FindAndReplace();
}

// The plates whose chosen field holds the text, listed in the editor with
// the first loaded; none: a message and the full list again.
void fraFind::PlateSearch() {
  const std::string typed = Text1.text();
  // The constructor selects Option3, so Plate is the field searched until another option is
  // chosen; Option2 falls through to Category.
  const std::string field = Option1.value() ? "Description" : Option3.value() ? "Plate" : "Category";
  std::string pattern(1, '*');
  // An asterisk on each side lets the text stand anywhere in the field: " Soup " gives "*soup*".
  pattern.append(LCase(Trim(typed))).push_back('*');
  std::vector<Entry> hits;
  // The read comes before the editor is touched, so when it fails the editor keeps its list and
  // this dialog stays open for another try.
  if (!app().guard("Command1_Click", [&] { hits = plates::Like(MainDatabase(app()), field, pattern); })) return;
  fraPlate& editor = app().forms().get<fraPlate>();
  editor.mnuRefresh.setChecked(true);
  editor.Text4.setText(typed);
  editor.lstPlate.clear();
  std::vector<ListControl::Item> items;
  for (auto& hit : hits) items.push_back({std::move(hit.text), hit.data});
  editor.lstPlate.addItems(std::move(items));
  if (editor.lstPlate.listCount() > 0) {
    editor.lstPlate.setListIndex(0);
    editor.LoadPlate();
    editor.Label10.setCaption("Listing All: " + std::to_string(editor.lstPlate.listCount()) + " " + Trim(typed));
  } else {
    app().dialogs().msgBox("' " + typed + "' not found !");
    editor.cmdViewAll.press();
  }
  unload();
}

// One replacement over the recipe book; the dialog stays for the next.
void fraFind::FindAndReplace() {
  // The search text is lowered as well as trimmed, the replacement only trimmed: " Olive Oil " is
  // looked for as "olive oil", while " Butter " goes in as "Butter".
  const std::string find = LCase(Trim(Text1.text()));
  const std::string typed = Text2.text();
  // An empty box becomes one space for exact and category replacements. A partial replacement is
  // given the trimmed text itself, so there an empty box stays an empty string.
  const std::string blank = typed.empty() ? " " : Trim(typed);
  const bool exact = Option4.value();
  // A replacement the server stored whose answer was lost goes on as done;
  // one that stored nothing keeps what was typed for the press again.
  if (!app().guardSave("Command1_Click", [&] {
    Database& db = MainDatabase(app());
    // Option3, the remaining choice, leads to the category call, which takes no match flag; this
    // is the exception the note in Label5 tells the user about.
    if (Option1.value() || Option2.value())
      ReplaceInRecipeLines(db, Option1.value() ? ReplaceTarget::Ingredients : ReplaceTarget::Units, find,
                           exact ? blank : Trim(typed), exact);
    else
      ReplaceRecipeCategory(db, find, blank);
  }))
    return;
  // Text2 and the options keep their values, so several texts can be replaced by the same one in
  // turn.
  Text1.setText("");
  Text1.setFocus();
}

void fraFind::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

// After replacements the recipe window lists the book again and an open
// item master list is reloaded.
void fraFind::Form_Unload(int& /*cancel*/) {
  // A plate search only reads, so its close has no change to announce.
  if (plateMode()) return;
  // Sent on each close in replace mode, even when nothing was replaced, and under this one table
  // name whichever target was chosen.
  app().changed("tblingredients");
}

}  // namespace kelvaro
