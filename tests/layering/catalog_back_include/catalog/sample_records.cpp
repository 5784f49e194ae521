// The shared records reaching up into sales, which stands on them.
#include "sales/chooser_records.h"
