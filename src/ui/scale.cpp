// Twips, layout pixels and screen pixels.
#include "ui/scale.h"

#include <algorithm>
#include <cmath>

#include "platform/system/screen.h"

namespace kelvaro::ui {

namespace {
constexpr double kLayoutWidth = 1024.0;
constexpr double kLayoutHeight = 768.0;
}  // namespace

Scale Scale::forScreen(QSize logicalPixels) {
  const double fit = std::min(logicalPixels.width() / kLayoutWidth, logicalPixels.height() / kLayoutHeight);
  return Scale(std::max(1.0, std::floor(fit * 4.0) / 4.0));
}

int Scale::toPixels(long long twips) const {
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel * factor_));
}

long long Scale::toTwips(int pixels) const {
  return std::llround(pixels / factor_ * kTwipsPerPixel);
}

QRect Scale::toPixels(long long left, long long top, long long width, long long height) const {
  const int x = toPixels(left);
  const int y = toPixels(top);
  // Right and bottom edges are rounded on their own so that neighbouring
  // controls stay touching after scaling.
  return QRect(x, y, std::max(0, toPixels(left + width) - x), std::max(0, toPixels(top + height) - y));
}

int Scale::fontPixels(double points) const {
  return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * factor_)));
}

QSize Scale::modelScreen(QSize logicalPixels) const {
  return QSize(static_cast<int>(logicalPixels.width() / factor_),
               static_cast<int>(logicalPixels.height() / factor_));
}

}  // namespace kelvaro::ui
