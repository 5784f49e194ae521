// The shared variable of the back-office windows, by name.
#pragma once

#include <string>

#include "platform/app/variables.h"

namespace kelvaro {

struct BackOfficeState {
  std::string strDisabledFormCaption;  // the caption of the window the Profit button left disabled

  void bindVariables(VariableTable& table) { table.bind("strDisabledFormCaption", &strDisabledFormCaption); }
};

}  // namespace kelvaro
