// The sale context the sales screen, the sale-type chooser and the windows
// that take a ticket share beside the screen's controls, by name.
#pragma once

#include <string>
#include <utility>

#include "platform/app/variables.h"

namespace kelvaro {

struct SalesState {
  std::string strSaleDate;      // the sale date (m/d/yyyy), set by the sale-type chooser
  std::string strSaleCustomer;  // the customer picked in a customer window
  std::string strStampTime;     // "Yes" for a delayed order: check-out keeps its time
  std::string strDelayedTime;   // the delayed order's time ("h:mm:00 AM")
  std::string strSaleMemory;    // "yes" or "no"; empty counts as off
  std::string strVoidTicket;    // "Yes": the next kitchen ticket is a void ticket
  std::string strChosenMenu;    // the menu last chosen in the menu chooser
  std::string strSummaryView;   // "Yes" while the item sales analysis shows its summary
  std::string strEditModifierLine;  // "Y" when the line last selected is a modifier line
  std::string strEditPartLine;      // "Y" when it is a combination part line
  // The order pad's line being entered or selected, for its frames.
  std::string strQuickButton;        // the item slot being entered
  std::string strQuickItemKind;      // its kind letter: "P" pizza, "T" combination, "F" other
  std::string strQuickLineId;        // the line's ID
  std::string strOptionLineId;       // the line the option frames attach to
  std::string strModifierLineId;     // the line the modifier lines attach to
  std::string strChildParentId;      // the line whose part lines are loaded
  std::string strQuickLastId;        // the item line added last
  std::string strQuickItem;          // the line's Item
  std::string strQuickUnitPrice;     // its UnitPrice
  std::string strQuickParentId;      // its menu item (plate id)
  std::string strOptionLineSubmenu;  // its Submenu (the plate id of an item line)
  std::string strTemp;               // "T" when the line is taxed, else "F"

  void bindVariables(VariableTable& table) {
    table.bind("strSaleDate", &strSaleDate);
    table.bind("strSaleCustomer", &strSaleCustomer);
    table.bind("strStampTime", &strStampTime);
    table.bind("strDelayedTime", &strDelayedTime);
    table.bind("strSaleMemory", &strSaleMemory);
    table.bind("strVoidTicket", &strVoidTicket);
    table.bind("strChosenMenu", &strChosenMenu);
    table.bind("strSummaryView", &strSummaryView);
    table.bind("strEditModifierLine", &strEditModifierLine);
    table.bind("strEditPartLine", &strEditPartLine);
    for (auto [name, member] : {std::pair{"strQuickButton", &strQuickButton},
                                {"strQuickItemKind", &strQuickItemKind},
                                {"strQuickLineId", &strQuickLineId},
                                {"strOptionLineId", &strOptionLineId},
                                {"strModifierLineId", &strModifierLineId},
                                {"strChildParentId", &strChildParentId},
                                {"strQuickLastId", &strQuickLastId},
                                {"strQuickItem", &strQuickItem},
                                {"strQuickUnitPrice", &strQuickUnitPrice},
                                {"strQuickParentId", &strQuickParentId},
                                {"strOptionLineSubmenu", &strOptionLineSubmenu},
                                {"strTemp", &strTemp}})
      table.bind(name, member);
  }
};

}  // namespace kelvaro
