// What the whole-file writers write lands only in a file they made new: a
// link planted at a name they might use is never followed, and a target
// that stands and is no regular file is refused, naming it, and left as it
// was.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "fixtures/temp_folder.h"
#include "platform/system/files.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Each road by which the program writes a file whole.
struct Writer {
  const char* name;
  std::function<void(const TempFolder&, const fs::path&)> write;
};

const Writer kWriters[] = {
    {"writeLines", [](const TempFolder&, const fs::path& to) { writeLines(to, {"new"}); }},
    {"writeBytesWhole", [](const TempFolder&, const fs::path& to) { writeBytesWhole(to, "new\r\n"); }},
    {"WholeFileWriter",
     [](const TempFolder&, const fs::path& to) {
       WholeFileWriter writer(to);
       writer.write("new\r\n");
       writer.finish();
     }},
    {"placeWrittenFiles",
     [](const TempFolder&, const fs::path& to) {
       WholeFileWriter writer(to);
       writer.write("new\r\n");
       writer.finishUnplaced();
       placeWrittenFiles({{writer.temporary(), to}});
     }},
    {"copyFile", [](const TempFolder& temp, const fs::path& to) { copyFile(temp.write("source.txt", "new\r\n"), to); }},
    {"copyFileWhole",
     [](const TempFolder& temp, const fs::path& to) { copyFileWhole(temp.write("source.txt", "new\r\n"), to); }},
};

// A link at the name the writers used to take (the target's name and the
// process id) makes no write land in the file it names; the target gets
// the new text; the temporary name is the target's folder's and unguessable.
TEST(WrittenTargets, ALinkPlantedAtATemporaryNameIsNotFollowed) {
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    TempFolder temp;
    const fs::path victim = temp.write("shop/varda.mdb", "the shop's data");
    const fs::path target = temp / "export/plates.plt";
    fs::create_directories(target.parent_path());
    for (const char* marker : {".tmp", ".part"})
      fs::create_symlink(victim, target.string() + marker + std::to_string(::getpid()));
    writer.write(temp, target);
    EXPECT_EQ(readText(victim), "the shop's data");
    EXPECT_EQ(readText(target), "new\r\n");
  }
  TempFolder temp;
  WholeFileWriter one(temp / "a.txt"), two(temp / "a.txt");
  EXPECT_EQ(one.temporary().parent_path(), temp.path());
  EXPECT_NE(one.temporary(), two.temporary());
  EXPECT_EQ(one.temporary().string().find(temp.path().string() + "/a.txt.tmp" + std::to_string(::getpid()) + "."),
            0u);
  EXPECT_FALSE(fs::is_symlink(one.temporary()));
}

// A folder, a FIFO, a socket, a link (to a regular file or to nothing) at the
// target: refused with 75 naming the target and what stands there; nothing
// replaced, nothing left beside it.
TEST(WrittenTargets, ATargetThatIsNoRegularFileIsRefused) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&, const TempFolder&)> make;
    const char* said;
  };
  const Case cases[] = {
      {"folder", [](const fs::path& p, const TempFolder&) { fs::create_directory(p); }, "is a folder"},
      {"fifo", [](const fs::path& p, const TempFolder&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "is a pipe (FIFO)"},
      {"socket",
       [](const fs::path& p, const TempFolder&) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         ASSERT_LT(p.string().size(), sizeof address.sun_path);
         p.string().copy(address.sun_path, sizeof address.sun_path - 1);
         ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
         ::close(fd);
       },
       "is a socket"},
      {"link", [](const fs::path& p, const TempFolder& t) { fs::create_symlink(t.write("other.txt", "other"), p); },
       "is a link"},
      {"dangling link", [](const fs::path& p, const TempFolder& t) { fs::create_symlink(t / "nothing", p); },
       "is a link"},
  };
  for (const Case& c : cases) {
    for (const Writer& writer : kWriters) {
      SCOPED_TRACE(std::string(c.what) + " by " + writer.name);
      TempFolder temp;
      const fs::path target = temp / "x";
      c.make(target, temp);
      const fs::file_status before = fs::symlink_status(target);
      try {
        writer.write(temp, target);
        ADD_FAILURE() << "written";
      } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 75);
        EXPECT_NE(e.description().find(target.string() + " " + c.said), std::string::npos) << e.description();
        EXPECT_NE(e.description().find("nothing was written"), std::string::npos) << e.description();
      }
      EXPECT_EQ(fs::symlink_status(target).type(), before.type());
      for (const auto& entry : fs::directory_iterator(temp.path()))
        for (const char* marker : {".tmp", ".part"})
          EXPECT_EQ(entry.path().filename().string().find(marker), std::string::npos) << entry.path();
      if (c.what == std::string("link")) {
        EXPECT_EQ(readText(temp / "other.txt"), "other");
      }
    }
  }
  EXPECT_EQ(unreplaceableKind("/dev/null"), "a device");
  EXPECT_EQ(unreplaceableKind("/nonexistent/file"), "");
}

}  // namespace
}  // namespace kelvaro
