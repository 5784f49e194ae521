// KeyboardForm: the keys, layout and commands both keyboards share.
#include "core/input/keyboard_form.h"

#include "core/centre_on_screen.h"
#include "core/input/pad_caller.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

constexpr int kMargin = 120;
constexpr int kKey = 735;
constexpr int kGap = 45;
constexpr int kEntryHeight = 735;
constexpr Color kGreen = Color::fromRgb(0, 255, 0);
constexpr Color kLightGreen = Color::fromRgb(128, 255, 128);

struct Key {
  const char* name;
  const char* caption;
};

// The letter block, row by row ("<---" ends the first row, SPACE is the last).
const std::vector<std::vector<Key>> kLetterRows = {
    {{"cmdQ", "Q"}, {"cmdW", "W"}, {"cmdE", "E"}, {"cmdR", "R"}, {"cmdT", "T"}, {"cmdY", "Y"},
     {"cmdU", "U"}, {"cmdI", "I"}, {"cmdO", "O"}, {"cmdP", "P"}},
    {{"cmdA", "A"}, {"cmdS", "S"}, {"cmdD", "D"}, {"cmdF", "F"}, {"cmdG", "G"}, {"cmdH", "H"},
     {"cmdJ", "J"}, {"cmdK", "K"}, {"cmdL", "L"}, {"cmdComma", ","}},
    {{"cmdZ", "Z"}, {"cmdX", "X"}, {"cmdC", "C"}, {"cmdV", "V"}, {"cmdB", "B"}, {"cmdN", "N"},
     {"cmdM", "M"}, {"cmdLeftParen", "("}, {"cmdRightParen", ")"}, {"cmdBackslash", "\\"}},
};
// The block of digits and signs to the right of the letters.
const std::vector<std::vector<Key>> kDigitRows = {
    {{"cmd7", "7"}, {"cmd8", "8"}, {"cmd9", "9"}, {"cmdSlash", "/"}},
    {{"cmd4", "4"}, {"cmd5", "5"}, {"cmd6", "6"}, {"cmdStar", "*"}},
    {{"cmd1", "1"}, {"cmd2", "2"}, {"cmd3", "3"}, {"cmdMinus", "-"}},
    {{"cmd0", "0"}, {"cmdPoint", "."}, {"cmdEquals", "="}, {"cmdPlus", "+"}},
};

int cell(int n) { return n * (kKey + kGap); }

}  // namespace

KeyboardForm::KeyboardForm(std::string name) : Form(std::move(name)) {
  setCaption(std::string(kDesignCaption));
  const int top = kMargin + kEntryHeight + kGap;
  const int digitsLeft = kMargin + cell(11) + kKey / 2;
  const int width = digitsLeft + cell(4) + kMargin;
  move(0, 0, width + 240, top + cell(5) + kMargin + 400);

  txtView.move(kMargin, kMargin, width - 2 * kMargin, kEntryHeight);
  txtView.setBackColor(colors::kBlack);
  txtView.setForeColor(kGreen);
  txtView.setFont(Font{"MS Sans Serif", 24, true});

  auto addKeys = [this](const std::vector<std::vector<Key>>& rows, int left, int rowTop) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
      for (std::size_t column = 0; column < rows[row].size(); ++column) {
        const Key& key = rows[row][column];
        auto button = std::make_unique<CommandButton>(this, key.name);
        button->setCaption(key.caption);
        button->move(left + cell(static_cast<int>(column)), rowTop + cell(static_cast<int>(row)), kKey, kKey);
        std::string text = key.caption;
        button->onClick = [this, text] { appendKey_Click(text); };
        appendKeys.push_back(std::move(button));
      }
    }
  };
  addKeys(kLetterRows, kMargin, top);
  addKeys(kDigitRows, digitsLeft, top);

  cmdClear.setCaption("<---");
  cmdClear.move(kMargin + cell(10), top, kKey, kKey);
  cmdClear.onClick = [this] { cmdClear_Click(); };
  cmdSpace.setCaption("SPACE");
  cmdSpace.move(kMargin + cell(2), top + cell(3), cell(6) - kGap, kKey);
  cmdSpace.onClick = [this] { cmdSpace_Click(); };

  const int bottom = top + cell(4);
  cmdOut.setCaption("Cancel");
  cmdOut.move(kMargin, bottom, cell(2) - kGap, kKey);
  cmdOut.onClick = [this] { cmdOut_Click(); };
  lblView.move(kMargin + cell(2), bottom + kKey / 4, 420, kKey / 2);
  lblView.setBackColor(colors::kBlack);
  lblView.setForeColor(kLightGreen);
  lblView.setFont(Font{"Courier New", 9.75});
  lblView.setVisible(false);  // until a caller's text is put there
  cmdCancel.setCaption("Clear");  // the words its picture shows
  cmdCancel.move(kMargin + cell(5), bottom, cell(3) - kGap, kKey);
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
  cmdExit.setCaption("OK");
  cmdExit.move(digitsLeft, bottom, cell(4) - kGap, kKey);
  cmdExit.onClick = [this] { cmdExit_Click(); };
}

void KeyboardForm::Form_Load() { CentreOnScreen(*this); }

void KeyboardForm::showReference(std::string_view text) {
  const std::string shown = referenceText(text);
  lblView.setCaption(shown);
  lblView.setVisible(!shown.empty());
}

// Every character key appends at the end, wherever the caret stands; a
// text at the box's MaxLength takes no more.
void KeyboardForm::appendKey_Click(const std::string& text) {
  const std::string longer = txtView.text() + text;
  if (txtView.maxLength() > 0 && Len(longer) > txtView.maxLength()) return;
  txtView.setText(longer);
}

void KeyboardForm::cmdSpace_Click() { appendKey_Click(" "); }

void KeyboardForm::cmdClear_Click() {
  const std::string& typed = txtView.text();
  if (typed.empty()) return;
  txtView.setText(Left(typed, Len(typed) - 1));
}

void KeyboardForm::cmdCancel_Click() { txtView.setText(""); }

void KeyboardForm::cmdExit_Click() { ReturnPadText(*this, txtView.text()); }

void KeyboardForm::cmdOut_Click() { unload(); }

}  // namespace kelvaro
