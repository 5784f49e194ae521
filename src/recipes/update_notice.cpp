// The update notice and its Internet shortcut.
#include "recipes/update_notice.h"

#include "core/database/program_files.h"
#include "core/database/shop_files.h"
#include "core/menu/web_shortcuts.h"
#include "platform/app/app.h"
#include "platform/system/files.h"

namespace kelvaro {

void ShowUpdateNotice(App& app) {
  app.dialogs().msgBox("You must backup and close this program before downloading and installing the update !",
                       MsgButtons::OK, "Update Warning !");
  const WebAddresses web = ReadWebAddresses(app);
  const std::filesystem::path shortcut = app.folder().resolve(kUpdateShortcutFile);
  try {
    RequireOwnFileTarget(app, shortcut);
    writeLines(shortcut, {"[Default]", "BASEURL=" + web.site, "", "[InternetShortcut]", "URL=" + web.update});
    app.shell().open(shortcut.string());
  } catch (const RuntimeError&) {
    // A shortcut that cannot be written or opened opens nothing.
  }
  std::error_code ec;
  std::filesystem::remove(shortcut, ec);
}

}  // namespace kelvaro
