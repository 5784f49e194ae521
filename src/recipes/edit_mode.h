// EditMode: whether an editor's save button stores a new row or rewrites the
// loaded one, and the caption that button shows for it.
#pragma once

namespace kelvaro {

enum class EditMode { Add, Update };

inline const char* EditModeCaption(EditMode mode) { return mode == EditMode::Update ? "Update" : "Add"; }

}  // namespace kelvaro
