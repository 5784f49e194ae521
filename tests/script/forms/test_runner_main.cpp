// The runner's test build: kelvaro-script with the test forms.
#include "script/forms/test_forms.h"
#include "app/script/script_main.h"

int main(int argc, char** argv) {
  return kelvaro::script::runScriptProgram(argc, argv, kelvaro::testing::testProgram());
}
