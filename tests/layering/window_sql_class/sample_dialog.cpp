// Members of a window class defined in a file not named after a window; the
// free functions around them and another class's members are records code.
int CountEmployees(Database& db) { return db.scalar("SELECT count(*) FROM tblemployee").toInt(); }

void SampleDialog::Form_Load() {
  Label1.setCaption("Select Menu");
  db.execute("DELETE FROM tblsales WHERE Invoice = ?1", {invoice});
}

void SampleDialog::close() { unload(); }

void AddEmployee(Database& db) {
  db.execute("INSERT INTO tblemployee (Name) VALUES (?1)", {name});
}

std::string SampleRows::name() {
  return db.scalar("SELECT Name FROM tblemployee").toText();
}
