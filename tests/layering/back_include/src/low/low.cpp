/*
 * Returns a constant and calls nothing from high/high.h, so only the include ties it to high.
 */
#include "low/low.h"

#include "high/high.h"

int Low() { return 1; }
