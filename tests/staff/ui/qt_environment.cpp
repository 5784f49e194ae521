// The QApplication of the staff windows' front-end tests.
#include "fixtures/qt_application.h"

[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new kelvaro::testing::QtApplicationEnvironment);
