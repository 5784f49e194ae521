// The preferences' save on a server reads the passwords it rests on before
// its transaction: another terminal that sets the upper password alone (and
// renames the shop) while the save's link is held at any of its exchanges is
// never written over. The save either committed before that change, or sees
// it (read, or found by its check under the lock and read again) and stops
// with the password-pair message, the settings row left as the other
// terminal wrote it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "core/passwords.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "terminals/changed_meanwhile.h"
#include "terminals/shop_saves.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::TempFolder;

constexpr const char* kBrokenPair = "UPDATE tblstatus SET upasswd = 'Boss', name = 'Other'";
constexpr const char* kPairMessage =
    "Both Upper Level Password and Lower Level Password MUST be set, Please Set Lower Level Password.";

// Once the proxy holds a link, the other terminal's change, then the thaw.
class ChangeWhileHeld {
 public:
  ChangeWhileHeld(testing::PgProxy& proxy, Database& other, std::string change = kBrokenPair)
      : proxy_(proxy), other_(other), change_(std::move(change)) {
    watcher_ = std::thread([this] {
      while (!stop_) {
        if (proxy_.settledPort() > 0) {
          other_.execute(change_);
          changed_ = true;
          proxy_.command("thaw");
          return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  }
  ~ChangeWhileHeld() { finish(); }
  // Whether the change was made (the press met the held exchange).
  bool finish() {
    stop_ = true;
    if (watcher_.joinable()) watcher_.join();
    return changed_;
  }

 private:
  testing::PgProxy& proxy_;
  Database& other_;
  const std::string change_;
  std::atomic<bool> stop_{false}, changed_{false};
  std::thread watcher_;
};

const testing::LostSave& SaveNamed(const char* name) {
  for (const testing::LostSave& save : testing::kSaves)
    if (std::string(save.name) == name) return save;
  throw std::logic_error(std::string("no save ") + name);
}

TEST(PreferencesCheck, APasswordSetElsewhereWhileTheLinkIsHeldIsNeverWrittenOver) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  testing::PgProxy& proxy = shop.proxy();
  const auto server = Database::open(shop.db().tcpAddress());
  const auto other = Database::open(shop.db().tcpAddress());
  const testing::LostSave& save = SaveNamed("Preferences");
  const script::Script press = testing::PressOf(save);
  const std::string address = shop.address() + "&connect_timeout=60";
  int n = 0;
  const long long exchanges = testing::CountPressExchanges(proxy, address, *server, save, n);
  ASSERT_GT(exchanges, 0);
  int noticed = 0;
  for (long long after = 0; after < exchanges; ++after) {
    const std::string where = "held after exchange " + std::to_string(after);
    server->execute("UPDATE tblstatus SET upasswd = 'lumbrax', name = ''");
    TempFolder till;
    testing::WalkTerminal user(till.path(), address);
    testing::ReadyToPress(user, *server, save, ++n);
    ASSERT_EQ(proxy.command("hold-answer-after " + std::to_string(after)), "ok");
    ChangeWhileHeld change(proxy, *other);
    user.runner().run(press);
    const bool changed = change.finish();
    ASSERT_EQ(proxy.command("thaw"), "ok");
    if (!changed) continue;
    EXPECT_EQ(server->scalar("SELECT name FROM tblstatus ORDER BY rowid LIMIT 1").toTextOrEmpty(), "Other") << where;
    bool told = false;
    for (const DialogRecord& box : dynamic_cast<ScriptedDialogs&>(user.app().dialogs()).messages())
      told = told || box.text == kPairMessage;
    noticed += told;
  }
  // Held before its commit, the save saw the change and said so.
  EXPECT_GT(noticed, 0);
}

// The upper password set on the password window (none stored) while
// another terminal sets it, the press's link held at each of its exchanges:
// the press reads the password it rests on and writes only while it stands
// as read, so the other terminal's password is never written over; a press
// that meets it is told its entry no longer matches.
TEST(PreferencesCheck, APasswordSetElsewhereIsNeverWrittenOverByThePasswordWindow) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  testing::PgProxy& proxy = shop.proxy();
  const auto server = Database::open(shop.db().tcpAddress());
  const auto other = Database::open(shop.db().tcpAddress());
  const testing::LostSave& save = SaveNamed("Password");
  const script::Script press = testing::PressOf(save);
  const std::string address = shop.address() + "&connect_timeout=60";
  int n = 0;
  const long long exchanges = testing::CountPressExchanges(proxy, address, *server, save, n);
  ASSERT_GT(exchanges, 0);
  const std::string others = ProtectPassword("Other");
  int refused = 0;
  for (long long after = 0; after < exchanges; ++after) {
    const std::string where = "held after exchange " + std::to_string(after);
    TempFolder till;
    testing::WalkTerminal user(till.path(), address);
    testing::ReadyToPress(user, *server, save, ++n);
    ASSERT_EQ(proxy.command("hold-answer-after " + std::to_string(after)), "ok");
    ChangeWhileHeld change(proxy, *other, "UPDATE tblstatus SET upasswd = '" + others + "'");
    user.runner().run(press);
    const bool changed = change.finish();
    ASSERT_EQ(proxy.command("thaw"), "ok");
    if (!changed) continue;
    EXPECT_EQ(server->scalar("SELECT upasswd FROM tblstatus ORDER BY rowid LIMIT 1").toTextOrEmpty(), others)
        << where;
    for (const DialogRecord& box : dynamic_cast<ScriptedDialogs&>(user.app().dialogs()).messages())
      refused += box.text == "The Password Entered Does Not Match Your Old Password, Try Again.";
  }
  // Held between its read and its commit, the press read the change and refused.
  EXPECT_GT(refused, 0);
}

// The upper password set (none stored) while another terminal changes the
// lower one before the press's commit: the press's check finds the
// passwords changed, nothing of that try is stored, and the press is made
// again on what now stands; changed before every try, the user is told and
// nothing is stored.
TEST(PreferencesCheck, ThePasswordWindowWritesAgainOnThePasswordsAsTheyNowStand) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  const struct {
    const char* name;
    int times;  // how many of the write's tries the change meets
    const char* box;
    bool stored;
  } cases[] = {
      {"changed once", 1, "Password Successfully Entered !", true},
      {"changed before every try", kCheckedWriteTries,
       "The passwords were changed at another terminal meanwhile: nothing was stored. Please enter them again.",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server->execute("UPDATE tblstatus SET passwd = '', upasswd = ''");
    const std::string boxes = testing::BoxesOfPressWhileChanged(
        shop.proxy(), shop.address(),
        "show fraPref\nclick fraPref.Option1\nclick fraPref.Command3\nset fraPasswd.Text1 \"Boss\"\nset "
        "fraPasswd.Text2 \"Boss\"\n",
        "click fraPasswd.Command2\n", c.times,
        [&] { server->execute("UPDATE tblstatus SET passwd = passwd || 'x'"); });
    EXPECT_NE(boxes.find(c.box), std::string::npos) << boxes;
    const std::string upper =
        server->scalar("SELECT upasswd FROM tblstatus ORDER BY rowid LIMIT 1").toTextOrEmpty();
    EXPECT_EQ(OldPasswordMatches("Boss", upper), c.stored) << upper;
  }
}

}  // namespace
}  // namespace kelvaro
