// Everything a window class needs: Form, the control kinds, control arrays,
// the registry of default instances.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/form_observer.h"
#include "platform/forms/form_registry.h"
