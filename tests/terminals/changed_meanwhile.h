// A press whose checked write's commit waits on the terminal's link (the
// test's proxy stalls it after its read went through) while another terminal
// writes: `change` runs `times` times, once before each try's commit, the
// next try's stall armed as the link goes on (past the rolled-back try's end
// and the next try's reads, `retryReads` exchanges). `ahead`: the press's
// exchanges in front of the write's first read.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/script/script_parser.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/temp_folder.h"
#include "platform/dialogs/scripted_dialogs.h"

namespace kelvaro::testing {

inline void PressWhileChanged(PgProxy& proxy, WalkTerminal& till, const std::string& press, int times,
                              const std::function<void()>& change, int ahead = 0, int retryReads = 1) {
  ASSERT_EQ(proxy.command("stall-one-after " + std::to_string(ahead + 1)), "ok");
  std::thread other([&] {
    for (int time = 1; time <= times; ++time) {
      for (int i = 0; i < 500 && proxy.held() < 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      change();
      proxy.command(time < times ? "thaw-then-stall-one-after " + std::to_string(retryReads + 1) : "thaw");
    }
  });
  till.runner().run(script::parseScript(press, "the press"));
  other.join();
  ASSERT_EQ(proxy.command("thaw"), "ok");
}

// A terminal started on the shop at `address` with `open` run, then its
// `press` made as PressWhileChanged makes it: the texts of the boxes the
// press showed, each ended by a line break.
inline std::string BoxesOfPressWhileChanged(PgProxy& proxy, const std::string& address, const std::string& open,
                                            const std::string& press, int times, const std::function<void()>& change,
                                            int ahead = 0, int retryReads = 1) {
  TempFolder folder;
  WalkTerminal till(folder.path(), address);
  till.runner().run(script::parseScript(open, "open"));
  auto& dialogs = dynamic_cast<ScriptedDialogs&>(till.app().dialogs());
  const std::size_t before = dialogs.messages().size();
  PressWhileChanged(proxy, till, press, times, change, ahead, retryReads);
  const std::vector<DialogRecord> all = dialogs.messages();
  std::string boxes;
  for (std::size_t i = before; i < all.size(); ++i) boxes += all[i].text + "\n";
  return boxes;
}

}  // namespace kelvaro::testing
