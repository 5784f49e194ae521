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

 private:
  int width_;
  int height_;
};

}  // namespace kelvaro
