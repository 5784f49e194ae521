// Registers the windows of the sales screen topic by name.
#include "sales/sales_forms.h"

#include "core/input/calendar_tags.h"
#include "platform/forms/form_registry.h"
#include "sales/fraAdditions.h"
#include "sales/fraCSubmenu.h"
#include "sales/fraMenuSelect.h"
#include "sales/fraPizza.h"
#include "sales/fraQuick.h"
#include "sales/fraSaleType.h"
#include "sales/fraSubmenu.h"
#include "sales/sales_screen.h"

namespace kelvaro {

void RegisterSalesForms(FormRegistry& registry) {
  registry.add<fraSales2>("fraSales2");
  registry.add<fraSales1>("fraSales1");
  registry.add<fraSaleType>("fraSaleType");
  registry.add<fraAdditions>("fraAdditions");
  registry.add<fraMenuSelect>("fraMenuSelect");
  registry.add<fraQuick>("fraQuick");
  registry.add<fraPizza>("fraPizza");
  registry.add<fraSubmenu>("fraSubmenu");
  registry.add<fraCSubmenu>("fraCSubmenu");
  registry.add<fraCEdit>("fraCEdit");
  RegisterCalendarWriter(registry, DateTarget::SaleType, [](App& app, DateBox, DateTime day) -> CalendarFocus {
    if (auto* type = LoadedWindow<fraSaleType>(app, "fraSaleType")) type->lblDate.setCaption(CalendarDateText(day));
    return {};
  });
}

}  // namespace kelvaro
