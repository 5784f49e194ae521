// MasterCook XML recipe files (".mx2"): a pure reader from the file's bytes
// to its records, for the recipe import to store.
#pragma once

#include <string_view>
#include <vector>

#include "recipes/exchange/recipe_store.h"

namespace kelvaro {

// Every recipe element (<RcpE name= author=>) of the file in file order,
// read as elements wherever their tags stand: its servings (<Serv qty=>, 1
// when none above 0), ingredient elements (<IngR name= unit= qty=>),
// directions (<DirT>) joined into its notes by CR LF, and categories (<CatT>:
// the first in the first slot, the later ones newest first). A recipe that
// can't be read (no name, a quantity such as 1/0, an attribute without its
// closing quote) is returned with its reason; a last one without its
// </RcpE> goes through EndOfLastRecord (a tag cut by the file's end is a
// cut inside a line).
std::vector<ReadRecipeRecord> ReadMasterCookXmlFile(std::string_view bytes);
// The same reading, each record handed to the sink as soon as it is read.
void ReadMasterCookXmlRecords(std::string_view bytes, const RecipeRecordSink& sink);
// The same from a text file read a part at a time, one recipe element of
// it held at a time.
void ReadMasterCookXmlLines(TextFileReader& file, const RecipeRecordSink& sink);

}  // namespace kelvaro
