// Binds the cost first and the id second; an id that no row bears changes nothing.
void SetCost(Database& db, std::int64_t id, double cost) {
  db.execute("UPDATE tblplates SET cost = ? WHERE id = ?", {cost, id});
}
