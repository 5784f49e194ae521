// The inventory manager's controls by the names other windows, scripts and
// the layout tables reach them by: each name holds the caption it stands
// for, on its tab, in both layouts (a null caption: the layout lacks it).
#include <gtest/gtest.h>

#include <string>

#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/shop_app.h"
#include "platform/forms/forms.h"

namespace kelvaro {
namespace {

// One label as both layouts should show it. Captions are compared exactly, so trailing spaces
// count, as in "Order Unit " and "Invoice ".
struct Named {
  const char* name;
  // Needed because captions repeat: "Item" is Label2 on tab 0, Label19 on tab 1 and Label12 on tab
  // 2.
  int tab;
  const char* wide;     // fraMainInv2
  const char* compact;  // fraMainInv1
};

// Null and "" mean different things. Label42 is null for the compact layout, so it must not exist
// there, while Label54 has "" and must exist with an empty caption. "Storage Location" is Label41
// in one layout and Label42 in the other, so each has a null on the opposite side.
constexpr Named kNames[] = {
    // VIEW / EDIT
    {"Label1", 0, "Item ID", "Item ID"},
    {"Label2", 0, "Item", "Item"},
    {"Label4", 0, "Order Unit ", "Unit "},
    {"Label5", 0, "Order Unit Cost", "Unit Cost"},
    {"Label6", 0, "Supplier", "Supplier"},
    {"Label7", 0, "Reorder Qnt.", "Reorder Qnt."},
    {"Label8", 0, "Beginning Qnt.", "Beginning Qnt."},
    {"Label9", 0, "Minimum Qnt.", "Min Qnt."},
    {"Label10", 0, "Notes", "Note"},
    {"Label37", 0, "Sale Unit", "Sale Unit"},
    {"Label38", 0, "Discount (%)", "Discount (%)"},
    {"Label40", 0, "Sale Price", "Sale Price"},
    {"Label41", 0, nullptr, "Storage Location"},
    {"Label42", 0, "Storage Location", nullptr},
    {"Label43", 0, "Spec Unit", nullptr},
    {"Label44", 0, "Total Inv. Cost :", nullptr},
    {"Label45", 0, "Total Inv. Budget :", nullptr},
    {"Label47", 0, "Inv. Percent % :", nullptr},
    {"Label49", 0, "Period :", nullptr},
    // ORDERING
    {"Label39", 1, "Item ID", "Item ID"},
    {"Label19", 1, "Item", "Item"},
    {"Label26", 1, "Unit Spec", "Unit Spec"},
    {"Label27", 1, "Unit", "Unit"},
    {"Label28", 1, "Unit Cost", "Unit Cost"},
    {"Label29", 1, "Reorder Qnt.", "Reorder Qnt."},
    {"Label30", 1, "Supplier", "Supplier"},
    {"Label32", 1, "Notes", "Notes"},
    {"Label48", 1, "Total Cost : ", "Total Cost : "},
    {"Label54", 1,
     "NOTE : The Estimated quantity is the automatically generated reorder quantity of items. You MUST enter the "
     "actual reorder quantity of every item being ordered for the total count to be accurate. ",
     ""},
    // RECEIVING
    {"Label11", 2, "Invoice ", "Invoice "},
    {"Label21", 2, "Supplier", "Supplier"},
    {"Label20", 2, "Discount", "Discount"},
    {"Label17", 2, "Sales Tax", "Sales Tax"},
    {"Label25", 2, "Shipping", "Shipping"},
    {"Label22", 2, "Payment Type", "Payment Type"},
    {"Label33", 2, "Check No.", "Check No."},
    {"Label34", 2, "Total Inv. Price", "Total Inventory Price"},
    {"Label57", 2, "Item ID", "Item ID"},
    {"Label12", 2, "Item", "Item"},
    {"Label15", 2, "Unit Spec.", "Unit Spec."},
    {"Label14", 2, "Unit", "Unit"},
    {"Label13", 2, "Qty Received", "Qty received"},
    {"Label24", 2, "Total Price", "Total Price"},
    {"Label16", 2, "New Unit Cost", "New Unit Cost"},
    {"Label36", 2,
     "NOTE : To add a new invoice press 'Add Invoice' then fill in the fields accordingly, once ALL items have been "
     "entered press the 'Finish' button to save the invoice.",
     "NOTE : To add a new invoice press 'Add Invoice' then fill in the fields accordingly, once ALL items have been "
     "entered press the 'Finish' button to save the invoice."},
};

// Every label of the three tabs answers to its name with its caption, on its tab.
TEST(InventoryControlNames, LabelsByNameInBothLayouts) {
  // Must outlive the loop, since the forms and controls used below are reached through its app.
  testing::ShopApp shop;
  PrepareSystem(shop.app());
  SelectScreenLayout(shop.app());
  // Both windows are checked in one run, whichever layout was selected above.
  for (const char* window : {"fraMainInv2", "fraMainInv1"}) {
    // Made a std::string first because == on two char pointers would compare addresses, not text.
    const bool wide = std::string(window) == "fraMainInv2";
    Form& form = *shop.app().forms().get(window);
    for (const Named& n : kNames) {
      const char* caption = wide ? n.wide : n.compact;
      Control* c = form.findControl(n.name);
      // A label the layout lacks must not be found at all; the loop then moves on, as there is no
      // caption or tab to check.
      if (!caption) {
        EXPECT_EQ(c, nullptr) << window << "." << n.name;
        continue;
      }
      // ASSERT ends the test here, because the next two checks go through the pointer. The others
      // are EXPECT, so one run can report several wrong labels, each with its window and name.
      ASSERT_NE(c, nullptr) << window << "." << n.name;
      EXPECT_EQ(c->get("Caption").toTextOrEmpty(), caption) << window << "." << n.name;
      EXPECT_EQ(c->containerTab(), n.tab) << window << "." << n.name;
    }
  }
}

}  // namespace
}  // namespace kelvaro
