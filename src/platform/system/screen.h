// The screen size service. The desktop front end reports the real screen;
// tests and scenarios set it (800 x 600 chooses the small layouts).
#pragma once

namespace kelvaro {

constexpr int kTwipsPerPixel = 15;

class Screen {
 public:
  virtual ~Screen() = default;
  virtual int widthPixels() const = 0;
  virtual int heightPixels() const = 0;
  // The size as the windows read it, in twips.
  int width() const { return widthPixels() * kTwipsPerPixel; }
  int height() const { return heightPixels() * kTwipsPerPixel; }
  // The size in the display's own pixels, which chooses the screen layout.
  // A desktop that scales its windows shows them larger than the size above
  // says; an unscaled screen has the same size in both.
  virtual int deviceWidthPixels() const { return widthPixels(); }
  virtual int deviceHeightPixels() const { return heightPixels(); }
  int deviceWidth() const { return deviceWidthPixels() * kTwipsPerPixel; }
  int deviceHeight() const { return deviceHeightPixels() * kTwipsPerPixel; }
  // The mouse pointer of the whole screen: the hourglass while a long run
  // holds the window thread, for as long as a BusyPointer lives.
  bool busy() const { return busyDepth_ > 0; }
  // How many times the hourglass has come up on this screen.
  int busySpells() const { return busySpells_; }

 protected:
  // The pointer changes from normal to hourglass or back.
  virtual void showBusy(bool /*busy*/) {}

 private:
  friend class BusyPointer;
  int busyDepth_ = 0;
  int busySpells_ = 0;
};

// The hourglass for as long as it lives, whichever way its scope is left,
// or until end() (a message shown before the scope closes). Scopes nest: the
// pointer is normal again when the outermost one ends.
class BusyPointer {
 public:
  explicit BusyPointer(Screen& screen) : screen_(screen) {
    if (screen_.busyDepth_++ == 0) {
      ++screen_.busySpells_;
      screen_.showBusy(true);
    }
  }
  ~BusyPointer() { end(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

  void end() {
    if (ended_) return;
    ended_ = true;
    if (--screen_.busyDepth_ == 0) screen_.showBusy(false);
  }

 private:
  Screen& screen_;
  bool ended_ = false;
};

class FixedScreen : public Screen {
 public:
  FixedScreen(int widthPixels = 1024, int heightPixels = 768)
      : width_(widthPixels), height_(heightPixels) {}
  int widthPixels() const override { return width_; }
  int heightPixels() const override { return height_; }
  void set(int widthPixels, int heightPixels) {
    width_ = widthPixels;
    height_ = heightPixels;
  }
  // A scaled display: its real pixels, when they differ from the size above.
  int deviceWidthPixels() const override { return deviceWidth_ > 0 ? deviceWidth_ : width_; }
  int deviceHeightPixels() const override { return deviceHeight_ > 0 ? deviceHeight_ : height_; }
  void setDevicePixels(int widthPixels, int heightPixels) {
    deviceWidth_ = widthPixels;
    deviceHeight_ = heightPixels;
  }

 private:
  int width_;
  int height_;
  int deviceWidth_ = 0;
  int deviceHeight_ = 0;
};

}  // namespace kelvaro
