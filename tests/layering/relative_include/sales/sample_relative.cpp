// An include of another area's header by a path relative to this file: the
// compiler finds it beside the file, past the include folders of the
// libraries this one links.
#include "../catalog/menu_item_records.h"
// Also below the file's own folder, then up and out of it.
#include "sub/../../inventory/inventory_grid.h"

int SampleRelative() { return 1; }
