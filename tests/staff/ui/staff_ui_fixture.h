// A shop App rendered by the front end, for driving the staff windows through
// their real widgets: the widget of a control, a mouse click on a button, a
// window shown and exposed, a screenshot in the build folder.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QTest>
#include <iostream>
#include <memory>

#include "fixtures/shop_app.h"
#include "ui/form_renderer.h"
#include "ui/form_window.h"

namespace kelvaro::testing {

class StaffUiTest : public ::testing::Test {
 protected:
  StaffUiTest() : renderer(std::make_unique<ui::FormRenderer>(shop.app(), ui::Scale(1.0))) {}
  ~StaffUiTest() override {
    renderer.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  App& app() { return shop.app(); }
  template <class W>
  W* widget(const Control& control) {
    return qobject_cast<W*>(renderer->widget(control));
  }
  void click(const Control& button) {
    auto* w = widget<QAbstractButton>(button);
    ASSERT_NE(w, nullptr) << button.name();
    QTest::mouseClick(w, Qt::LeftButton);
  }
  ui::FormWindow* shown(Form& form) {
    form.show();
    ui::FormWindow* window = renderer->window(form);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return window;
  }
  // Saves what the window looks like as <name>.png, for people to look at.
  void screenshot(Form& form) {
    const QString path = QDir::current().absoluteFilePath(QString::fromStdString(form.name()) + ".png");
    EXPECT_TRUE(renderer->window(form)->grab().save(path));
    std::cout << "screenshot: " << path.toStdString() << '\n';
  }

  ShopApp shop;
  std::unique_ptr<ui::FormRenderer> renderer;
};

}  // namespace kelvaro::testing
