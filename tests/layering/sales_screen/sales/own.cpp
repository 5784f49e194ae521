/*
 * Passes on the pointer from LoadedSales() untested, so a null one reaches the caller.
 */
#include "sales/sales_screen.h"
SalesScreen* Own(App& a) { return LoadedSales(a); }
