// The system services the desktop supplies: the real clipboard and the real
// screen size.
#pragma once

#include "platform/system/clipboard.h"
#include "platform/system/screen.h"
#include "ui/scale.h"

namespace kelvaro::ui {

class QtClipboard : public Clipboard {
 public:
  std::string text() const override;
  void setText(const std::string& text) override;
};

// The primary screen as the windows see it: in layout pixels, so that a
// window centred with Screen.Width is centred on the real screen.
class QtScreen : public Screen {
 public:
  explicit QtScreen(Scale scale) : scale_(scale) {}
  int widthPixels() const override;
  int heightPixels() const override;
  // In real pixels: a desktop scaled by 1.25 on 1280 x 1024 is 1280 x 1024
  // here and 1024 x 819 logical pixels to Qt.
  int deviceWidthPixels() const override;
  int deviceHeightPixels() const override;

 protected:
  void showBusy(bool busy) override;

 private:
  Scale scale_;
};

}  // namespace kelvaro::ui
