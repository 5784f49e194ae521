// Conversion between the model's twips and screen pixels: 15 twips are one
// pixel of the original layouts, times a factor that grows the windows on
// large screens. High-density screens are handled by Qt's device pixel
// ratio, so the factor works in logical pixels.
#pragma once

#include <QRect>
#include <QSize>

namespace kelvaro::ui {

class Scale {
 public:
  explicit Scale(double factor = 1.0) : factor_(factor) {}

  // The factor for a screen of this logical size: 1 up to about twice the
  // 1024 x 768 layout, then in quarter steps so those layouts fill a
  // similar share of the screen.
  static Scale forScreen(QSize logicalPixels);

  double factor() const { return factor_; }
  int toPixels(long long twips) const;
  long long toTwips(int pixels) const;
  QRect toPixels(long long left, long long top, long long width, long long height) const;
  // A font size in points as pixels at the original's 96 dots per inch.
  int fontPixels(double points) const;
  // The screen as the model sees it: in layout pixels, not device pixels.
  QSize modelScreen(QSize logicalPixels) const;

 private:
  double factor_;
};

}  // namespace kelvaro::ui
