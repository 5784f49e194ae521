// ControlArrayBase: the elements of a control array by index, run-time Load
// and Unload.
#include "platform/forms/control_array.h"

#include "platform/forms/form.h"

namespace kelvaro {

ControlArrayBase::ControlArrayBase(Form* form, std::string name) : form_(form), name_(std::move(name)) {
  if (form_) form_->attachArray(*this);
}

ControlArrayBase::~ControlArrayBase() {
  if (form_) form_->detachArray(*this);
}

int ControlArrayBase::lbound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
int ControlArrayBase::ubound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }

std::vector<int> ControlArrayBase::indexes() const {
  std::vector<int> out;
  for (const auto& [i, c] : elements_) out.push_back(i);
  return out;
}

Control* ControlArrayBase::element(int index) const {
  auto it = elements_.find(index);
  return it == elements_.end() ? nullptr : it->second.get();
}

Control& ControlArrayBase::adopt(std::unique_ptr<Control> element, int index, bool runtime) {
  Control& c = *element;
  c.index_ = index;
  c.array_ = this;
  if (runtime) c.copyDesign(*elements_.begin()->second);
  elements_[index] = std::move(element);
  runtime_[index] = runtime;
  if (runtime && form_ && form_->isLoaded()) {
    form_->notifyCreated(c);
  }
  return c;
}

bool ControlArrayBase::unload(int index) {
  auto it = elements_.find(index);
  if (it == elements_.end() || !runtime_[index]) return false;
  std::shared_ptr<Control> gone(std::move(it->second));
  elements_.erase(it);
  runtime_.erase(index);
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
