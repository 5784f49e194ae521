// Twips, layout pixels and screen pixels.
#include "ui/scale.h"

#include <algorithm>
#include <cmath>

#include "platform/system/screen.h"

namespace kelvaro::ui {

// Converts both ways between twips and pixels, with one factor across and another down, and
// derives that factor from a screen's size. forDisplay turns the logical size into real pixels,
// lets the callback choose the design from them, then has forScreen fit that design to the logical
// size. Conversions round to whole numbers, so a round trip may not give back the same twips.
Scale Scale::forScreen(QSize logicalPixels, QSize designedPixels) {
  const double fit = std::min(static_cast<double>(logicalPixels.width()) / designedPixels.width(),
                              static_cast<double>(logicalPixels.height()) / designedPixels.height());
  // An enlargement is rounded down so the layout still fits: 1920 x 1080 for 1024 x 768 fits 1.406
  // times and gives 1.25.
  return Scale(fit < 1.0 ? fit : std::floor(fit * 4.0) / 4.0);
}

Scale Scale::forDisplay(QSize logicalPixels, double devicePixelRatio, const DesignedScreen& designed) {
  const QSize design = designed ? designed(devicePixels(logicalPixels, devicePixelRatio)) : QSize(1024, 768);
  return forScreen(logicalPixels, design);
}

QSize Scale::devicePixels(QSize logicalPixels, double devicePixelRatio) {
  // Rounded, because 819 * 1.25 is 1023.75 and must count as 1024.
  return QSize(static_cast<int>(std::lround(logicalPixels.width() * devicePixelRatio)),
               static_cast<int>(std::lround(logicalPixels.height() * devicePixelRatio)));
}

namespace {

int TwipsToPixels(long long twips, double factor) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel * factor));
}

long long PixelsToTwips(int pixels, double factor) { return std::llround(pixels / factor * kTwipsPerPixel); }

}  // namespace

int Scale::toPixels(long long twips) const { return TwipsToPixels(twips, factor_); }

int Scale::toPixelsY(long long twips) const { return TwipsToPixels(twips, heightFactor_); }

long long Scale::toTwips(int pixels) const { return PixelsToTwips(pixels, factor_); }

long long Scale::toTwipsY(int pixels) const { return PixelsToTwips(pixels, heightFactor_); }

// At factor 1, two 20-twip controls side by side get edges 0, 1 and 3, so widths 1 and 2.
QRect Scale::toPixels(long long left, long long top, long long width, long long height) const {
  const int x = toPixels(left);
  const int y = toPixelsY(top);
  // Right and bottom edges are rounded on their own so that neighbouring
  // controls stay touching after scaling.
  return QRect(x, y, std::max(0, toPixels(left + width) - x), std::max(0, toPixelsY(top + height) - y));
}

// Shrunk, a font is rounded down, so that its texts stay within their
// shrunk controls.
int Scale::fontPixels(double points) const {
  const double design = points * 96.0 / 72.0;
  const double pixels = design * factor_;
  if (factor_ >= 1.0) return std::max(1, static_cast<int>(std::lround(pixels)));
  // Drawn smaller, a text still reads.
  const int least = std::min(kLeastFontPixels, static_cast<int>(std::lround(design)));
  // At factor 0.5, 12 points (16 pixels) shrink to 8 and are raised to 9, while 6 points stay at
  // 8.
  return std::max({1, least, static_cast<int>(std::floor(pixels))});
}

QSize Scale::modelScreen(QSize logicalPixels) const {
  return QSize(static_cast<int>(logicalPixels.width() / factor_),
               static_cast<int>(logicalPixels.height() / heightFactor_));
}

}  // namespace kelvaro::ui
