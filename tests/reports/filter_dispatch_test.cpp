// The filter's dispatch writes the period texts into the report window it
// serves before the routine runs:
// shown here on windows with just the labels the dispatch writes.
#include <gtest/gtest.h>

#include "shell/system_forms.h"
#include "fixtures/shop_app.h"
#include "platform/forms/form_registry.h"
#include "reports/filter/fraFilter.h"

namespace kelvaro::testing {
namespace {

// A report window of another area, reduced to its period labels.
class PeriodLabels : public Form {
 public:
  // The name is a parameter because this one class stands for both report windows.
  explicit PeriodLabels(const char* name) : Form(name) {}
  Label lblDate{this, "lblDate"};
  Label lblMonth{this, "lblMonth"};
  Label lblYear{this, "lblYear"};
  Label lblFilter{this, "lblFilter"};
  Label lblPeriod{this, "lblPeriod"};
  Label lblPeriod2{this, "lblPeriod2"};
};

std::string caption(Form& f, const char* label) { return f.control<Label>(label).caption(); }

// Each case fills in every input of the filter and chooses one option, so the option and the
// report served alone decide which texts reach the window.
TEST(FilterDispatch, PeriodTextsReachTheReportWindow) {
  ShopApp shop;
  PrepareSystem(shop.app());
  // The name is captured by value: the factory runs later, when the loop variable is gone.
  for (const char* name : {"fraShop", "fraSummary"})
    shop.app().forms().add(name, [name] { return std::make_unique<PeriodLabels>(name); });
  const struct {
    FilteredReport report;
    int option;  // 1 date, 2 month, 3 year
    const char* window;
    std::vector<std::pair<const char*, const char*>> labels;
  } cases[] = {
      {FilteredReport::Expenses, 1, "fraShop", {{"lblDate", " 3/5/2008"}, {"lblFilter", "Date"}}},
      {FilteredReport::Expenses, 2, "fraShop",
       {{"lblDate", "December, 2008 "}, {"lblMonth", "12"}, {"lblYear", "2008"}, {"lblFilter", "Month"}}},
      {FilteredReport::Expenses, 3, "fraShop", {{"lblDate", " 2009"}, {"lblYear", "2009"}, {"lblFilter", "Year"}}},
      {FilteredReport::SalesSummary, 2, "fraSummary", {{"lblPeriod", "122008 "}, {"lblPeriod2", "December, 2008 "}}},
      {FilteredReport::SalesSummary, 3, "fraSummary", {{"lblPeriod", " 2009"}, {"lblPeriod2", " 2009"}}},
  };
  for (const auto& c : cases) {
    Form& target = *shop.app().forms().get(c.window);
    // Fetched anew for each case, since the press below unloads the filter.
    auto& filter = shop.app().forms().get<fraFilter>();
    filter.serve(c.report);
    filter.lblDate.setCaption(" 3/5/2008");
    // The list counts from 0, so 11 is December and month "12".
    filter.Combo1.setListIndex(11);
    // The blank at the end survives in "December, 2008 " and "122008 ", but lblYear gets "2008"
    // without it.
    filter.Text2.setText("2008 ");
    filter.Text1.setText(" 2009");
    OptionButton* options[] = {&filter.Option1, &filter.Option2, &filter.Option3};
    options[c.option - 1]->setValue(true);
    filter.Command2.press();
    EXPECT_FALSE(shop.app().forms().isLoaded("fraFilter")) << c.window << " " << c.option;
    for (const auto& [label, text] : c.labels) EXPECT_EQ(caption(target, label), text) << c.window << " " << label;
    // Three cases share fraShop; unloading it keeps a caption left by one from passing for the
    // next one's.
    target.unload();
  }
}

}  // namespace
}  // namespace kelvaro::testing
