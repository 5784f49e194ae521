#include "platform/app/change_notices.h"

#include <algorithm>

#include "platform/forms/form_registry.h"
#include <cctype>

namespace kelvaro {

namespace {

bool SameTable(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::ranges::equal(a, b, [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

ChangeNotices::ChangeNotices(FormRegistry& forms) : forms_(forms) { forms_.addObserver(this); }

ChangeNotices::~ChangeNotices() { forms_.removeObserver(this); }

void ChangeNotices::subscribe(Form& window, std::string_view table, std::function<void()> onChange) {
  subscriptions_.push_back(
      {nextId_++, &window, std::string(table), std::make_shared<std::function<void()>>(std::move(onChange))});
}

void ChangeNotices::unsubscribe(const Form& window) {
  std::erase_if(subscriptions_, [&](const Subscription& s) { return s.window == &window; });
}

void ChangeNotices::changed(std::string_view table) {
  std::vector<std::uint64_t> due;
  for (const Subscription& s : subscriptions_)
    if (SameTable(s.table, table)) due.push_back(s.id);
  for (std::uint64_t id : due) {
    auto it = std::ranges::find(subscriptions_, id, &Subscription::id);
    if (it == subscriptions_.end()) continue;  // its window unloaded meanwhile
    const std::shared_ptr<std::function<void()>> onChange = it->onChange;
    (*onChange)();
  }
}

}  // namespace kelvaro
