// ControlArrayBase: the elements of a control array by index, run-time Load
// and Unload.
#include "platform/forms/control_array.h"

#include <algorithm>

#include "platform/forms/form.h"

namespace kelvaro {

ControlArrayBase::ControlArrayBase(Form* form, std::string name) : form_(form), name_(std::move(name)) {
  if (form_) form_->attachArray(*this);
}

ControlArrayBase::~ControlArrayBase() {
  // The last made goes first, as the form's list of controls expects.
  while (!elements_.empty()) elements_.pop_back();
  if (form_) form_->detachArray(*this);
}

int ControlArrayBase::lbound() const { return elements_.empty() ? 0 : elements_.front().index; }
int ControlArrayBase::ubound() const { return elements_.empty() ? -1 : elements_.back().index; }

std::vector<int> ControlArrayBase::indexes() const {
  std::vector<int> out;
  out.reserve(elements_.size());
  for (const Element& e : elements_) out.push_back(e.index);
  return out;
}

// The element of that index, else where it would go. Indexes are mostly
// 0 or 1 onwards without gaps: the element's place is tried first.
std::vector<ControlArrayBase::Element>::const_iterator ControlArrayBase::find(int index) const {
  if (!elements_.empty()) {
    const long long at = static_cast<long long>(index) - elements_.front().index;
    if (at >= 0 && at < static_cast<long long>(elements_.size()) &&
        elements_[static_cast<std::size_t>(at)].index == index)
      return elements_.begin() + at;
  }
  return std::lower_bound(elements_.begin(), elements_.end(), index,
                          [](const Element& e, int i) { return e.index < i; });
}

Control* ControlArrayBase::element(int index) const {
  const auto it = find(index);
  return it != elements_.end() && it->index == index ? it->control.get() : nullptr;
}

Control& ControlArrayBase::adopt(std::unique_ptr<Control> element, int index, bool runtime) {
  Control& c = *element;
  c.index_ = index;
  c.array_ = this;
  if (runtime) c.copyDesign(*elements_.front().control);
  if (elements_.empty() || elements_.back().index < index) {
    elements_.push_back({index, runtime, std::move(element)});
  } else {
    const auto it = elements_.begin() + (find(index) - elements_.begin());
    if (it != elements_.end() && it->index == index)
      *it = {index, runtime, std::move(element)};
    else
      elements_.insert(it, {index, runtime, std::move(element)});
  }
  if (runtime && form_ && form_->isLoaded()) {
    form_->notifyCreated(c);
  }
  return c;
}

bool ControlArrayBase::unload(int index) {
  const auto found = find(index);
  if (found == elements_.end() || found->index != index || !found->runtime) return false;
  const auto it = elements_.begin() + (found - elements_.begin());
  std::shared_ptr<Control> gone(std::move(it->control));
  elements_.erase(it);
  if (form_->activeControl_ == gone.get()) form_->activeControl_ = nullptr;
  form_->notifyRemoved(*gone);
  form_->detach(*gone);
  // From now on the element acts as a null control.
  gone->form_ = nullptr;
  gone->array_ = nullptr;
  // A handler of the element itself may be running: free it once idle.
  form_->loop().post([gone] {});
  return true;
}

}  // namespace kelvaro
