// The layout check over the sales windows, in each state they open in.
#include "fixtures/layout_check.h"
#include "sales/fraAdditions.h"
#include "sales/fraSaleType.h"
#include "tickets/delayed/fraDisplay3.h"
#include "sales_fixture.h"

namespace kelvaro {
namespace {

using testing::SalesShop;

// Both layouts, restaurant and retail with the switch offered.
TEST(SalesLayoutCheck, SalesScreenInBothLayoutsAndSources) {
  for (SalesLayout layout : {SalesLayout::Wide, SalesLayout::Small}) {
    for (const char* business : {"Restaurant", "Retail"}) {
      SCOPED_TRACE(business);
      SalesShop shop(layout);
      shop.db().execute("UPDATE tblBusiness SET Business = ?1, Switch = 'Yes'", {Variant(business)});
      testing::ExpectTidyLayout(shop.sales());
    }
  }
}

TEST(SalesLayoutCheck, ChooserPendingViewAndAdditions) {
  SalesShop shop;
  for (Form* f : {static_cast<Form*>(&shop.app().forms().get<fraSaleType>()),
                  static_cast<Form*>(&shop.app().forms().get<fraDisplay3>()),
                  static_cast<Form*>(&shop.app().forms().get<fraAdditions>())}) {
    f->show();
    testing::ExpectTidyLayout(*f);
  }
}

}  // namespace
}  // namespace kelvaro
