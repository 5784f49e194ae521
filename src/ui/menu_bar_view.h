// MenuBarView: a form's Menu controls as the window's menu bar — top-level
// items as menus, their children as actions or sub-menus, with captions
// ("&" access keys, "-" separators), enabled, visible, check marks and
// shortcut texts — and the pop-up menus the form asks for.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/forms/simple_controls.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace kelvaro {
class Form;
}

namespace kelvaro::ui {

class TouchMenuStyle;

// What a menu bar needs of the window it is drawn in.
class MenuBarHost {
 public:
  virtual Form* menuForm() const = 0;      // the form whose menus it draws; null once it has unloaded
  virtual double menuScale() const = 0;    // the window's scale, for its menus' entries
  virtual double menuBarScale() const = 0;  // the front end's, for the bar's headings
  virtual void menuBarChanged() = 0;       // the bar appeared or went
  // Runs a chosen entry's Click under the error convention.
  virtual void runMenuAction(const std::function<void()>& action) = 0;

 protected:
  ~MenuBarHost() = default;
};

class MenuBarView : public QObject {
 public:
  MenuBarView(MenuBarHost& window, QMenuBar* bar);
  ~MenuBarView() override;

  QMenuBar* bar() const { return bar_; }
  bool hasItems() const;
  // The action of a menu item (tests); null when it has none.
  QAction* action(const Menu& menu) const;

  // Builds the bar again from the form's menu items: at once, or once the
  // running handler (maybe an item's own Click) has returned.
  void rebuild();
  void scheduleRebuild();
  void menuChanged(Menu& menu, std::string_view property);
  void forget(Menu& menu);
  // Shows the children of the item as a pop-up menu at the mouse; returns
  // when the user has chosen or dismissed it.
  void popup(Menu& menu);
  void detach();

 private:
  using ActionMap = std::unordered_map<const Menu*, QPointer<QAction>>;
  void fill(QMenu* into, const Menu& parent, ActionMap& actions);
  QAction* addItem(QMenu* into, Menu& item, ActionMap& actions);
  void syncAction(QAction* action, const Menu& item) const;
  void chosen(Menu* item, ActionMap& actions);
  void showBar();
  // A menu drawn with the menus' style, its entries a finger's height.
  QMenu* newMenu(QWidget* parent);

  MenuBarHost& window_;
  QMenuBar* bar_;
  bool attached_ = true;
  bool rebuildPending_ = false;
  ActionMap actions_;
  std::unique_ptr<TouchMenuStyle> menuStyle_;
  std::unique_ptr<TouchMenuStyle> barStyle_;  // the bar's headings
};

}  // namespace kelvaro::ui
