// A test's loss of a terminal's link to its server at one exchange, made
// inside the connection (server_waits.cpp) as a network would make it: the
// request held unsent; the request through and its answers held; the link
// cut under the request; or, holding all, the answer held and every other
// connection (a question aside, a new connection) unanswered, the server
// not to be asked. The silence that the connection waits out on a real
// link before it asks what became of its session is not waited: the link
// is known lost, and the server has answered what reached it.
// `linkFault` is null but while a test arms it: the program never does.
#pragma once

namespace kelvaro {

enum class LinkLoss { StallOne, HoldAnswer, HoldAll, DropOne };

struct LinkFault {
  LinkLoss loss = LinkLoss::StallOne;
  long long after = -1;     // the exchanges let through first; -1: none lost, only counted
  long long exchanges = 0;  // the exchanges begun since it was armed
  bool struck = false;      // the loss was made
};

extern LinkFault* linkFault;

}  // namespace kelvaro
