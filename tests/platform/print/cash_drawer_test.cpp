// The cash-drawer code bytes and the "LPT1" port mapped by lpt1.txt.
#include <gtest/gtest.h>
#include <sys/stat.h>


#include <filesystem>
#include <fstream>
#include <iterator>

#include "fixtures/pseudo_terminal.h"
#include "platform/print/cash_drawer_port.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
namespace {

struct DrawerCase {
  std::vector<std::string> codes;
  std::string bytes;
};

const DrawerCase kDrawerCases[] = {
    {{"27", "112", "0", "48", ""}, std::string("\x1b\x70\x00\x30\r\n", 6)},
    {{"27", "112", "0", "25", "250"}, std::string("\x1b\x70\x00\x19\xfa\r\n", 7)},
    {{"27", "112", "", "", ""}, "\x1b\x70\r\n"},
    {{"27", "", "0", "48", ""}, "\x1b\r\n"},  // codes after an empty one are never sent
    {{"", "112", "0", "48", ""}, ""},         // no first code: nothing
    {{"27", "300", "", "", ""}, ""},          // out of range: the whole write is dropped
    {{"27", "abc", "", "", ""}, ""},
    {{" 27 ", "111.5", "", "", ""}, "\x1b\x70\r\n"},  // rounded half to even
};

class DrawerBytesTest : public ::testing::TestWithParam<DrawerCase> {};

// Code 1 and the codes up to the first empty one become bytes, then CR LF.
TEST_P(DrawerBytesTest, CodesToBytes) { EXPECT_EQ(drawerCodeBytes(GetParam().codes), GetParam().bytes); }

INSTANTIATE_TEST_SUITE_P(Codes, DrawerBytesTest, ::testing::ValuesIn(kDrawerCases));

class ParallelPortTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kelvaro-lpt1-" + std::to_string(::getpid()));
  std::filesystem::path mapping = folder / "lpt1.txt";
};

// The drawer bytes arrive in the device that lpt1.txt names (a terminal's
// device here, read back at its other end).
TEST_F(ParallelPortTest, BytesArriveInTheDevice) {
  testing::PseudoTerminal device;
  ASSERT_TRUE(device.ok());
  std::ofstream(mapping) << device.device() << "\n";
  ParallelPort(mapping).write(drawerCodeBytes({"27", "112", "0", "48", ""}));
  EXPECT_EQ(device.read(6), std::string("\x1b\x70\x00\x30\x0d\x0a", 6));
}

// Anything else lpt1.txt names (a shop's file, a link to one, a pipe, a
// folder) takes no byte: the port says it is no device, and it stays as it was.
TEST_F(ParallelPortTest, OnlyADeviceTakesTheBytes) {
  const auto file = folder / "recipes.qzw";
  std::ofstream(file) << "the backup";
  const auto link = folder / "printer";
  std::filesystem::create_symlink(file, link);
  const auto fifo = folder / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const auto& target : {file, link, fifo, folder}) {
    SCOPED_TRACE(target.string());
    std::ofstream(mapping) << target.string() << "\n";
    try {
      ParallelPort(mapping).write("\x1b\r\n");
      ADD_FAILURE() << "written";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.description(), "Device unavailable: " + target.string() +
                                     " is not a device; \"LPT1\" writes only to a device or to a printer queue "
                                     "(cups:QUEUE)");
    }
  }
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "the backup");
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// A missing lpt1.txt is created naming /dev/usb/lp0.
TEST_F(ParallelPortTest, MappingFileCreatedWithDefault) {
  EXPECT_EQ(ParallelPort(mapping).target(), "/dev/usb/lp0");
  std::ifstream in(mapping);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "/dev/usb/lp0");
}

// A missing device raises an error and no file is created in its place.
TEST_F(ParallelPortTest, MissingDeviceRaises) {
  const auto device = folder / "no-such-printer";
  std::ofstream(mapping) << device.string() << "\n";
  EXPECT_THROW(ParallelPort(mapping).write("\x1b\r\n"), RuntimeError);
  EXPECT_FALSE(std::filesystem::exists(device));
}

}  // namespace
}  // namespace kelvaro
