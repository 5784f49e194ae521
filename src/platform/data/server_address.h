// A server's address in either of libpq's forms (postgresql://... or
// host=... dbname=...): telling one from a file's path, showing it without a
// password, and the address a connection is made with. Internal to the data
// layer.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro::detail {

// The address without blanks around it and without any password in it: a
// URI's user:password@ and password= parameter, the keyword form's password=.
std::string shownAddress(std::string_view address);
// Whether the address holds a password in any form.
bool holdsPassword(std::string_view address);
// Why libpq can't read the address (its words, `problem`, without the parts
// of the address they quote), with the two forms an address takes; for a
// user@host one, the same as a URI.
std::string invalidAddressText(std::string_view address, std::string_view problem);
// The address a connection is made with: the password file (when given and
// the address names none), and for each bound of the connection's waits the
// address leaves unset, its default (kConnectionDefaults).
std::string connectionAddress(const std::string& address, const std::string& passwordFile);

// The defaults of a server connection's waits, as libpq's parameters: a
// connection is given up after connect_timeout seconds; an idle one is
// probed after keepalives_idle seconds, every keepalives_interval seconds,
// and dropped after keepalives_count probes go unanswered; data the peer
// has not acknowledged after tcp_user_timeout milliseconds drops it.
struct ConnectionDefault {
  const char* keyword;
  const char* value;
};
inline constexpr ConnectionDefault kConnectionDefaults[] = {
    {"connect_timeout", "5"},     {"keepalives", "1"},       {"keepalives_idle", "5"},
    {"keepalives_interval", "2"}, {"keepalives_count", "3"}, {"tcp_user_timeout", "10000"},
};

}  // namespace kelvaro::detail
