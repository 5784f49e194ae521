// Key codes and shift masks of the key events (KeyDown/KeyUp codes, KeyPress
// character codes), with the names the original used.
#pragma once

namespace kelvaro::keys {

constexpr int kBack = 8;
constexpr int kTab = 9;
constexpr int kReturn = 13;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kInsert = 45;
constexpr int kDelete = 46;
constexpr int kF1 = 112;  // F1..F12 are kF1 + n - 1

// Shift argument of KeyDown/KeyUp/MouseDown.
constexpr int kShiftMask = 1;
constexpr int kCtrlMask = 2;
constexpr int kAltMask = 4;

// Mouse buttons of MouseDown.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

}  // namespace kelvaro::keys
