// Conversion between the model's twips and screen pixels: 15 twips are one
// pixel of the original layouts, times a factor that grows the windows on
// large screens. High-density screens are handled by Qt's device pixel
// ratio, so the factor works in logical pixels.
#pragma once

#include <QRect>
#include <QSize>
#include <functional>

namespace kelvaro::ui {

// The screen the windows were laid out for, for a display of this many real
// (device) pixels: the screen layout the start-up chooses for it.
using DesignedScreen = std::function<QSize(QSize devicePixels)>;

// The least height of a control a finger taps, a list's rows included, in
// pixels of the original layouts (grown with the windows).
inline constexpr int kTouchTargetPixels = 40;
// The least height of a font a window drawn smaller than its layout still
// draws its texts in (a text designed smaller keeps its own size).
inline constexpr int kLeastFontPixels = 9;

class Scale {
 public:
  explicit Scale(double factor = 1.0) : factor_(factor), heightFactor_(factor) {}
  // A window grown down a little more than across, to fill the screen's
  // height as well as its width.
  Scale(double factor, double heightFactor) : factor_(factor), heightFactor_(heightFactor) {}

  // The factor that makes windows laid out for the designed screen fill a
  // screen of this logical size: in quarter steps from 1 up, so that the
  // layouts fill a similar share of a large screen, and exactly the fit on a
  // screen smaller than the design (a scaled desktop: 1280 x 800 at 1.25 is
  // 1024 x 640 logical pixels for the 1024 x 768 windows).
  static Scale forScreen(QSize logicalPixels, QSize designedPixels = QSize(1024, 768));

  // The factor for a display of this logical size at this device pixel
  // ratio: its real pixels choose the designed screen (1024 x 768 when none
  // is given), whose windows then fill it.
  static Scale forDisplay(QSize logicalPixels, double devicePixelRatio, const DesignedScreen& designed);
  // A logical size in the display's real pixels.
  static QSize devicePixels(QSize logicalPixels, double devicePixelRatio);

  // Across, and the fonts; heightFactor: down.
  double factor() const { return factor_; }
  double heightFactor() const { return heightFactor_; }
  bool operator==(const Scale&) const = default;
  // A width or an x; toPixelsY, toTwipsY: a height or a y.
  int toPixels(long long twips) const;
  int toPixelsY(long long twips) const;
  long long toTwips(int pixels) const;
  long long toTwipsY(int pixels) const;
  QRect toPixels(long long left, long long top, long long width, long long height) const;
  // A font size in points as pixels at the original's 96 dots per inch.
  int fontPixels(double points) const;
  // The screen as the model sees it: in layout pixels, not device pixels.
  QSize modelScreen(QSize logicalPixels) const;

 private:
  double factor_;
  double heightFactor_;
};

}  // namespace kelvaro::ui
