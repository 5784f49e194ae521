// The recipe area's windows the menu item editor opens: the recipe area sets
// these when it registers its windows, so the menu area needs none of their
// headers.
#pragma once

#include <functional>

#include "core/window_calls.h"

namespace kelvaro {

class Form;

// How the editor uses the search window.
enum class PlateSearch {
  ByCategory,  // shown over the editor, searching plates by menu category
  ByName,      // shown over the editor, searching plates by name or description
  NamedNew,    // unseen: the plates whose name holds "- new" listed at once
};

// Set while the editor is opened only to list plates for the user to
// resolve (a refused backup or restore): its opening then adds no first
// plate of its own, so the refused command stores nothing.
struct PlateEditorOpening {
  bool toList = false;
};

struct PlateEditorCalls {
  // The search window set up for menu items.
  std::function<void(Form& caller, PlateSearch use)> Search;
  ShowWindow Units;  // the unit list's editor
};

}  // namespace kelvaro
