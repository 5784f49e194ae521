/*
 * Reaches the sales screen by pointer in two functions, and in Fine() through calls given the app
 * or its state.
 */
#include "sales/sales_screen.h"
#include "sales/sale_calls.h"
void Sample(App& a) { if (SalesScreen* s = LoadedSales(a)) s->cmdPrint2.press(); }
void Other(App& a) { CurrentSales(a)->show(); }
void Fine(App& a) { PrintKitchenTicket(a); ShowOver(a.state<ScreenLayout>().frmCurrentSales); }
