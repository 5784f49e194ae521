/*
 * Adds one to what Low() returns, so High() gives 2 while Low() gives 1.
 */
#include "high/high.h"

#include "low/low.h"

int High() { return Low() + 1; }
