// The kitchen fraction text of a quantity: eighths and thirds (FormatFraction),
// and, under the recipe window's "Smart Fractions" display, sixteenths for
// pounds and quarters and thirds for ounces.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kelvaro {

class App;

// "0" for a zero quantity or a text that is not a number; a whole number and
// two blanks before eighths (1  1/2), one blank before a third (1 2/3); the
// fraction alone below 1; eighths carried into the whole part (.94 gives 1).
// A negative quantity gives its sign and then the text of its amount
// (-6.67 gives -6 2/3, -40.00 gives -40 and two blanks).
std::string FormatFraction(std::string_view quantity);
// The amount text of exchange and backup files: always FormatFraction's
// text, whatever the recipe window shows. Writers trim it ("2  " → "2").
std::string FormatFractionExport(std::string_view quantity);

// With smartFractions off both answer as FormatFraction.
std::string FormatFractionSixteenths(std::string_view quantity, bool smartFractions);
std::string FormatFractionQuarters(std::string_view quantity, bool smartFractions);

// The ticked state of "Smart Fractions" of the recipe window in use: the
// recipe area, which owns the window, sets this when it registers it.
struct SmartFractionsSource {
  std::function<bool(App&)> Ticked;
};

// The ticked state of "Smart Fractions" of the recipe window in use; off
// while that window is not loaded. Loads no window.
bool SmartFractionsOn(App& app);

}  // namespace kelvaro
