// The scratch database of a script run on a server.
#include "app/script/script_server.h"

#include <libpq-fe.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>

namespace kelvaro::script {

namespace {

// The lock under which one runner at a time makes the template.
constexpr const char* kTemplateLock = "7061746803";

// A connection of the runner's own to the server's named database.
class Admin {
 public:
  explicit Admin(const std::string& address) : conn_(PQconnectdb(address.c_str())) {
    if (PQstatus(conn_) != CONNECTION_OK) {
      const std::string problem = PQerrorMessage(conn_);
      PQfinish(conn_);
      throw std::runtime_error("cannot reach the server " + address + ": " + problem);
    }
    run("SET client_min_messages = warning");
  }
  ~Admin() { PQfinish(conn_); }
  Admin(const Admin&) = delete;
  Admin& operator=(const Admin&) = delete;

  // Runs one statement; the first value of its answer ("" when none).
  std::string run(const std::string& sql) {
    PGresult* result = PQexec(conn_, sql.c_str());
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      const std::string problem = PQerrorMessage(conn_);
      PQclear(result);
      throw std::runtime_error(sql + ": " + problem);
    }
    std::string value = PQntuples(result) > 0 ? PQgetvalue(result, 0, 0) : "";
    PQclear(result);
    return value;
  }

 private:
  PGconn* conn_;
};

// The template belongs to this build of the program: named by the time and
// size of the running program, so a rebuilt program makes its own.
std::string templateName() {
  struct stat info {};
  if (::stat("/proc/self/exe", &info) != 0) return "kv_script_template";
  return "kv_script_template_" + std::to_string(static_cast<long long>(info.st_mtime)) + "_" +
         std::to_string(static_cast<long long>(info.st_size));
}

}  // namespace

std::string addressOfDatabase(const std::string& server, const std::string& database) {
  const std::size_t scheme = server.find("://");
  if (scheme == std::string::npos) throw std::runtime_error("--server needs a postgresql:// address");
  const std::size_t query = server.find('?', scheme + 3);
  const std::size_t path = server.find('/', scheme + 3);
  const std::size_t hostEnd = std::min(path, query);
  std::string address = server.substr(0, hostEnd) + "/" + database;
  if (query != std::string::npos) address += server.substr(query);
  return address;
}

ServerScratch::ServerScratch(const std::string& server, const std::function<void(const std::string&)>& prepare)
    : server_(server) {
  static std::atomic<int> serial{0};
  name_ = "kv_script_" + std::to_string(static_cast<long long>(::getpid())) + "_" + std::to_string(++serial);
  address_ = addressOfDatabase(server, name_);
  Admin admin(server);
  const std::string tmpl = templateName();
  admin.run(std::string("SELECT pg_advisory_lock(") + kTemplateLock + ")");
  try {
    if (admin.run("SELECT count(*) FROM pg_database WHERE datname = '" + tmpl + "'") == "0") {
      const std::string building = tmpl + "_" + std::to_string(static_cast<long long>(::getpid()));
      admin.run("DROP DATABASE IF EXISTS " + building + " WITH (FORCE)");
      admin.run("CREATE DATABASE " + building);
      if (prepare) prepare(addressOfDatabase(server, building));
      admin.run("ALTER DATABASE " + building + " RENAME TO " + tmpl);
    }
  } catch (...) {
    admin.run(std::string("SELECT pg_advisory_unlock(") + kTemplateLock + ")");
    throw;
  }
  admin.run(std::string("SELECT pg_advisory_unlock(") + kTemplateLock + ")");
  admin.run("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
  admin.run("CREATE DATABASE " + name_ + " TEMPLATE " + tmpl);
}

ServerScratch::~ServerScratch() {
  try {
    Admin(server_).run("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
  } catch (const std::exception&) {
    // the server is gone, and the database with it
  }
}

}  // namespace kelvaro::script
