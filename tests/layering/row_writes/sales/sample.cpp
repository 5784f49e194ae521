// Each shape of row write the check refuses, and those it passes.
void Refused(Database& db, const std::string& table, const Variant& id) {
  db.execute("UPDATE tblsample SET a = 1 WHERE id = ?", {id});
  QueueWrite(db, "delete from tblsample where id = ?", {id});
  QueueWrite(db, std::string("DELETE FROM ") + table);
  QueueWrite(db, "UPDATE \"tblsample\" SET a = 1");
}
void Passed(Database& db, const Variant& day, const std::string& stands) {
  // rests on no row read: a counter worked in its statement.
  db.execute("UPDATE tblcounter SET n = n + 1");
  db.execute("DELETE FROM tblold WHERE Date < ?", {day});  // rests on no row read: a clean-up by date.
  // checks as read in its statement: the ticket's standing.
  QueueWrite(db,
             "UPDATE tblreceipt SET a = 1 WHERE ID = ? AND " + stands);
  msgBox("Please update the list, or delete from the menu");
  // UPDATE tblsample in a comment
  QueueWrite(db, "INSERT INTO tblsample (a) VALUES (1)");
}
void MarkedAbove(Database& db) {
  // rests on no row read: the statement under it alone.
  db.execute("UPDATE tblcounter SET n = n + 1");
  db.execute("UPDATE tblsample SET b = 2");
}
void CheckedWithIt(Database& db) {
  // checks as read in its transaction: the row as read, checked just above.
  QueueWrite(db, "DELETE FROM tblsample WHERE id = 1");
}
