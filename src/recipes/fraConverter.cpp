// fraConverter: the kitchen converter window.
#include "recipes/fraConverter.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/design_table.h"
#include "platform/app/app.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "recipes/fraEditIngredient.h"
#include "core/fractions.h"
#include "core/kitchen_conversions.h"
#include "core/quantity.h"

namespace kelvaro {
namespace {

// Converts a kitchen amount between two units of one category and can hand the result to an open
// ingredient editor. Choosing a category fills both unit lists; "=", or a click on an output unit
// once a from-unit is known, runs Command1_Click, which turns result_ into the two-decimal shown_,
// and drawResult copies the fields to the labels. The fraction options reformat shown_ afterwards,
// so a paste carries the text the user sees. The editor is looked up by this caption at each use
// and may be absent, so each lookup is tested for null.
constexpr const char* kEditorCaption = "Edit Ingredients";

// "##.00": two decimals, no 0 before the point (.50); nothing for nothing.
std::string TwoDecimals(const std::string& number) {
  const auto value = ParseNumber(number);
  if (!value) return "";
  return Format(Variant(*value), "##.00");
}

// Decimals, Eighths and Sixteenths share one signature so that formatOnce can take any of them;
// the App is there for Sixteenths, which needs it for SmartFractionsOn.
std::string Decimals(App&, const std::string& shown) { return shown; }
std::string Eighths(App&, const std::string& shown) { return FormatFraction(shown); }
std::string Sixteenths(App& app, const std::string& shown) {
  return FormatFractionSixteenths(shown, SmartFractionsOn(app));
}

// The position, within the category's table, of the list item whose text
// is the chosen unit's; -1 with nothing chosen.
int SelectedPosition(const ListBox& list, MeasureCategory category) {
  if (list.listIndex() < 0) return -1;
  const std::string chosen = list.text();
  // The category's table bounds the search, and the index found is what ConvertMeasure takes as
  // the unit. This holds because fillCategory adds each unit at its table index.
  const int size = static_cast<int>(MeasureUnits(category).size());
  for (int k = 0; k < size; ++k)
    if (list.list(k) == chosen) return k;
  return -1;
}

}  // namespace

fraConverter::fraConverter() : Form("fraConverter") {
  setCaption("Kitchen Converter");
  move(0, 0, 5280 + 120, 5760 + 510);
  const DesignRow design[] = {
      {&fraConvert, nullptr, 0, 120, 120, 5040, 615, "Category", 8.25, true},
      {&OptWeight, &fraConvert, 0, 120, 260, 1455, 255, "Weight", 8.25, false},
      {&OptVolume, &fraConvert, 0, 1800, 260, 1455, 255, "Volume", 8.25, false},
      {&optTemp, &fraConvert, 0, 3480, 260, 1455, 255, "Temperature", 8.25, false},
      {&fraUnits, nullptr, 0, 120, 840, 5040, 2655, "Measures", 8.25, true},
      {&Label2, &fraUnits, 0, 120, 240, 2310, 255, "Input", 8.25, false},
      {&Label3, &fraUnits, 0, 2640, 240, 2280, 255, "Output", 8.25, false},
      {&lstInput, &fraUnits, 0, 120, 480, 2310, 2055, nullptr, 8.25, false},
      {&lstOutput, &fraUnits, 0, 2640, 480, 2280, 2055, nullptr, 8.25, false},
      {&fraResults, nullptr, 0, 120, 3600, 5040, 1455, "Convert", 8.25, true},
      {&txtInput, &fraResults, 0, 120, 300, 1935, 315, nullptr, 8.25, false},
      {&Command1, &fraResults, 0, 2160, 240, 495, 435, "=", 12, true},
      {&Label1, &fraResults, 0, 2760, 300, 2160, 315, "", 9.75, true},
      {&lblQuestion, &fraResults, 0, 120, 660, 1935, 255, "", 8.25, false},
      {&lblAnswer, &fraResults, 0, 2760, 660, 2160, 255, "", 8.25, true},
      {&lblOutput, &fraResults, 0, 2160, 700, 495, 255, "", 8.25, false},
      {&Option1, &fraResults, 0, 120, 1080, 1620, 255, "Decimals (X.00)", 8.25, false},
      {&Option2, &fraResults, 0, 1800, 1080, 1500, 255, "Fractions (X/8)", 8.25, false},
      {&Option3, &fraResults, 0, 3360, 1080, 1620, 255, "Fractions (X/16)", 8.25, false},
      {&Command2, nullptr, 0, 120, 5160, 1215, 495, "Clear", 8.25, false},
      {&cmdPaste, nullptr, 0, 2040, 5160, 1335, 495, "Paste Conversion", 8.25, false},
      {&Command3, nullptr, 0, 3945, 5160, 1215, 495, "OK", 8.25, false},
  };
  ApplyDesign(design);
  Line1.setContainer(&fraUnits);
  Line1.setPoints(2535, 480, 2535, 2535);
  lblOutput.setVisible(false);
  Label1.setBorderStyle(1);
  Label1.setBackColor(colors::kWhite);
  for (CommandButton* b : {&Command2, &cmdPaste, &Command3}) b->setStyle(1);
  // Stays disabled until fillCategory finds an open ingredient editor; from then on, as the
  // default button, it also answers the Enter key.
  cmdPaste.setEnabled(false);
  cmdPaste.setDefault(true);
  Command3.setCancel(true);

  const std::pair<OptionButton*, int> categories[] = {{&optTemp, static_cast<int>(MeasureCategory::Temperature)},
                                                      {&OptWeight, static_cast<int>(MeasureCategory::Weight)},
                                                      {&OptVolume, static_cast<int>(MeasureCategory::Volume)}};
  // The category number is copied into the handler, because the handler outlives this loop and its
  // local array.
  for (const auto& [option, category] : categories) option->onClick = [this, c = category] { fillCategory(c); };
  lstOutput.onClick = [this] {
    // An output click converts at once only with an amount in the box and fromUnit_ set, by an
    // earlier "=" or by takeLine. Without this test, browsing the list with an empty box would
    // bring up the message of Command1_Click.
    if (!txtInput.text().empty() && !fromUnit_.empty()) Command1_Click();
  };
  Option1.onClick = [this] { formatOnce(Option1, Decimals); };
  Option2.onClick = [this] { formatOnce(Option2, Eighths); };
  Option3.onClick = [this] { formatOnce(Option3, Sixteenths); };
  Command1.onClick = [this] { Command1_Click(); };
  cmdPaste.onClick = [this] { cmdPaste_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { unload(); };
}

void fraConverter::Form_Load() { CentreOnScreen(*this); }

void fraConverter::drawResult() {
  lblOutput.setCaption(result_);
  Label1.setCaption(shown_);
  lblQuestion.setCaption(fromUnit_);
  lblAnswer.setCaption(toUnit_);
}

void fraConverter::takeLine(const std::string& amount, const std::string& unit) {
  txtInput.setText(amount);
  fromUnit_ = unit;
  drawResult();
}

// Both lists get the category's units at their fixed places, nothing
// chosen; the amount and the from-unit stay. An ingredient editor that is
// updating a line hands over its amount and unit word.
void fraConverter::fillCategory(int category) {
  toUnit_.clear();
  // result_ has to go along with the visible text: Command1_Click keeps the old result_ when a
  // conversion fails, and a figure from the previous category would then reappear under the new
  // units.
  result_.clear();
  shown_.clear();
  drawResult();
  lstInput.clear();
  lstOutput.clear();
  const auto units = MeasureUnits(static_cast<MeasureCategory>(category));
  for (ListBox* list : {&lstInput, &lstOutput})
    for (std::size_t i = 0; i < units.size(); ++i) list->addItem(units[i], static_cast<int>(i));
  auto* editor = dynamic_cast<fraEditIngredient*>(app().forms().findByCaption(kEditorCaption));
  if (!editor) return;
  cmdPaste.setEnabled(true);
  if (editor->mode() != EditMode::Update) return;
  takeLine(editor->txtInput.text(), editor->Combo1.text());
}

// "=": the amount normalised, the cell of the two chosen units, the result
// shown once with two decimals. A cell that cannot work the amount out (no
// number, an overflow) leaves the previous result.
void fraConverter::Command1_Click() {
  if (txtInput.text().empty()) {
    app().dialogs().msgBox("You have not yet inputed a valid amount to convert");
    return;
  }
  // The normalised amount goes back into the box, so the user sees the number that is converted
  // below.
  txtInput.setText(ParseQuantity(txtInput.text()));
  const std::pair<const OptionButton*, MeasureCategory> options[] = {{&optTemp, MeasureCategory::Temperature},
                                                                     {&OptWeight, MeasureCategory::Weight},
                                                                     {&OptVolume, MeasureCategory::Volume}};
  for (const auto& [option, category] : options) {
    if (!option->value()) continue;
    const auto result = ConvertMeasure(category, SelectedPosition(lstInput, category),
                                       SelectedPosition(lstOutput, category), txtInput.text());
    if (result) result_ = *result;
  }
  // shown_ is rebuilt from result_ on each run, so a fraction left by an option click gives way to
  // decimals: a result of 2.5 reads 2.50 again.
  shown_ = TwoDecimals(result_);
  fromUnit_ = lstInput.text();
  toUnit_ = lstOutput.text();
  drawResult();
  txtInput.setFocus();
}

void fraConverter::formatOnce(OptionButton& option, std::string (*format)(App&, const std::string&)) {
  // The new run puts shown_ back to two decimals before it is formatted; otherwise a second option
  // click would hand the formatter a fraction. The formatter works from that text, not from
  // result_, so 0.3333 reaches it as .33.
  Command1_Click();
  shown_ = format(app(), shown_);
  drawResult();
  option.setValue(false);
}

// The shown result and the to-unit go into the line the editor is updating,
// which it then stores with its own checks and unit words.
void fraConverter::cmdPaste_Click() {
  App& a = app();
  auto* editor = dynamic_cast<fraEditIngredient*>(a.forms().findByCaption(kEditorCaption));
  // The editor may have closed or left Update since the button was enabled, so both are tested
  // again here. In that case the converter stays open and nothing is written.
  if (!editor || editor->mode() != EditMode::Update) return;
  if (a.dialogs().msgBox("Are You Sure you want to Convert Ingredient ?", MsgButtons::YesNo,
                         "Conversion Confirmation") == MsgAnswer::Yes) {
    editor->Combo3.setListIndex(0);
    editor->txtInput.setText(shown_);
    editor->Combo1.setText(toUnit_);
    // Pressed last, since the editor stores the line from the fields as they stand at that moment.
    editor->cmdAdd.press();
  }
  // Reached after No as well as Yes: either answer closes the converter, and Form_Unload then has
  // the editor load its lines again.
  unload();
}

void fraConverter::Command2_Click() {
  // With the box and fromUnit_ empty, a click on the output list converts nothing until both are
  // filled again. The unit lists and the chosen category are left alone.
  txtInput.setText("");
  shown_.clear();
  fromUnit_.clear();
  toUnit_.clear();
  drawResult();
  txtInput.setFocus();
}

// The counterpart of disableUnder in OpenConverter: the opener takes input again as the converter
// closes.
void fraConverter::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

// An open ingredient editor shows its lines as they now are.
void fraConverter::Form_Unload(int& /*cancel*/) {
  App& a = app();
  if (auto* editor = dynamic_cast<fraEditIngredient*>(a.forms().findByCaption(kEditorCaption)))
    editor->LoadIngredientEditor();
  a.guard("Form_Unload", [&] { ReloadSettings(a); });
}

fraConverter* OpenConverter(App& app, Form& opener) {
  auto* converter = dynamic_cast<fraConverter*>(app.forms().get("fraConverter"));
  if (!converter) return nullptr;
  converter->show();
  opener.disableUnder(*converter);
  // Where OptWeight cannot take the focus, its value is set directly, so the window still opens
  // with Weight chosen.
  if (!converter->OptWeight.setFocus()) converter->OptWeight.setValue(true);
  return converter;
}

}  // namespace kelvaro
