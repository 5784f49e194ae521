// The wiring the two directory windows share (suppliers, customers): the
// button bar's style, the File menu (Print, Exit) and the list's right-click
// menu (Print, Delete), the list's click, double-click (Delete) and right
// click, and the bar's buttons. Both windows name these controls and
// handlers alike; each adds its own beyond them.
#pragma once

#include <functional>

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/data/write_runner.h"
#include "platform/forms/forms.h"
#include "platform/forms/keys.h"

namespace kelvaro {

// Command5 New, Command6 Cancel, Command1 Print, Command3 Delete,
// Command2 Update / Add, Command4 OK.
template <class Directory>
void WireDirectory(Directory& w, ListBox& list, void (Directory::*listClick)()) {
  for (CommandButton* b : {&w.Command5, &w.Command6, &w.Command1, &w.Command3, &w.Command4}) b->setStyle(1);
  DesignMenus({{&w.mnuFile, nullptr, "File"},
               {&w.mnuPrint, &w.mnuFile, "Print"},
               {&w.mnuExit, &w.mnuFile, "Exit"},
               {&w.mnuPFile, nullptr, "File"},
               {&w.mnuPPrint, &w.mnuPFile, "Print"},
               {&w.mnuPDelete, &w.mnuPFile, "Delete"}});
  w.mnuPFile.setVisible(false);

  list.onClick = [&w, listClick] { (w.*listClick)(); };
  list.onDblClick = [&w] { w.Command3.press(); };
  list.onMouseDown = [&w](int button, int, int, int) {
    if (button == keys::kRightButton) w.popupMenu(w.mnuPFile);
  };
  w.Command2.onClick = [&w] { w.Command2_Click(); };
  w.Command3.onClick = [&w] { w.Command3_Click(); };
  w.Command5.onClick = [&w] { w.Command5_Click(); };
  w.Command6.onClick = [&w] { w.Command6_Click(); };
  w.Command1.onClick = [&w] { w.mnuPrint_Click(); };
  w.Command4.onClick = [&w] { w.unload(); };
  w.mnuPrint.onClick = [&w] { w.mnuPrint_Click(); };
  w.mnuExit.onClick = [&w] { w.Command4.press(); };
  w.mnuPPrint.onClick = [&w] { w.mnuPrint_Click(); };
  w.mnuPDelete.onClick = [&w] { w.Command3_Click(); };
}

// Before a press or a road out of the directory: its add whose commit was
// not known asked by `key`, and the list a stored write could not read
// (`listUnread`, which `showStored` sets as it reads) read again. False, its
// box shown, while the server can't tell or the list can't be read; found
// stored or read again, the directory shows what stands (`reshown` set).
inline bool SettleDirectoryAdd(App& a, WriteKey& key, const bool& listUnread, const char* source,
                               const std::function<void()>& showStored, bool* reshown) {
  bool found = false;
  if (key.unsettled() &&
      !a.guard(source, [&] { found = key.settle(MainDatabase(a), "Press it again once it answers."); }))
    return false;
  const bool reread = found || listUnread;
  if (reread) showStored();
  if (reshown) *reshown = reread;
  return !listUnread;
}

}  // namespace kelvaro
