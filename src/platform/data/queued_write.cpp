// QueueWrite: on a server, the connection's queue of writes.
#include "platform/data/queued_write.h"

#include "platform/data/server.h"

namespace kelvaro {

void QueueWrite(Database& db, const std::string& sql, const Params& params) {
  if (detail::ServerConnection* server = db.serverConnection(); server && db.inTransaction() && server->queue(sql, params))
    return;
  db.execute(sql, params);
}

}  // namespace kelvaro
