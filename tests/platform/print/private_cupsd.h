// A private CUPS scheduler for the round-trip tests: its own configuration,
// spool, logs and unix socket in a temporary folder, started in the
// foreground as a child process and stopped at the end. Queues write into
// files: a PDF queue through the file: device (a file device needs a filter,
// so its driver passes PDF through pdftopdf) and raw queues through a small
// capture: backend.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace kelvaro::test {

class PrivateCupsd {
 public:
  PrivateCupsd() {
    root_ = std::filesystem::temp_directory_path() / ("kelvaro-cupsd-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    for (const char* sub : {"spool/tmp", "cache", "state", "log", "out", "bin/backend"})
      std::filesystem::create_directories(root_ / sub);
    std::filesystem::permissions(root_, std::filesystem::perms(0755));
    std::filesystem::permissions(root_ / "out", std::filesystem::perms::all);  // backends run as lp
    std::filesystem::create_directory_symlink("/usr/lib/cups/daemon", root_ / "bin/daemon");
    std::filesystem::create_directory_symlink("/usr/lib/cups/filter", root_ / "bin/filter");
    writeFiles();
    start();
  }

  ~PrivateCupsd() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  // Empty when the scheduler runs; else why it does not.
  const std::string& failure() const { return failure_; }
  std::string socket() const { return (root_ / "cups.sock").string(); }
  std::filesystem::path outputFile(const std::string& queue) const { return root_ / "out" / (queue + ".out"); }
  // The scheduler's error log and lpadmin's output, for failure messages.
  std::string log() const {
    std::string text;
    for (const char* name : {"log/error_log", "log/lpadmin.log"}) {
      std::ifstream in(root_ / name);
      text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return text;
  }
  // One line per finished job, with its title.
  std::filesystem::path pageLog() const { return root_ / "log/page_log"; }

  // A queue whose device is the file outputFile(queue), taking PDF.
  bool addPdfFileQueue(const std::string& queue) {
    return lpadmin(queue, "file://" + outputFile(queue).string() + " -P " + (root_ / "pdf.ppd").string());
  }
  // A queue that writes raw jobs into outputFile(queue).
  bool addRawQueue(const std::string& queue) { return lpadmin(queue, "capture:" + outputFile(queue).string()); }

  // Runs lpadmin against this scheduler with the given arguments.
  bool lpadminArgs(const std::string& arguments) const {
    const std::string command =
        "lpadmin -h '" + socket() + "' " + arguments + " >> '" + (root_ / "log/lpadmin.log").string() + "' 2>&1";
    return std::system(command.c_str()) == 0;
  }

  // Waits until the file holds at least `marker` (the scheduler prints in the background).
  std::string waitForOutput(const std::filesystem::path& file, const std::string& marker) const {
    std::string content;
    for (int i = 0; i < 200; ++i) {
      std::ifstream in(file, std::ios::binary);
      content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      if (content.find(marker) != std::string::npos) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return content;
  }

 private:
  void writeFiles() {
    const std::string r = root_.string();
    std::ofstream(root_ / "cupsd.conf") << "Listen " << r << "/cups.sock\nLogLevel info\nBrowsing No\n"
                                        << "WebInterface No\nDefaultAuthType None\n"
                                        << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                        << "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n"
                                        << "  </Limit>\n</Policy>\n";
    std::ofstream(root_ / "cups-files.conf")
        << "FileDevice Yes\nServerRoot " << r << "\nServerBin " << r << "/bin\n"
        << "RequestRoot " << r << "/spool\nTempDir " << r << "/spool/tmp\n"
        << "CacheDir " << r << "/cache\nStateDir " << r << "/state\n"
        << "Printcap " << r << "/printcap\nErrorLog " << r << "/log/error_log\n"
        << "AccessLog " << r << "/log/access_log\nPageLog " << r << "/log/page_log\n";
    std::ofstream(root_ / "pdf.ppd")
        << "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
        << "*LanguageEncoding: ISOLatin1\n*PCFileName: \"KTEST.PPD\"\n*Manufacturer: \"Test\"\n*Product: \"(Test)\"\n"
        << "*ModelName: \"Test PDF File\"\n*ShortNickName: \"Test PDF File\"\n*NickName: \"Test PDF File\"\n"
        << "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n"
        << "*FileSystem: False\n*Throughput: \"1\"\n*cupsFilter: \"application/pdf 0 pdftopdf\"\n"
        << "*OpenUI *PageSize/Page Size: PickOne\n*DefaultPageSize: Letter\n"
        << "*PageSize Letter/Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
        << "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageSize\n"
        << "*DefaultPageRegion: Letter\n*DefaultImageableArea: Letter\n*ImageableArea Letter: \"0 0 612 792\"\n"
        << "*ImageableArea A4: \"0 0 595 842\"\n*DefaultPaperDimension: Letter\n"
        << "*PaperDimension Letter: \"612 792\"\n*PaperDimension A4: \"595 842\"\n";
    const auto backend = root_ / "bin/backend/capture";
    std::ofstream(backend) << "#!/bin/sh\n[ $# -eq 0 ] && exit 0\nout=\"${DEVICE_URI#capture:}\"\n"
                           << "if [ -n \"$6\" ]; then cat \"$6\" >> \"$out\"; else cat >> \"$out\"; fi\n";
    std::filesystem::permissions(backend, std::filesystem::perms(0755));
  }

  void start() {
    const std::string conf = (root_ / "cupsd.conf").string();
    const std::string files = (root_ / "cups-files.conf").string();
    const char* argv[] = {"cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr};
    const char* program = std::filesystem::exists("/usr/sbin/cupsd") ? "/usr/sbin/cupsd" : "cupsd";
    if (::posix_spawnp(&pid_, program, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
      pid_ = -1;
      failure_ = "cupsd could not be started (is the cups package installed?)";
      return;
    }
    for (int i = 0; i < 100; ++i) {
      if (connects()) return;
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        failure_ = "cupsd exited at start-up:\n" + log();
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    failure_ = "cupsd did not open its socket " + socket();
  }

  bool connects() const {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socket().copy(address.sun_path, sizeof address.sun_path - 1);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
  }

  bool lpadmin(const std::string& queue, const std::string& device) const {
    return lpadminArgs("-p " + queue + " -E -v " + device);
  }

  std::filesystem::path root_;
  pid_t pid_ = -1;
  std::string failure_;
};

}  // namespace kelvaro::test
