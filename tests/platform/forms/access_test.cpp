// Access by name: null controls, properties as Variants, enumeration.
#include "forms_fixture.h"

#include <algorithm>

namespace kelvaro::test {
namespace {

// A name the form lacks gives a null control: writes do nothing, reads give empty.
TEST_F(FormsTest, MissingNameGivesNullControl) {
  TestForm& f = shown();
  Control& missing = f.control("lblSubTotal");
  EXPECT_TRUE(missing.isNull());
  EXPECT_FALSE(missing.set("Caption", "12.00"));
  EXPECT_TRUE(missing.get("Caption").isEmpty());
  Label& typed = f.control<Label>("lblSubTotal");
  typed.setCaption("12.00");
  EXPECT_EQ(typed.caption(), "");
  f.control<CommandButton>("cmdMissing").press();
  EXPECT_TRUE(f.trace.empty());
}

// A name of another kind also gives the null control of the kind asked for.
TEST_F(FormsTest, WrongKindGivesNullControl) {
  TestForm& f = shown();
  EXPECT_TRUE(f.control<TextBox>("lblA").isNull());
  EXPECT_EQ(&f.control<Label>("LBLA"), &f.lblA);  // names ignore case
}

// Under strict look-ups (the tests' and scenarios' runs) a plain look-up of a
// name the form lacks, or of another kind, stops the program naming both; a
// look-up that says it may miss stays quiet, and a form outside any registry
// is never stopped.
TEST_F(FormsTest, StrictLookUpOfAMissingControlStops) {
  TestForm& f = shown();
  registry.setStrictControlLookups(true);
  EXPECT_TRUE(f.controlIfAny("lblSubTotal").isNull());
  EXPECT_TRUE(f.controlIfAny<TextBox>("lblA").isNull());
  EXPECT_EQ(f.findControl("lblSubTotal"), nullptr);
  EXPECT_EQ(&f.control<Label>("LBLA"), &f.lblA);
  EXPECT_DEATH(f.control("lblSubTotal"), "frmTest has no control lblSubTotal");
  EXPECT_DEATH(f.control<TextBox>("lblA"), "frmTest has no control lblA");
  EXPECT_DEATH(f.control("cmdTab", 3), "frmTest has no control cmdTab\\(3\\)");
  Form loose("frmLoose");
  EXPECT_TRUE(loose.control("lblSubTotal").isNull());
}

// Properties by name read and write the typed state, with the same events.
TEST_F(FormsTest, PropertiesByName) {
  TestForm& f = shown();
  EXPECT_TRUE(f.control("chkA").set("Value", 1));
  EXPECT_TRUE(f.control("txtA").set("text", "100"));
  EXPECT_TRUE(f.control("cmdOK").set("BackColor", "#C0FFFF"));
  EXPECT_EQ(f.cmdOK.backColor(), Color(0xC0FFFF));
  EXPECT_EQ(f.control("cmdOK").get("BackColor"), Variant("#C0FFFF"));
  EXPECT_EQ(f.control("txtA").get("Text"), Variant("100"));
  EXPECT_EQ(f.control("chkA").get("Visible"), Variant(true));
  EXPECT_EQ(f.trace, (Trace{"chkA_Click 1", "txtA_Change 100"}));
}

// Indexed properties take their indexes; a wrong count of indexes reads empty.
TEST_F(FormsTest, IndexedPropertiesByName) {
  TestForm& f = shown();
  f.lstA.addItem("Soup");
  f.lstA.setItemData(0, 40000);
  const int one[] = {0};
  const int cell[] = {0, 1};
  EXPECT_EQ(f.control("lstA").get("List", one), Variant("Soup"));
  EXPECT_EQ(f.control("lstA").get("ItemData", one), Variant(40000));
  EXPECT_TRUE(f.control("flxg").set("TextMatrix", "Qty", cell));
  EXPECT_EQ(f.flxg.textMatrix(0, 1), "Qty");
  EXPECT_TRUE(f.control("lstA").get("List").isEmpty());
  EXPECT_FALSE(f.control("lstA").set("ListCount", 3));  // read-only
}

// Colours: "#RRGGBB" text or the original's &HBBGGRR number, compared exactly.
TEST(Color, ParseAndNumbers) {
  EXPECT_EQ(Color::parse("#FFE0C0"), Color::fromRgb(255, 224, 192));
  EXPECT_EQ(Color::parse("ffffff"), colors::kWhite);
  EXPECT_EQ(Color::parse("#FFF"), std::nullopt);
  EXPECT_EQ(Color::fromBgr(0xC0E0FF), Color(0xFFE0C0));
  EXPECT_EQ(Color(0xC0FFFF).toHex(), "#C0FFFF");
}

// The form's own properties by name.
TEST_F(FormsTest, FormPropertiesByName) {
  TestForm& f = shown();
  EXPECT_EQ(f.get("Caption"), Variant("Test Window"));
  EXPECT_TRUE(f.set("Enabled", false));
  EXPECT_FALSE(f.enabled());
  EXPECT_EQ(f.get("ActiveControl"), Variant("cmdOK"));
  EXPECT_FALSE(f.set("Name", "x"));
}

// hasProperty names the form's own properties in any letter case, the
// read-only ones too; a control's property is not the form's.
TEST(FormProperties, HasPropertyKnowsTheFormsOwnNames) {
  const std::pair<const char*, bool> cases[] = {{"Caption", true},       {"keypreview", true}, {"ScaleHeight", true},
                                                {"ActiveControl", true}, {"Name", true},       {"Text", false},
                                                {"ListIndex", false},    {"", false}};
  for (auto [name, known] : cases) EXPECT_EQ(Form::hasProperty(name), known) << name;
}

// Every kind carries a tool tip text, by name too; a change is told to the
// front end once, and a missing control keeps none.
TEST_F(FormsTest, ToolTipTextOfEveryKind) {
  RecordingObserver seen;
  registry.addObserver(&seen);
  TestForm& f = shown();
  f.flxg.setToolTipText("Double Click Here For  Full Recipe View.");
  f.flxg.setToolTipText("Double Click Here For  Full Recipe View.");
  EXPECT_TRUE(f.control("lblA").set("ToolTipText", "Click here to open plate filter tool."));
  EXPECT_EQ(f.lblA.toolTipText(), "Click here to open plate filter tool.");
  EXPECT_EQ(f.control("FLXG").get("tooltiptext"), Variant("Double Click Here For  Full Recipe View."));
  EXPECT_EQ(std::count(seen.events.begin(), seen.events.end(), "flxg.ToolTipText"), 1);
  f.control<Label>("lblMissing").setToolTipText("Note");
  EXPECT_TRUE(f.control("lblMissing").get("ToolTipText").isEmpty());
  registry.removeObserver(&seen);
}

// The renderer enumerates every control with its kind, name, container and geometry.
TEST_F(FormsTest, EnumerateControls) {
  TestForm& f = shown();
  f.chkA.move(120, 240, 1500, 300);
  std::vector<std::string> inBox;
  for (Control* c : f.controls()) {
    if (c->container() == &f.fraBox) inBox.push_back(std::string(kindName(c->kind())) + " " + c->name());
  }
  EXPECT_EQ(inBox, (std::vector<std::string>{"CheckBox chkA", "OptionButton optA", "OptionButton optB"}));
  EXPECT_EQ(f.control("chkA").get("Width"), Variant(1500));
}

}  // namespace
}  // namespace kelvaro::test
