// The shell service: recorded in tests, started for real on the desktop.
#include "platform/system/shell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "fixtures/temp_folder.h"
#include "platform/system/files.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
namespace {

using testing::TempFolder;
using Kind = RecordingShell::Request::Kind;

// The recording shell keeps each request in order instead of running it.
TEST(ShellTest, RecordingShellKeepsRequests) {
  TempFolder temp;
  RecordingShell shell;
  shell.start("hh.exe", {"help.chm"}, temp.path());
  shell.open("http://example.org");
  ASSERT_EQ(shell.requests().size(), 2u);
  EXPECT_EQ(shell.requests()[0].kind, Kind::Start);
  EXPECT_EQ(shell.requests()[0].arguments, std::vector<std::string>{"help.chm"});
  EXPECT_EQ(shell.requests()[1].target, "http://example.org");
}

// An opened file's content is captured at the moment it is opened.
TEST(ShellTest, RecordingShellCapturesOpenedFile) {
  TempFolder temp;
  RecordingShell shell;
  auto file = temp.write("temp.url", "[InternetShortcut]\r\nURL=http://x\r\n");
  shell.open(file.string());
  deleteFile(file);
  EXPECT_EQ(shell.requests().at(0).kind, Kind::Open);
  EXPECT_EQ(shell.requests().at(0).content, "[InternetShortcut]\r\nURL=http://x\r\n");
}

// A program that does not exist raises 53 "File not found".
TEST(ShellTest, DesktopShellMissingProgram) {
  DesktopShell shell;
  try {
    shell.start("kelvaro-no-such-program");
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 53);
  }
}

// A started program runs in the given working folder with its arguments.
TEST(ShellTest, DesktopShellStartsInWorkingFolder) {
  TempFolder temp;
  DesktopShell shell;
  shell.start("sh", {"-c", "pwd > out.tmp && mv out.tmp out.txt"}, temp.path());
  for (int i = 0; i < 1000 && !fileExists(temp / "out.txt"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(readFirstLine(temp / "out.txt"), temp.path().string());
}

}  // namespace
}  // namespace kelvaro
