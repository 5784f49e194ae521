// TabControl: the tabbed dialog whose pages hold controls.
#pragma once

#include "platform/forms/control.h"

namespace kelvaro {

// A tabbed dialog: Tabs pages, the current one Tab (from 0); controls placed
// on a page show only while it is current. Changing the tab, by code or by
// the user, runs Click with the tab shown before. TabHeight is the header
// strip's height in twips; the pages' controls keep their own places below it.
class TabControl : public Control {
 public:
  static constexpr int kDefaultTabHeight = 300;  // twips

  TabControl(Form* form, std::string name);

  int tabs() const { return static_cast<int>(pages_.size()); }
  void setTabs(int count);
  int tab() const { return tab_; }
  void setTab(int v);  // out of range: nothing
  std::string tabCaption(int i) const;
  void setTabCaption(int i, std::string caption);
  bool tabVisible(int i) const;
  void setTabVisible(int i, bool v);
  bool tabEnabled(int i) const;
  void setTabEnabled(int i, bool v);
  int tabHeight() const { return tabHeight_; }
  void setTabHeight(int twips);  // not above 0: nothing

  bool userSelectTab(int i);  // a visible, enabled tab
  std::function<void(int previousTab)> onTabClick;
  std::string_view defaultProperty() const override { return "Tab"; }

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  bool focusable() const override { return true; }
  void copyDesign(const Control& from) override;

 private:
  struct Page {
    std::string caption;
    bool visible = true;
    bool enabled = true;
  };
  std::vector<Page> pages_;
  int tab_ = 0;
  int tabHeight_ = kDefaultTabHeight;
};

}  // namespace kelvaro
