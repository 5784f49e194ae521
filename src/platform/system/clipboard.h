// The clipboard service: text only. The desktop front end supplies the real
// clipboard through this interface; the program runs headless on the
// in-memory one.
#pragma once

#include <string>

namespace kelvaro {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string text() const = 0;
  virtual void setText(const std::string& text) = 0;
  void clear() { setText(""); }
};

class MemoryClipboard : public Clipboard {
 public:
  std::string text() const override { return text_; }
  void setText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

}  // namespace kelvaro
