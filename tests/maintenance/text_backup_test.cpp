// The text backup window's run: a file that can't be written shows the
// "Error Reporting" box, the other data sets are still written, and no
// completion is claimed.
#include <gtest/gtest.h>

#include "fixtures/shop_app.h"
#include "maintenance/fraBackup.h"
#include "platform/app/app.h"
#include "platform/system/files.h"

namespace kelvaro {
namespace {

TEST(TextBackup, AFailedFileIsReportedAndNoCompletionIsClaimed) {
  testing::ShopApp t;
  // A folder stands where "units.csv" must go: the file can't take its name.
  std::filesystem::create_directories(t.path() / "Backup" / "units.csv" / "held");
  auto& window = t.app().forms().get<fraBackup>();
  window.show();
  window.Command2.press();
  std::vector<std::string> texts;
  for (const auto& m : t.dialogs().messages()) texts.push_back(m.title == "Error Reporting" ? "Error Reporting" : m.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Backup May Take Some Time, Please Be Patient", "Error Reporting"}));
  EXPECT_TRUE(fileExists(t.path() / "Backup" / "categories.csv"));
  EXPECT_TRUE(fileExists(t.path() / "Backup" / "Reports.csv"));
  EXPECT_FALSE(t.app().forms().isLoaded("fraBackup"));
}

}  // namespace
}  // namespace kelvaro
