// The desktop program's pieces that need no window: command line, display
// check, file filters and scale.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>

#include "platform/app/app.h"
#include "ui/desktop_options.h"
#include "ui/desktop_program.h"
#include "ui/file_filters.h"
#include "ui/scale.h"
#include "ui/ui_fixture.h"

namespace kelvaro::ui {
namespace {

// --home takes a folder in either spelling; --move-database its target; --help and --version are flags.
TEST(DesktopOptions, ReadsHomeHelpAndVersion) {
  EXPECT_EQ(parseDesktopOptions({"--move-database", "postgresql://kelvaro@server/shop"}).moveDatabase,
            "postgresql://kelvaro@server/shop");
  EXPECT_EQ(parseDesktopOptions({"--home", "/tmp/shop"}).home, "/tmp/shop");
  EXPECT_EQ(parseDesktopOptions({"--home=/tmp/shop"}).home, "/tmp/shop");
  EXPECT_TRUE(parseDesktopOptions({"--help"}).help);
  EXPECT_TRUE(parseDesktopOptions({"--version"}).version);
  EXPECT_TRUE(parseDesktopOptions({}).error.empty());
}

// A missing folder or an unknown argument is an error, not ignored.
TEST(DesktopOptions, RejectsWhatItDoesNotUnderstand) {
  for (const auto& args : std::vector<std::vector<std::string>>{{"--home"}, {"--home="}, {"--move-database"}, {"--frobnicate"}, {"extra"}}) {
    EXPECT_FALSE(parseDesktopOptions(args).error.empty()) << args[0];
  }
}

// Without DISPLAY or WAYLAND_DISPLAY only a non-desktop Qt platform can show windows.
TEST(DesktopOptions, DisplayNeedsADisplayOrAnOffscreenPlatform) {
  const char* saved = std::getenv("QT_QPA_PLATFORM");
  const std::string restore = saved ? saved : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  EXPECT_FALSE(displayAvailable());
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  EXPECT_TRUE(displayAvailable());
  setenv("QT_QPA_PLATFORM", restore.c_str(), 1);
}

struct ProgramRun {
  std::vector<std::string> args;
  bool display;
  int exitCode;
  const char* says;  // on stdout for 0, else on stderr
};

class DesktopProgram : public ::testing::TestWithParam<ProgramRun> {};

// What the program does before it opens any window: help, version, a bad
// argument, no display — each with its exit code and a clear message.
TEST_P(DesktopProgram, AnswersBeforeAnyWindow) {
  const ProgramRun& run = GetParam();
  const std::string saved = std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
  setenv("QT_QPA_PLATFORM", run.display ? "offscreen" : "xcb", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  std::vector<std::string> words = {"kelvaro"};
  words.insert(words.end(), run.args.begin(), run.args.end());
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int code = runDesktopProgram(static_cast<int>(argv.size()), argv.data(), [](App&) { FAIL(); });
  const std::string out = ::testing::internal::GetCapturedStdout();
  const std::string err = ::testing::internal::GetCapturedStderr();
  setenv("QT_QPA_PLATFORM", saved.c_str(), 1);
  EXPECT_EQ(code, run.exitCode);
  EXPECT_THAT(code == 0 ? out : err, ::testing::HasSubstr(run.says));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, DesktopProgram,
    ::testing::Values(ProgramRun{{"--help"}, true, 0, "--home DIR"}, ProgramRun{{"--version"}, true, 0, "kelvaro 0."},
                      ProgramRun{{"--bogus"}, true, 2, "unknown argument: --bogus"},
                      ProgramRun{{}, false, 3, "no display could be reached"}));

// A program folder that cannot be used is said in a message box as well.
TEST(DesktopProgramFolder, BadFolderShownInAMessageBox) {
  QString text;
  testing::whenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  DesktopOptions options;
  options.home = "/proc/kelvaro-no-folder";
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(openProgramFolder(options).has_value());
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("/proc/kelvaro-no-folder"));
  EXPECT_THAT(text.toStdString(), ::testing::HasSubstr("cannot use the program folder: Path not found: /proc/kelvaro-no-folder"));
}

struct FilterCase {
  const char* filter;
  QStringList expected;
};

class FileFilters : public ::testing::TestWithParam<FilterCase> {};

// Description|pattern pairs become Qt name filters; "*.*" means every file.
TEST_P(FileFilters, BecomeQtNameFilters) {
  EXPECT_EQ(toQtNameFilters(GetParam().filter), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileFilters,
    ::testing::Values(FilterCase{"Kelvaro Plate (*.plt)|*.plt|", {"Kelvaro Plate (*.plt)"}},
                      FilterCase{"Text Files|*.txt|All Files (*.*)|*.*", {"Text Files (*.txt)", "All Files (*)"}},
                      FilterCase{"Pictures|*.jpg;*.bmp", {"Pictures (*.jpg *.bmp)"}},
                      FilterCase{"", {}}));

// Twips become pixels at 15 a pixel times the factor; large screens grow in
// quarter steps, a screen smaller than the design shrinks to fit.
TEST(Scale, TwipsToPixelsAndScreenFactor) {
  EXPECT_EQ(Scale().toPixels(1500), 100);
  EXPECT_EQ(Scale(1.5).toPixels(1500), 150);
  EXPECT_EQ(Scale(1.5).toTwips(150), 1500);
  EXPECT_EQ(Scale::forScreen({800, 600}, {800, 600}).factor(), 1.0);
  EXPECT_EQ(Scale::forScreen({1024, 576}).factor(), 0.75);
  EXPECT_EQ(Scale::forScreen({1920, 1080}).factor(), 1.25);
  EXPECT_EQ(Scale(1.25).modelScreen({1920, 1080}), QSize(1536, 864));
}

// Neighbouring controls stay touching after scaling: edges are rounded, not sizes.
TEST(Scale, EdgesRoundedSoNeighboursTouch) {
  const Scale scale(1.25);
  const QRect left = scale.toPixels(0, 0, 1000, 300);
  const QRect right = scale.toPixels(1000, 0, 1000, 300);
  EXPECT_EQ(left.right() + 1, right.left());
}

// A window grown more down than across: x and widths by the one factor, y
// and heights by the other, the fonts across; a shrunk font is rounded down
// but not below the legible least (11 pixels of 8.25 points at 0.78 are 9,
// 14 pixels of 10.5 points at 0.78 are 10; a 7-pixel design font stays 7),
// a grown one to the nearest.
TEST(Scale, DownAndAcrossApartFontsRoundedDownWhenShrunk) {
  const Scale stretched(1.25, 1.5);
  EXPECT_EQ(stretched.toPixels(300, 300, 1500, 1500), QRect(25, 30, 125, 150));
  EXPECT_EQ(stretched.toTwipsY(150), 1500);
  EXPECT_EQ(stretched.fontPixels(12), Scale(1.25).fontPixels(12));
  EXPECT_EQ(Scale(0.78).fontPixels(8.25), kLeastFontPixels);
  EXPECT_EQ(Scale(0.78).fontPixels(10.5), 10);
  EXPECT_EQ(Scale(0.78).fontPixels(5.25), 7);
  EXPECT_EQ(Scale(1.25).fontPixels(8.25), 14);
}

}  // namespace
}  // namespace kelvaro::ui
