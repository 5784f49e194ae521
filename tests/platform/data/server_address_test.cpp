// Server addresses in every form: which texts are addresses, how they are
// shown, and the bounds every connection gets unless the address sets its own.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/database.h"
#include "platform/data/server_address.h"

namespace kelvaro {
namespace {

// A text naming a host in any form is an address; a file's path is not.
TEST(ServerAddress, AddressOrFile) {
  const std::pair<const char*, bool> cases[] = {
      {"postgresql://kelvaro@shop-server/shop", true},
      {"postgres://shop-server/shop", true},
      {"  postgresql://kelvaro@shop-server/shop ", true},
      {"host=shop-server port=5432 dbname=shop user=kelvaro", true},
      {"dbname = shop host=shop-server", true},
      {"host=shop-server pasword=secret", true},  // not valid, still no file
      {"kelvaro:secret@shop-server/shop", true},
      {"kelvaro@shop-server", true},
      {"postgresq://shop-server/shop", true},
      {"/srv/shop/varda.mdb", false},
      {"\\varda.mdb", false},
      {"varda.mdb", false},
      {"C:\\Kelvaro\\varda.mdb", false},
      {"/home/ann@shop/varda.mdb", false},
      {"", false},
  };
  for (const auto& [text, address] : cases) EXPECT_EQ(Database::isServerAddress(text), address) << text;
}

// An address is shown without its password, whatever its form; what holds one is said so.
TEST(ServerAddress, ShownWithoutPassword) {
  struct Case {
    const char* address;
    const char* shown;
    bool password;
  };
  const Case cases[] = {
      {"postgresql://kelvaro@shop-server/shop", "postgresql://kelvaro@shop-server/shop", false},
      {" postgresql://kelvaro:pa:ss@w0rd@shop-server:5432/shop ", "postgresql://kelvaro@shop-server:5432/shop", true},
      {"postgresql://:secret@shop-server", "postgresql://shop-server", true},
      {"postgresql://shop-server/shop?password=secret", "postgresql://shop-server/shop", true},
      {"postgresql:///shop?user=kelvaro&Password=secret&host=/run/pg", "postgresql:///shop?user=kelvaro&host=/run/pg",
       true},
      {"postgresql://shop-server/shop?pass%77ord=secret", "postgresql://shop-server/shop", true},
      {"host=shop-server dbname=shop user=kelvaro", "host=shop-server dbname=shop user=kelvaro", false},
      {"host=shop-server password=secret dbname=shop", "host=shop-server dbname=shop", true},
      {"host=shop-server password = 'se cret\\'s' dbname=shop", "host=shop-server dbname=shop", true},
      {"password=secret", "", true},
      {"host=shop-server pasword=secret", "host=shop-server pasword=...", false},
      {"kelvaro:secret@shop-server/shop", "kelvaro@shop-server/shop", true},
      // Not valid: keywords after a URI, a URI's parts in the keyword form, a
      // password word anywhere.
      {"postgresql://kelvaro@shop-server:5432/shop  password=secret", "postgresql://kelvaro@shop-server:5432/shop",
       true},
      {"postgresql://kelvaro@shop-server/shop dbname=shop PASSWORD = 'se cret'", "postgresql://kelvaro@shop-server/shop "
       "dbname=shop", true},
      {"host=kelvaro:secret@shop-server dbname=shop", "host=kelvaro@shop-server dbname=shop", true},
      {"kelvaro@shop-server/shop password=secret", "kelvaro@shop-server/shop", true},
      {"kelvaro@shop-server/shop?pass%77ord:secret", "kelvaro@shop-server/shop?", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Database::shownAddress(c.address), c.shown) << c.address;
    EXPECT_EQ(detail::holdsPassword(c.address), c.password) << c.address;
  }
}

// Every bound the address leaves unset gets its default, and the password file is named; what the
// address sets stays as it set it.
TEST(ServerAddress, ConnectionBoundsUnlessTheAddressSetsThem) {
  struct Case {
    const char* address;
    const char* passwordFile;
    const char* connect;
  };
  const Case cases[] = {
      {"postgresql://kelvaro@shop-server/shop", "",
       "postgresql://kelvaro@shop-server/shop?connect_timeout=5&keepalives=1&keepalives_idle=5&"
       "keepalives_interval=2&keepalives_count=3&tcp_user_timeout=10000"},
      {"postgresql://shop-server/shop?connect_timeout=20&tcp_user_timeout=0", "/home/a b/ServerPassword.txt",
       "postgresql://shop-server/shop?connect_timeout=20&tcp_user_timeout=0&passfile=/home/a%20b/ServerPassword.txt&"
       "keepalives=1&keepalives_idle=5&keepalives_interval=2&keepalives_count=3"},
      {"host=shop-server dbname=shop keepalives=0 connect_timeout=9", "/x/it's",
       "host=shop-server dbname=shop keepalives=0 connect_timeout=9 passfile='/x/it\\'s' keepalives_idle='5' "
       "keepalives_interval='2' keepalives_count='3' tcp_user_timeout='10000'"},
  };
  for (const Case& c : cases) EXPECT_EQ(detail::connectionAddress(c.address, c.passwordFile), c.connect) << c.address;
}

}  // namespace
}  // namespace kelvaro
