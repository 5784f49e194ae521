// Change notices: code that changed a table says so, and the open windows
// that show its rows refresh themselves. A window subscribes while it is
// loaded (usually in its Form_Load); its subscriptions end when it unloads,
// so no notice reaches a window that is gone.
//
//   app.notices().subscribe(*this, "tblunits", [this] { RefreshPlateList(); });
//   app.changed("tblunits");   // every subscriber of "tblunits", in the order they subscribed
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/form_observer.h"

namespace kelvaro {

class Form;
class FormRegistry;

class ChangeNotices : public FormObserver {
 public:
  explicit ChangeNotices(FormRegistry& forms);
  ~ChangeNotices() override;
  ChangeNotices(const ChangeNotices&) = delete;
  ChangeNotices& operator=(const ChangeNotices&) = delete;

  // Calls onChange for each notice of the table (names compare without
  // case) until the window unloads.
  void subscribe(Form& window, std::string_view table, std::function<void()> onChange);
  // Ends every subscription of the window.
  void unsubscribe(const Form& window);
  // Tells every subscriber of the table, in the order they subscribed. A
  // subscriber that unloads a window during the round ends that window's
  // subscriptions before they are reached; one that subscribes is told from
  // the next notice on. An exception of a subscriber passes to the caller.
  void changed(std::string_view table);

  void formUnloaded(Form& form) override { unsubscribe(form); }

 private:
  struct Subscription {
    std::uint64_t id;
    const Form* window;
    std::string table;
    std::shared_ptr<std::function<void()>> onChange;
  };
  FormRegistry& forms_;
  std::vector<Subscription> subscriptions_;
  std::uint64_t nextId_ = 1;
};

}  // namespace kelvaro
