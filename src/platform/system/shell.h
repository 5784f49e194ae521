// The shell service: starting external programs and opening files or
// addresses with the program the desktop registers for them (xdg-open).
// Tests record the requests instead of running anything.
#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace kelvaro {

class Shell {
 public:
  virtual ~Shell() = default;
  // Starts a program (looked up on PATH) without waiting for it; raises 53
  // "File not found" when it cannot be started.
  virtual void start(const std::string& program, const std::vector<std::string>& arguments = {},
                     const std::filesystem::path& workingFolder = {}) = 0;
  // Opens a file or an address (http://...) with the desktop's opener.
  virtual void open(const std::string& target) = 0;
};

class DesktopShell : public Shell {
 public:
  DesktopShell() = default;
  ~DesktopShell() override;
  DesktopShell(const DesktopShell&) = delete;
  DesktopShell& operator=(const DesktopShell&) = delete;

  void start(const std::string& program, const std::vector<std::string>& arguments = {},
             const std::filesystem::path& workingFolder = {}) override;
  void open(const std::string& target) override;

 private:
  void reapFinished();
  std::vector<pid_t> children_;
};

class RecordingShell : public Shell {
 public:
  struct Request {
    enum class Kind { Start, Open } kind;
    std::string target;  // the program, or the file or address opened
    std::vector<std::string> arguments;
    std::filesystem::path workingFolder;
    // An opened file's content at the moment it was opened (the system
    // deletes some files right after opening them).
    std::string content;
  };

  void start(const std::string& program, const std::vector<std::string>& arguments = {},
             const std::filesystem::path& workingFolder = {}) override;
  void open(const std::string& target) override;

  const std::vector<Request>& requests() const { return requests_; }

 private:
  std::vector<Request> requests_;
};

}  // namespace kelvaro
