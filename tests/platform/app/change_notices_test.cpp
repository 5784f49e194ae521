// Change notices: open windows that subscribed to a table hear of its
// changes, in the order they subscribed, until they unload.
#include "platform/app/change_notices.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/test_app.h"
#include "platform/app/app.h"
#include "platform/forms/form.h"

namespace kelvaro {
namespace {

using testing::TestApp;

// A window that notes each notice it hears; Load subscribes it to its tables.
class Listener : public Form {
 public:
  explicit Listener(std::string name) : Form(std::move(name)) {}
  std::vector<std::string> tables;  // the tables it listens to
  std::vector<std::string>* heard = nullptr;
  std::function<void()> onNotice;   // what it does besides noting

 protected:
  void Form_Load() override {
    for (const std::string& table : tables)
      app()->notices().subscribe(*this, table, [this, table] {
        if (heard) heard->push_back(name() + ":" + table);
        if (onNotice) onNotice();
      });
  }
};
class ListenerA : public Listener {
 public:
  ListenerA() : Listener("frmA") {}
};
class ListenerB : public Listener {
 public:
  ListenerB() : Listener("frmB") {}
};

// Opens a listener of the given tables: its design is set before Load runs.
template <class T>
T& OpenListener(App& app, std::vector<std::string>* heard, std::vector<std::string> tables) {
  app.forms().add(T().name(), [heard, tables] {
    auto form = std::make_unique<T>();
    form->heard = heard;
    form->tables = tables;
    return std::unique_ptr<Form>(std::move(form));
  });
  return *static_cast<T*>(app.forms().get(T().name()));
}

// Each subscriber of the table is told, in subscription order; names compare
// without case; other tables' subscribers are not.
TEST(ChangeNoticesTest, TellsTheTablesSubscribersInOrder) {
  TestApp t;
  std::vector<std::string> heard;
  OpenListener<ListenerB>(t.app(), &heard, {"tblunits", "tblplates"});
  OpenListener<ListenerA>(t.app(), &heard, {"TBLUNITS"});
  t.app().changed("tblUnits");
  EXPECT_EQ(heard, (std::vector<std::string>{"frmB:tblunits", "frmA:TBLUNITS"}));
  heard.clear();
  t.app().changed("tblplates");
  t.app().changed("tblrecipedetails");
  EXPECT_EQ(heard, (std::vector<std::string>{"frmB:tblplates"}));
}

// A window that unloads hears nothing more, also when it unloads in the
// middle of a round (by an earlier subscriber); loaded again, it listens again.
TEST(ChangeNoticesTest, NoNoticeReachesAnUnloadedWindow) {
  TestApp t;
  std::vector<std::string> heard;
  ListenerA& first = OpenListener<ListenerA>(t.app(), &heard, {"tblplates"});
  OpenListener<ListenerB>(t.app(), &heard, {"tblplates"});
  first.onNotice = [&] { t.app().forms().find("frmB")->unload(); };
  t.app().changed("tblplates");
  EXPECT_EQ(heard, (std::vector<std::string>{"frmA:tblplates"}));
  first.unload();
  heard.clear();
  t.app().changed("tblplates");
  EXPECT_TRUE(heard.empty());
  t.app().forms().get("frmB");
  t.app().changed("tblplates");
  EXPECT_EQ(heard, (std::vector<std::string>{"frmB:tblplates"}));
}

// A subscriber's failure reaches the code that announced the change, so its
// guard reports it.
TEST(ChangeNoticesTest, ASubscribersFailurePassesToTheCaller) {
  TestApp t;
  std::vector<std::string> heard;
  OpenListener<ListenerA>(t.app(), &heard, {"tblplates"}).onNotice = [] { throw std::runtime_error("refill failed"); };
  EXPECT_FALSE(t.app().guard("Form_Unload", [&] { t.app().changed("tblplates"); }));
  EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace kelvaro
