// fraPlate: printing — the menu-item cards through the print options window,
// and the cover page of the current plate (name, picture, description).
#include "catalog/menu_item_records.h"
#include "core/database/open_database.h"
#include "core/printer_check.h"
#include "menu/fraPlate.h"
#include "menu/fraPrintPlate.h"
#include "menu/plate_line_records.h"
#include "menu/plate_description.h"
#include "menu/plate_pictures.h"
#include "platform/app/app.h"
#include "platform/print/picture.h"
#include "platform/print/printer.h"
#include "platform/value/text.h"

namespace kelvaro {

void fraPlate::cmdPrint_Click() {
  if (lstPlate.listCount() == 0) return;
  mnuPPrint_Click();
}

// The cards print through the print options window: at once with its
// opening options for several plates, else shown for the user's choices.
void fraPlate::mnuPPrint_Click() {
  if (!PrinterInstalled(app())) return;
  ChooseReceiptPrinter(app());
  if (lstPlate.selCount() > 1) {
    if (!app().forms().has("fraPrintPlate")) return;
    if (auto* options = dynamic_cast<fraPrintPlate*>(app().forms().get("fraPrintPlate"))) {
      options->Command1_Click();
      options->unload();
    }
  } else {
    openEditor("fraPrintPlate");
  }
}

void fraPlate::cmdPrintpic_Click() {
  if (!lstPlate.enabled()) return;
  if (!PrinterInstalled(app())) return;
  ChooseReceiptPrinter(app());
  if (Check2.value() != 1) return;
  app().guard("cmdPrintpic_Click", [&] {
    const std::int64_t id = currentPlateId();
    const auto record = MenuItemRow(MainDatabase(app()), id);
    if (!record) return;
    Printer& p = app().printers().printer();
    p.setFontBold(false);
    p.setFontName("Book Antiqua");
    for (int i = 0; i < 8; ++i) p.print();
    p.setFontSize(22);
    p.setFontBold(true);
    p.print({record->field("plate").toTextOrEmpty()});
    p.setFontBold(false);
    p.setFontSize(10);
    const std::string rule = String(162, "-");
    p.print({rule});
    const std::string stored = record->field("picturepath").toTextOrEmpty();
    if (!stored.empty()) {
      // The picture box at its design size, half as large again.
      constexpr double kWidth = 5415 * 1.5, kHeight = 4215 * 1.5;
      p.print();
      p.print();
      p.setCurrentX(1500);
      const double top = p.currentY();
      if (auto file = PlatePictureFile(app().folder(), stored)) {
        try {
          p.paintPicture(Picture::load(*file), 1500, top, kWidth, kHeight);
        } catch (const RuntimeError&) {
          // A missing or unreadable picture leaves its space empty.
        }
      }
      p.setCurrentY(top + kHeight);
    }
    p.print();
    p.print();
    p.print({rule});
    p.print();
    p.setFontName("Book Antiqua");
    p.setFontSize(10);
    PrintPlateDescription(app(), p, id);
    p.endDoc();
  });
}

}  // namespace kelvaro
