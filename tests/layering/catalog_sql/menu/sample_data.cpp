// Names the tables of items and plates in many shapes: in whole statements, as a column's
// qualifier, in joined strings, as bare names and in comments.
void Sample(Database& db, App& app, double cost, std::int64_t id) {
  db.execute("UPDATE tblplates SET cost = ? WHERE id = ?", {cost, id});
  // The name is in mixed case here, so only a search that ignores case finds it.
  db.forEachRow("SELECT ingredientlist FROM TblIngredList ORDER BY ID", {}, row);
  db.scalar("SELECT 1 FROM tblsales WHERE tblsales.ParentID = CAST(tblplates.id AS TEXT)");
  // Neither literal alone holds both the verb and the table; they must be joined first.
  db.execute(std::string("update ") + "tblingredlist set Onhand = 0");
  app.changed("tblingredlist");
  const std::string tables[] = {"tblunits", "tblplates"};
  db.execute("DELETE FROM tblplateitems WHERE PlateID = ?", {id});  // the lines of tblplates
  EmptyTables(db, {"tblplates", "tblplateitems"})  // emptied as tblplates
      .done();
}
