// Placement of a window that opens centred on the screen.
#include "core/centre_on_screen.h"

#include "platform/app/app.h"

namespace kelvaro {

void CentreOnScreen(Form& form) {
  if (!form.app()) return;
  const Screen& screen = form.app()->screen();
  form.move((screen.width() - form.width()) / 2, (screen.height() - form.height()) / 2, form.width(),
            form.height());
}

}  // namespace kelvaro
