// The menu bar and pop-up menus of a form.
#include "ui/menu_bar_view.h"

#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/forms/form.h"
#include "ui/qt_convert.h"
#include "ui/scale.h"

namespace kelvaro::ui {

namespace {

bool isSeparator(const Menu& item) { return item.caption() == "-"; }

}  // namespace

// The style of a window's menus and its menu bar: every entry but a
// separator a finger's height at the window's scale (the menus open over the
// window, so its layout does not change), and every heading of the bar a
// finger's size both ways at the display's scale (the window is fitted below
// the bar it draws, so the bar's height does not follow the fitting).
class TouchMenuStyle : public QProxyStyle {
 public:
  void setLeast(int least) { least_ = least; }
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuBarItem) return result.expandedTo(QSize(least_, least_));
    if (type != CT_MenuItem) return result;
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (item == nullptr || item->menuItemType != QStyleOptionMenuItem::Separator)
      result.setHeight(std::max(result.height(), least_));
    return result;
  }

 private:
  int least_ = kTouchTargetPixels;
};

MenuBarView::MenuBarView(MenuBarHost& window, QMenuBar* bar)
    : QObject(bar),
      window_(window),
      bar_(bar),
      menuStyle_(std::make_unique<TouchMenuStyle>()),
      barStyle_(std::make_unique<TouchMenuStyle>()) {
  barStyle_->setLeast(static_cast<int>(std::lround(kTouchTargetPixels * window_.menuBarScale())));
  bar_->setStyle(barStyle_.get());
}

MenuBarView::~MenuBarView() = default;

QMenu* MenuBarView::newMenu(QWidget* parent) {
  menuStyle_->setLeast(static_cast<int>(std::lround(kTouchTargetPixels * window_.menuScale())));
  auto* menu = new QMenu(parent);
  menu->setStyle(menuStyle_.get());
  return menu;
}

bool MenuBarView::hasItems() const {
  for (const auto& [item, action] : actions_) {
    if (action && item->container() == nullptr && item->visible()) return true;
  }
  return false;
}

QAction* MenuBarView::action(const Menu& menu) const {
  auto found = actions_.find(&menu);
  return found != actions_.end() ? found->second.data() : nullptr;
}

void MenuBarView::rebuild() {
  rebuildPending_ = false;
  bar_->clear();
  for (QMenu* menu : bar_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) menu->deleteLater();
  actions_.clear();
  if (!attached_ || window_.menuForm() == nullptr) return;
  for (Control* control : window_.menuForm()->controls()) {
    if (control->kind() != ControlKind::Menu || control->container() != nullptr) continue;
    auto& item = static_cast<Menu&>(*control);
    if (item.children().empty()) {
      addItem(nullptr, item, actions_);
      continue;
    }
    // A menu title runs its Click as it opens, so its handler can set the
    // items' check marks first.
    QMenu* menu = newMenu(bar_);
    fill(menu, item, actions_);
    QAction* title = bar_->addMenu(menu);
    actions_[&item] = title;
    syncAction(title, item);
    connect(menu, &QMenu::aboutToShow, this, [this, &item] { chosen(&item, actions_); });
  }
  showBar();
}

// The bar shows while it has a visible item; the window keeps its inner size.
void MenuBarView::showBar() {
  if (bar_->isVisibleTo(bar_->parentWidget()) == hasItems()) return;
  bar_->setVisible(hasItems());
  window_.menuBarChanged();
}

void MenuBarView::scheduleRebuild() {
  if (rebuildPending_) return;
  rebuildPending_ = true;
  // Later: the change may come from the handler of an item of an open menu.
  QTimer::singleShot(0, this, [this] {
    if (rebuildPending_) rebuild();
  });
}

void MenuBarView::fill(QMenu* into, const Menu& parent, ActionMap& actions) {
  for (Menu* child : parent.children()) addItem(into, *child, actions);
}

QAction* MenuBarView::addItem(QMenu* into, Menu& item, ActionMap& actions) {
  QAction* action = nullptr;
  if (isSeparator(item) && into != nullptr) {
    action = into->addSeparator();
  } else if (!item.children().empty() && into != nullptr) {
    QMenu* sub = newMenu(into);
    fill(sub, item, actions);
    action = into->addMenu(sub);
  } else {
    action = into != nullptr ? into->addAction(QString()) : bar_->addAction(QString());
    connect(action, &QAction::triggered, this, [this, &item, &actions] { chosen(&item, actions); });
  }
  actions[&item] = action;
  syncAction(action, item);
  return action;
}

// Shortcuts are shown after a tab but not registered with Qt: the model
// matches them among the form's keys.
void MenuBarView::syncAction(QAction* action, const Menu& item) const {
  if (!isSeparator(item)) {
    QString text = mnemonicCaption(item, item.caption());
    if (!item.shortcut().empty()) text += '\t' + qs(item.shortcut());
    action->setText(text);
    if (action->menu() != nullptr) action->menu()->setTitle(text);
  }
  action->setVisible(item.visible());
  action->setEnabled(item.enabled());
  action->setCheckable(item.checked());
  action->setChecked(item.checked());
}

void MenuBarView::menuChanged(Menu& menu, std::string_view property) {
  QAction* existing = action(menu);
  if (property == "Container" || existing == nullptr || existing->isSeparator() != isSeparator(menu)) {
    scheduleRebuild();
    return;
  }
  syncAction(existing, menu);
  if (menu.container() == nullptr) showBar();
}

void MenuBarView::forget(Menu& menu) {
  actions_.erase(&menu);
  scheduleRebuild();
}

void MenuBarView::popup(Menu& menu) {
  const std::unique_ptr<QMenu> popupMenu(newMenu(nullptr));
  ActionMap actions;
  fill(popupMenu.get(), menu, actions);
  popupMenu->exec(QCursor::pos());
}

void MenuBarView::chosen(Menu* item, ActionMap& actions) {
  if (!attached_) return;
  window_.runMenuAction([item] { item->userClick(); });
  // Qt ticks a checkable item by itself; the model's check mark wins.
  if (!attached_) return;
  auto found = actions.find(item);
  if (found != actions.end() && found->second) syncAction(found->second, *item);
}

void MenuBarView::detach() {
  attached_ = false;
  actions_.clear();
}

}  // namespace kelvaro::ui
