/*
 * Calls called() from user(), while definedNeverCalled() occurs just twice, once declared and once
 * defined.
 */
#include "sample.h"

namespace sample {

int definedNeverCalled(int a) { return a; }
int called(int a) { return a + Window().calledAccessor(); }
void Window::closeEvent() {}

int user() { return called(1); }

}  // namespace sample
