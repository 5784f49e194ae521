// TabControl: pages, the current tab and its Click with the previous tab.
#include "platform/forms/tab_control.h"

#include "platform/forms/form.h"

namespace kelvaro {

// Starts with three pages, "Tab 0" to "Tab 2". Captions count from 0, like the tab indexes.
TabControl::TabControl(Form* form, std::string name) : Control(form, std::move(name), ControlKind::TabControl) {
  pages_.resize(3);
  for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i].caption = "Tab " + std::to_string(i);
}

// Counts below 1 are refused, so there is always a page for tab_ to point to. Growing keeps the
// existing pages and names only the new ones; shrinking discards the last pages with their
// captions and flags.
void TabControl::setTabs(int count) {
  if (isNull() || count < 1 || count == tabs()) return;
  std::size_t old = pages_.size();
  pages_.resize(static_cast<std::size_t>(count));
  for (std::size_t i = old; i < pages_.size(); ++i) pages_[i].caption = "Tab " + std::to_string(i);
  notifyChanged("Tabs");
  // Moves off a page that has gone. With three tabs and the last one current, setTabs(2) calls
  // setTab(1), and the click handler gets 2 as the previous tab, an index that no longer exists.
  if (tab_ >= count) setTab(count - 1);
}

// Visibility and enabled state are not checked, so code can show a tab that the user could not
// select.
void TabControl::setTab(int v) {
  if (isNull() || v < 0 || v >= tabs() || v == tab_) return;
  int previous = tab_;
  // Stored before the notice and the event, so both find the new tab in tab(); the old one
  // survives only in previous.
  tab_ = v;
  notifyChanged("Tab");
  if (onTabClick) runEvent([this, previous] {
      // A copy is called so that the handler may replace onTabClick while it runs.
      auto h = onTabClick;
      h(previous);
    });
}

// An index out of range gives an empty caption, not an error.
std::string TabControl::tabCaption(int i) const { return i >= 0 && i < tabs() ? pages_[static_cast<std::size_t>(i)].caption : std::string(); }

void TabControl::setTabCaption(int i, std::string caption) {
  if (isNull() || i < 0 || i >= tabs()) return;
  pages_[static_cast<std::size_t>(i)].caption = std::move(caption);
  notifyChanged("TabCaption");
}

bool TabControl::tabVisible(int i) const { return i >= 0 && i < tabs() && pages_[static_cast<std::size_t>(i)].visible; }

// Hiding the current tab does not move to another one; tab_ stays as it is.
void TabControl::setTabVisible(int i, bool v) {
  if (isNull() || i < 0 || i >= tabs()) return;
  pages_[static_cast<std::size_t>(i)].visible = v;
  notifyChanged("TabVisible");
}

bool TabControl::tabEnabled(int i) const { return i >= 0 && i < tabs() && pages_[static_cast<std::size_t>(i)].enabled; }

void TabControl::setTabEnabled(int i, bool v) {
  if (isNull() || i < 0 || i >= tabs()) return;
  pages_[static_cast<std::size_t>(i)].enabled = v;
  notifyChanged("TabEnabled");
}

void TabControl::setTabHeight(int twips) {
  if (isNull() || twips <= 0 || twips == tabHeight_) return;
  tabHeight_ = twips;
  notifyChanged("TabHeight");
}

// tabVisible() and tabEnabled() are false for an index out of range, so they also serve as the
// range check. Choosing the current tab returns true, although setTab() then does nothing and no
// click event runs.
bool TabControl::userSelectTab(int i) {
  if (!reachable() || !tabVisible(i) || !tabEnabled(i)) return false;
  form()->loop().run([&] {
    userFocus();
    setTab(i);
  });
  return true;
}

void TabControl::copyDesign(const Control& from) {
  Control::copyDesign(from);
  // The pages bring captions, flags and their number along. The current tab is not copied, so a
  // newly built copy stays on tab 0.
  pages_ = static_cast<const TabControl&>(from).pages_;
  tabHeight_ = static_cast<const TabControl&>(from).tabHeight_;
}

const PropertyDef* TabControl::findOwnProperty(std::string_view property) const {
  using T = TabControl;
  // The indexed entries take one argument, the tab number in a[0]; the called methods check its
  // range.
  static const std::vector<PropertyDef> table = {
      prop<T>("Tab", [](const T& c) { return Variant(c.tab()); }, [](T& c, const Variant& v) { c.setTab(intFromVariant(v)); }),
      prop<T>("Tabs", [](const T& c) { return Variant(c.tabs()); }, [](T& c, const Variant& v) { c.setTabs(intFromVariant(v)); }),
      indexedProp<T>("TabCaption", 1, [](const T& c, std::span<const int> a) { return Variant(c.tabCaption(a[0])); },
                     [](T& c, const Variant& v, std::span<const int> a) { c.setTabCaption(a[0], v.toText()); }),
      indexedProp<T>("TabVisible", 1, [](const T& c, std::span<const int> a) { return Variant(c.tabVisible(a[0])); },
                     [](T& c, const Variant& v, std::span<const int> a) { c.setTabVisible(a[0], v.toBool()); }),
      indexedProp<T>("TabEnabled", 1, [](const T& c, std::span<const int> a) { return Variant(c.tabEnabled(a[0])); },
                     [](T& c, const Variant& v, std::span<const int> a) { c.setTabEnabled(a[0], v.toBool()); }),
      prop<T>("TabHeight", [](const T& c) { return Variant(c.tabHeight()); },
              [](T& c, const Variant& v) { c.setTabHeight(intFromVariant(v)); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return Control::findOwnProperty(property);
}

}  // namespace kelvaro
