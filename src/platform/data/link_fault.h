// A test's loss of a terminal's link to its server at one exchange, made
// inside the connection (server_waits.cpp) as a network would make it: the
// request held unsent; the request through and its answers held; the link
// cut under the request; or, holding all, the answer held and every other
// connection (a question aside, a new connection) unanswered, the server
// not to be asked. The silence that the connection waits out on a real
// link before it asks what became of its session is not waited: the link
// is known lost, and the server has answered what reached it. Or the
// exchange only paused while the test looks at it, then let go as it came:
// its request held unsent, or sent and its answer held once the server has
// answered it whole; `look` is called with the session's port (as the server
// shows it, client_port) and the exchange goes on when it returns.
// `linkFault` is null but while a test arms it: the program never does.
#pragma once

#include <functional>

namespace kelvaro {

enum class LinkLoss { StallOne, HoldAnswer, HoldAll, DropOne, PauseRequest, PauseAnswer };

struct LinkFault {
  LinkLoss loss = LinkLoss::StallOne;
  long long after = -1;     // the exchanges let through first; -1: none lost, only counted
  long long exchanges = 0;  // the exchanges begun since it was armed
  bool struck = false;      // the loss was made
  std::function<void(long long port)> look;  // while an exchange pauses
};

extern LinkFault* linkFault;

}  // namespace kelvaro
