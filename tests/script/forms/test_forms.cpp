// The scenario runner's test forms.
#include "script/forms/test_forms.h"

#include "platform/app/app.h"
#include "platform/system/files.h"
#include "platform/value/format.h"

namespace kelvaro::testing {

// Builds two small forms and the program that hosts them, so that a scenario can drive controls
// and read the outcome back from labels, the database, files or the printer. The constructor wires
// the handlers, which mostly write what happened into lblResult. The program registers the forms
// by name in its prepare step, and its startUp step opens the main database and adds the table
// that the save handler inserts into.
frmTest::frmTest() : Form("frmTest") {
  setCaption("Runner Test");
  cmdOff.setEnabled(false);
  optA.setContainer(&fraOptions);
  optB.setContainer(&fraOptions);
  cboKind.addItem("Dine In");
  cboKind.addItem("Take Out");
  flxg.setRows(3);
  flxg.setCols(2);
  // Each cell's text spells its own zero-based position, so a click on row 2, column 1 puts "r2c1"
  // in lblResult.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) flxg.setTextMatrix(r, c, "r" + std::to_string(r) + "c" + std::to_string(c));
  tmrClock.setInterval(1000);
  tmrOff.setInterval(1000);
  tmrOff.setEnabled(false);
  mnuFileSave.setContainer(&mnuFile);

  cmdHello.onClick = [this] { app().dialogs().msgBox("Hello", MsgButtons::OK, "Greeting"); };
  cmdAsk.onClick = [this] {
    const MsgAnswer a = app().dialogs().msgBox("Delete it?", MsgButtons::YesNo, "Deleting Item");
    lblResult.setCaption(std::string(answerName(a)));
  };
  // A dialog that returns no value shows as "(cancelled)", which keeps it distinct from an empty
  // answer.
  cmdName.onClick = [this] { lblResult.setCaption(app().dialogs().inputBox("Your name?").value_or("(cancelled)")); };
  cmdOpen.onClick = [this] { lblResult.setCaption(app().dialogs().openFile({}).value_or("(cancelled)")); };
  cmdSave.onClick = [this] {
    // Only Name is supplied; ID is the table's counter column.
    app().dbMain->execute("INSERT INTO tblTest (Name) VALUES (?)", {txtName.text()});
    app().state<TestState>().strTestFlag = "Yes";
  };
  cmdExport.onClick = [this] {
    // The folder has to exist before names.txt can be written into it.
    makeFolders(app().folder().resolve("export"));
    writeLines(app().folder().resolve("export\\names.txt"), {"Name", txtName.text()});
  };
  cmdPrint.onClick = [this] {
    Printer& p = app().printers().printer();
    p.print({PrintItem("NEW SALE")});
    p.print({PrintItem(txtName.text())});
    p.endDoc();
  };
  cmdOther.onClick = [this] { registry()->get("frmOther")->show(); };
  cmdBroken.onClick = [this] {
    app().guard("cmdBroken_Click", [this] { app().dbMain->execute("DELETE FROM tblNowhere"); });
  };
  cmdOff.onClick = [this] { lblResult.setCaption("Off pressed"); };
  cmdTab.onClick = [this](int i) { lblResult.setCaption("Tab " + std::to_string(i)); };
  txtName.onChange = [this] { lblEcho.setCaption(txtName.text()); };
  // The key code arrives by reference and is left unchanged; 13 is the carriage return.
  txtName.onKeyPress = [this](int& ascii) {
    if (ascii == 13) lblResult.setCaption("Enter");
  };
  chkDone.onClick = [this] { lblClicks.setCaption(std::to_string(++clicks_)); };
  cboKind.onClick = [this] { lblResult.setCaption(cboKind.text()); };
  flxg.onClick = [this] { lblResult.setCaption(flxg.text()); };
  flxg.onDblClick = [this] { lblResult.setCaption("double " + flxg.text()); };
  tmrClock.onTimer = [this] { lblClock.setCaption(FormatDateTime(app().clock().now(), "h:mm AM/PM")); };
  mnuFileSave.onClick = [this] { lblResult.setCaption("Saved"); };
}

void frmTest::Form_Load() {
  lblScreen.setCaption(std::to_string(app().screen().widthPixels()));
  std::string names;
  // The comma goes in only once names holds text, so printers A and B give "A,B" and no printers
  // give an empty caption.
  for (const InstalledPrinter& p : app().printers().installed()) names += (names.empty() ? "" : ",") + p.deviceName;
  lblPrinters.setCaption(names);
}

frmOther::frmOther() : Form("frmOther") { setCaption("Other"); }

void frmOther::Form_QueryUnload(int& cancel, int) {
  // A nonzero cancel keeps the form loaded; with the box unticked, cancel stays as the caller set
  // it.
  if (chkKeep.value() == 1) cancel = 1;
}

namespace {

// Checks for the table first, so a database that already has it keeps its rows.
void addTestTable(Database& db) {
  if (!db.tableExists("tblTest"))
    db.createTable("tblTest", {{"ID", FieldDef::Type::Counter}, {"Name", FieldDef::Type::Text, 50}});
}

}  // namespace

script::ScriptProgram testProgram() {
  script::ScriptProgram program;
  program.prepare = [](App& app) {
    app.forms().add<frmTest>("frmTest");
    app.forms().add<frmOther>("frmOther");
    app.state<TestState>();
  };
  program.startUp = [](App& app) {
    script::openMainDatabase(app);
    addTestTable(*app.dbMain);
  };
  // The temporary that open returns lasts until the end of the full expression, so the database
  // outlives the addTestTable call.
  program.prepareDatabase = [](App&, const std::filesystem::path& file) { addTestTable(*Database::open(file, true)); };
  return program;
}

}  // namespace kelvaro::testing
