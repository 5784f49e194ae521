// Color: an RGB colour of a control or form, compared exactly (windows keep
// state in a button's back colour) and written as "#RRGGBB" by name access.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

struct Color {
  std::uint32_t rgb = 0;  // 0xRRGGBB

  constexpr Color() = default;
  constexpr explicit Color(std::uint32_t hex) : rgb(hex & 0xFFFFFFu) {}
  static constexpr Color fromRgb(int r, int g, int b) {
    return Color(static_cast<std::uint32_t>(((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF)));
  }
  // The original's colour number (&HBBGGRR, as RGB() returned it).
  static constexpr Color fromBgr(std::int64_t bgr) {
    return fromRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                   static_cast<int>((bgr >> 16) & 0xFF));
  }
  constexpr int red() const { return static_cast<int>((rgb >> 16) & 0xFF); }
  constexpr int green() const { return static_cast<int>((rgb >> 8) & 0xFF); }
  constexpr int blue() const { return static_cast<int>(rgb & 0xFF); }

  std::string toHex() const;                                   // "#RRGGBB"
  static std::optional<Color> parse(std::string_view text);   // "#RRGGBB" or "RRGGBB"

  friend constexpr bool operator==(Color, Color) = default;
};

namespace colors {
constexpr Color kBlack{0x000000};
constexpr Color kWhite{0xFFFFFF};
constexpr Color kButtonFace{0xF0F0F0};  // default of buttons, labels, frames, forms
constexpr Color kWindow{0xFFFFFF};      // default of text boxes, lists, grids
// The faces and text colours the system's windows share.
constexpr Color kLightYellow{0xFFFFC0};
constexpr Color kLightCyan{0xC0FFFF};
constexpr Color kLightOrange{0xFFE0C0};
constexpr Color kLightGrey{0xE0E0E0};
constexpr Color kTextBlue{0x0000C0};
constexpr Color kTextDarkRed{0xC00000};
constexpr Color kSelection{0x0078D7};      // the system's highlight: selected cells
constexpr Color kSelectionText{0xFFFFFF};
constexpr Color kCyan{0x00FFFF};           // selected cells of the list grids that name it
}  // namespace colors

}  // namespace kelvaro
