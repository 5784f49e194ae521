// Creates tblingredlist only when run; without IF NOT EXISTS it fails where the table already
// stands.
const char* kItems = "CREATE TABLE tblingredlist (ID INTEGER PRIMARY KEY, ingredientlist TEXT)";
