// The menu windows' UI tests: the shop's file copied from the template into
// the test's folder, the menu windows registered, and what the tests type
// and read back.
#pragma once

#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <string>

#include "fixtures/shop_app.h"
#include "menu/menu_item_forms.h"
#include "platform/data/database.h"
#include "ui/ui_fixture.h"

namespace kelvaro::ui::testing {

class MenuShopUi : public UiTest {
 protected:
  MenuShopUi() {
    std::filesystem::copy_file(kelvaro::testing::ShopTemplate(), folder_ / "varda.mdb");
    RegisterMenuItemForms(app_->forms());
  }
  std::unique_ptr<Database> shop() { return Database::open(folder_ / "varda.mdb"); }
  // A box's whole text replaced by typing, as a user selects it and types.
  void typeInto(QLineEdit* edit, const QString& text) {
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  std::string sql(const std::string& query) { return shop()->scalar(query).toTextOrEmpty(); }
};

}  // namespace kelvaro::ui::testing
