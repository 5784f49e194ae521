// The shared records reaching up into sales, which stands on them.
#include "sales/item_rows.h"
