// A window file that holds SQL in each of the shapes the window check
// rejects; never compiled. Captions that only start with "Select" pass.
void fraSample::Form_Load() {
  Label1.setCaption("Select Menu");
  db.forEachRow("SELECT Name, EmpID FROM tblemployee", {}, fill);
  db.execute("insert into tblTips (Tip) values (?1)", {tip});
  db.execute("UPDATE tblreceipt SET Pickup = 'Yes' WHERE ID = ?1", {invoice});
  db.execute("Delete From tblsales WHERE Invoice = ?1", {invoice});
  db.forEachRow("SELECT Item, Quantity"
                " FROM tblsales WHERE Invoice = ?1", {invoice}, fill);
  db.openRecordset(std::string("select * from ") + table);
}
