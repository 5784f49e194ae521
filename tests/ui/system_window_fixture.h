// A fixture for driving the system's own windows through the front end: an
// App on the Qt dialogs over a shop database in a temporary folder (rows set
// up through setUp's SQL), the system's windows registered, and a renderer.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <memory>

#include "core/startup/screen_layout.h"
#include "core/system_forms.h"
#include "fixtures/shop_app.h"
#include "fixtures/temp_folder.h"
#include "platform/print/capture_sink.h"
#include "ui/form_renderer.h"
#include "ui/form_window.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_services.h"

namespace kelvaro::ui::testing {

class SystemWindowTest : public ::testing::Test {
 protected:
  explicit SystemWindowTest(const std::string& setUpSql) {
    std::filesystem::copy_file(kelvaro::testing::ShopTemplate(), folder_.path() / "varda.mdb");
    Database::open(folder_.path() / "varda.mdb")->executeScript(setUpSql);
    AppServices services;
    services.dialogs = std::make_unique<QtDialogService>();
    services.screen = std::make_unique<FixedScreen>(1024, 768);
    services.shell = std::make_unique<RecordingShell>();
    services.printers = std::make_unique<Printers>(listedPrinters({"PDF"}), std::make_shared<CaptureSink>());
    app_ = std::make_unique<App>(ProgramFolder(folder_.path()), std::move(services));
    PrepareSystem(*app_);
    SelectScreenLayout(*app_);
    renderer_ = std::make_unique<FormRenderer>(*app_, Scale(1.0));
  }
  ~SystemWindowTest() override {
    renderer_.reset();
    app_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Shows the window and waits until it is on screen.
  template <class F>
  F& show() {
    F& form = app_->forms().get<F>();
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(renderer_->window(form)));
    return form;
  }
  template <class W>
  W* widget(const Form& form, std::string_view name) const {
    return qobject_cast<W*>(renderer_->widget(form.control(name)));
  }
  // A user's click on a data cell (grid row 0 is the view's header).
  void clickCell(const Form& form, std::string_view grid, int row, int col) {
    auto* view = widget<QTableView>(form, grid);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row - 1, col)).center());
  }
  std::string text(const std::string& sql) {
    return Database::open(folder_.path() / "varda.mdb")->scalar(sql).toTextOrEmpty();
  }
  // Saves a screenshot of the window in the build folder for people to look at.
  void screenshot(const Form& form, const char* file) {
    const QString path = QDir::current().absoluteFilePath(file);
    ASSERT_TRUE(renderer_->window(form)->grab().save(path));
    std::cout << "screenshot: " << path.toStdString() << '\n';
  }

  kelvaro::testing::TempFolder folder_;
  std::unique_ptr<App> app_;
  std::unique_ptr<FormRenderer> renderer_;
};

}  // namespace kelvaro::ui::testing
