// fraAbout: the About box. The version numbers come from the build.
#include "shell/prefs/fraAbout.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/dialog_close.h"
#include "platform/app/app.h"

namespace kelvaro {

// Builds the About box around a version text joined from three build macros: 2, 5 and 1 would give
// "Version 2.5.1". The constructor only lays out; title, version and position follow in Form_Load.
// OK and the close box both end in Form_QueryUnload, but only OK runs cmdOK_Click first.
std::string VersionText() {
  return "Version " + std::to_string(KELVARO_VERSION_MAJOR) + "." + std::to_string(KELVARO_VERSION_MINOR) + "." +
         std::to_string(KELVARO_VERSION_PATCH);
}

fraAbout::fraAbout() : Form("fraAbout") {
  move(0, 0, 5730, 3900);
  Image1.move(240, 240, 1200, 1200);
  lblVersion.setCaption("Version");
  lblVersion.move(1680, 360, 3720, 285);
  Label3.setCaption("Point of sale and back office for restaurants and shops.");
  Label3.setWordWrap(true);
  Label3.move(1680, 840, 3720, 600);
  lblDisclaimer.setCaption("This program is provided as is, without warranty of any kind.");
  lblDisclaimer.setWordWrap(true);
  lblDisclaimer.move(240, 1680, 5160, 855);
  cmdOK.setStyle(1);
  cmdOK.setCaption("OK");
  cmdOK.setDefault(true);
  // Default and cancel sit on one button, so Enter and Escape both run cmdOK_Click.
  cmdOK.setCancel(true);
  cmdOK.move(4200, 2760, 1215, 615);
  cmdOK.onClick = [this] { cmdOK_Click(); };
}

void fraAbout::Form_Load() {
  CentreOnScreen(*this);
  setCaption("About " + std::string(kProgramTitle));
  lblVersion.setCaption(VersionText());
}

void fraAbout::cmdOK_Click() {
  // Guarded: after a failed reload the menu is still shown and the box still closes.
  app().guard("cmdOK_Click", [&] { ReloadSettings(app()); });
  if (Form* menu = app().forms().get("fraMenu")) menu->show();
  unload();
}

void fraAbout::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
