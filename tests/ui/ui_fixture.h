// The front end's test set-up: one QApplication for the test program (on
// the offscreen platform), and a fixture with an App on the Qt dialogs in a
// temporary folder, its renderer at scale 1, and the demonstration form shown.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <QTest>
#include <memory>

#include "fixtures/temp_folder.h"
#include "platform/app/app.h"
#include "demo_form.h"
#include "ui/form_renderer.h"
#include "ui/form_window.h"

namespace kelvaro::ui::testing {

class UiTest : public ::testing::Test {
 public:
  UiTest();
  ~UiTest() override;

  DemoForm& form() { return *demo_; }
  FormWindow* window() const { return renderer_->window(*demo_); }
  // The widget of a control of the demonstration form, as its Qt class.
  template <class W>
  W* widget(std::string_view name, int index = -1) const {
    return qobject_cast<W*>(renderer_->widget(demo_->control(name, index)));
  }
  // The demonstration form is still loaded (it may have been closed).
  bool demoLoaded() const { return app_->forms().find(DemoForm::kName) != nullptr; }

  kelvaro::testing::TempFolder folder_;
  FixedClock* clock_ = nullptr;
  std::unique_ptr<App> app_;
  std::unique_ptr<FormRenderer> renderer_;
  DemoForm* demo_ = nullptr;
  int lastFormUnloaded_ = 0;  // times the renderer said the program would end
};

// Runs f on the next turn of the event loop: answers a modal dialog that
// the action about to run will open.
template <class F>
void whenModalOpens(F f) {
  QTimer::singleShot(0, [f] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr) << "no dialog open";
    f(modal);
  });
}

// Runs on the next turn of the event loop: notes the items of the pop-up
// menu the action about to run will show, and chooses the first.
inline void whenPopupOpens(QStringList& items) {
  QTimer::singleShot(0, [&items] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no pop-up menu";
    for (QAction* action : menu->actions()) items << action->text();
    menu->actions().at(0)->trigger();
    menu->close();
  });
}

// Clicks the button of a message box with this caption.
inline void clickButton(QWidget* box, const QString& caption) {
  for (auto* button : box->findChildren<QAbstractButton*>()) {
    if (button->text() == caption) return button->click();
  }
  ADD_FAILURE() << "no button " << caption.toStdString();
}

}  // namespace kelvaro::ui::testing
