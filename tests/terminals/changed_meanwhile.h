// A press whose checked write's commit waits on the terminal's link (the
// test's proxy stalls it after its read went through) while another terminal
// writes: `change` runs `times` times, once before each try's commit, the
// next try's stall armed as the link goes on (past the rolled-back try's end
// and the next try's read).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "app/script/script_parser.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/round_trip_walk.h"

namespace kelvaro::testing {

inline void PressWhileChanged(PgProxy& proxy, WalkTerminal& till, const std::string& press, int times,
                              const std::function<void()>& change) {
  ASSERT_EQ(proxy.command("stall-one-after 1"), "ok");
  std::thread other([&] {
    for (int time = 1; time <= times; ++time) {
      for (int i = 0; i < 500 && proxy.held() < 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      change();
      proxy.command(time < times ? "thaw-then-stall-one-after 2" : "thaw");
    }
  });
  till.runner().run(script::parseScript(press, "the press"));
  other.join();
  ASSERT_EQ(proxy.command("thaw"), "ok");
}

}  // namespace kelvaro::testing
