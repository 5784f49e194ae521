// A new database on a server for one run of a script (--server): made as a
// copy of the server's template of a shop's database, itself made once by
// the program's schema code, and dropped at the end of the run.
#pragma once

#include <functional>
#include <string>

namespace kelvaro::script {

class ServerScratch {
 public:
  // `server` names a database of the server the runner may connect to, to
  // make and drop others (postgresql://user@host:port/postgres). `prepare`
  // makes a shop's schema on an empty database at the address it is given.
  ServerScratch(const std::string& server, const std::function<void(const std::string&)>& prepare);
  ~ServerScratch();
  ServerScratch(const ServerScratch&) = delete;
  ServerScratch& operator=(const ServerScratch&) = delete;

  // The new database's address.
  const std::string& address() const { return address_; }

 private:
  std::string server_, name_, address_;
};

// The server's address with another database name in place of its own.
std::string addressOfDatabase(const std::string& server, const std::string& database);

}  // namespace kelvaro::script
