// fraNumpad: the number pad's keys, its OK and its close.
#include "core/input/fraNumpad.h"

#include <utility>

#include "core/centre_on_screen.h"
#include "core/input/pad_caller.h"
#include "platform/app/app.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

constexpr int kMargin = 120;
constexpr int kKeyWidth = 1095;
constexpr int kKeyHeight = 855;
constexpr int kGap = 60;
constexpr int kDisplayHeight = 615;
constexpr Color kLightGreen = Color::fromRgb(128, 255, 128);

// The sixteen keys, row by row; every key but "<---" appends its caption.
struct PadKey {
  const char* name;
  const char* caption;
};
constexpr PadKey kKeys[4][4] = {
    {{"cmd7", "7"}, {"cmd8", "8"}, {"cmd9", "9"}, {"cmd10", "10"}},
    {{"cmd4", "4"}, {"cmd5", "5"}, {"cmd6", "6"}, {"cmd20", "20"}},
    {{"cmd1", "1"}, {"cmd2", "2"}, {"cmd3", "3"}, {"cmd50", "50"}},
    {{"cmd0", "0"}, {"cmdClear", "<---"}, {"cmdPoint", "."}, {"cmd100", "100"}},
};

int keyLeft(int column) { return kMargin + column * (kKeyWidth + kGap); }
int keyTop(int row) { return kMargin + kDisplayHeight + kGap + row * (kKeyHeight + kGap); }

}  // namespace

fraNumpad::fraNumpad() : Form("fraNumpad") {
  setCaption("NUMBER PAD");
  const int inner = 4 * kKeyWidth + 3 * kGap;
  move(0, 0, inner + 2 * kMargin + 240, keyTop(5) + kMargin + 400);
  lblView.move(kMargin, kMargin, inner, kDisplayHeight);
  lblView.setBackColor(colors::kBlack);
  lblView.setForeColor(kLightGreen);
  lblView.setFont(Font{"Courier New", 18, true});
  lblView.setAlignment(1);

  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const PadKey& key = kKeys[row][column];
      CommandButton* button = &cmdClear;
      if (std::string_view(key.name) != "cmdClear") {
        appendKeys.push_back(std::make_unique<CommandButton>(this, key.name));
        button = appendKeys.back().get();
        std::string text = key.caption;
        button->onClick = [this, text] { appendKey_Click(text); };
      }
      button->setCaption(key.caption);
      button->setFont(Font{"MS Sans Serif", 13.5, true});
      button->move(keyLeft(column), keyTop(row), kKeyWidth, kKeyHeight);
    }
  }
  cmdClear.onClick = [this] { cmdClear_Click(); };

  const int half = (inner - kGap) / 2;
  cmdCancel.move(kMargin, keyTop(4), half, kKeyHeight);
  cmdCancel.setCaption("Clear");  // the word its picture shows
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
  cmdExit.move(kMargin + half + kGap, keyTop(4), half, kKeyHeight);
  cmdExit.setCaption("OK");
  cmdExit.onClick = [this] { cmdExit_Click(); };
  setKeyPreview(true);  // the keyboard's digits, point and Backspace work the pad
}

void fraNumpad::Form_Load() { CentreOnScreen(*this); }

void fraNumpad::setEntry(std::string text) {
  entry_ = std::move(text);
  lblView.setCaption(entry_);
}

void fraNumpad::appendKey_Click(const std::string& text) { setEntry(entry_ + text); }

void fraNumpad::cmdClear_Click() {
  if (entry_.empty()) return;
  setEntry(Left(entry_, Len(entry_) - 1));
}

void fraNumpad::cmdCancel_Click() { setEntry(""); }

void fraNumpad::cmdExit_Click() { ReturnPadText(*this, entry_); }

void fraNumpad::Form_KeyPress(int& keyAscii) {
  if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.') {
    appendKey_Click(std::string(1, static_cast<char>(keyAscii)));
  } else if (keyAscii == keys::kBack) {
    cmdClear_Click();
  } else {
    return;
  }
  keyAscii = 0;
}

// However the pad closes, the window its opening held is enabled again; one
// that a modal window opened over keeps that window's veil.
void fraNumpad::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

}  // namespace kelvaro
