// FormRegistry: default instances by class and by name, the loaded forms in
// load order, the active form, and the release of unloaded instances once
// the event loop is idle.
#include "platform/forms/form_registry.h"

#include <algorithm>

#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace {
// Keeps form factories in slots, creates and loads a slot's instance on first reference, and
// tracks the loaded forms until they unload. Look-ups by type or name that need a running form end
// in loadedInstance; Form reports back through formLoaded, formActivated, formHidden and
// formUnloaded, which keep the load order, the activation order and the modal openings in step.
// formUnloaded moves the instance from its slot to released_, which the idle callback empties, so
// a form outlives the event that unloaded it and its slot can build a fresh one.
constexpr int kObjectWasUnloaded = 364;
}  // namespace

FormRegistry::FormRegistry(App* app) : app_(app) {
  loop_.onIdle = [this] { released_.clear(); };
}

FormRegistry::~FormRegistry() {
  // The callback captures this, so it is detached before the members it touches are torn down.
  loop_.onIdle = nullptr;
  observers_.clear();
  released_.clear();
  // Later forms first, so that a form outlives the ones loaded after it.
  for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) {
    for (auto& slot : slots_) {
      if (slot->instance.get() == *it) slot->instance.reset();
    }
  }
  slots_.clear();
}

// Adding a class again updates its slot in place and keeps an instance that already exists. An
// empty name is never matched, since slotFor creates unnamed slots and two of them would otherwise
// count as the same form.
void FormRegistry::addSlot(std::string name, std::type_index type, Factory factory) {
  for (auto& slot : slots_) {
    if (slot->type == type || (!name.empty() && sameName(slot->name, name))) {
      slot->name = std::move(name);
      slot->type = type;
      slot->factory = std::move(factory);
      return;
    }
  }
  // Slots are held by pointer, so a Slot& stays valid when the vector grows, for instance while a
  // form's Load refers to a class not seen before.
  slots_.push_back(std::make_unique<Slot>(Slot{std::move(name), type, std::move(factory), nullptr}));
}

void FormRegistry::add(std::string name, Factory factory) {
  for (auto& slot : slots_) {
    if (sameName(slot->name, name)) {
      slot->factory = std::move(factory);
      return;
    }
  }
  slots_.push_back(std::make_unique<Slot>(Slot{std::move(name), std::nullopt, std::move(factory), nullptr}));
}

bool FormRegistry::has(std::string_view name) const { return slotByName(name) != nullptr; }

std::vector<std::string> FormRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& slot : slots_) out.push_back(slot->name);
  return out;
}

// A slot added by name alone has no type and does not match here. The new slot stays unnamed until
// loadedInstance takes the name from the form.
FormRegistry::Slot& FormRegistry::slotFor(std::type_index type, Factory factory) {
  for (auto& slot : slots_) {
    if (slot->type == type) return *slot;
  }
  slots_.push_back(std::make_unique<Slot>(Slot{std::string(), type, std::move(factory), nullptr}));
  return *slots_.back();
}

FormRegistry::Slot* FormRegistry::slotByName(std::string_view name) const {
  for (const auto& slot : slots_) {
    if (sameName(slot->name, name)) return slot.get();
  }
  return nullptr;
}

Form* FormRegistry::findByType(std::type_index type) const {
  for (const auto& slot : slots_) {
    if (slot->type == type) return slot->instance.get();
  }
  return nullptr;
}

Form& FormRegistry::instance(Slot& slot) {
  Form* form = loadedInstance(slot);
  if (form == nullptr) throw RuntimeError(kObjectWasUnloaded, "Object was unloaded");
  return *form;
}

Form* FormRegistry::loadedInstance(Slot& slot) {
  if (slot.instance) return slot.instance.get();
  // The instance is stored before load runs, so a reference to the same form from inside its Load
  // finds this one instead of creating another.
  slot.instance = slot.factory();
  Form& form = *slot.instance;
  // A registered name wins over the one the constructor gave; an unnamed slot adopts the form's
  // own.
  if (slot.name.empty()) slot.name = form.name_;
  form.name_ = slot.name;
  form.app_ = app_;
  form.registry_ = this;
  Form* created = &form;
  form.load();
  // A form whose Load unloaded it is gone (perhaps destroyed already).
  if (slot.instance.get() != created) return nullptr;
  return created;
}

Form* FormRegistry::get(std::string_view name) {
  Slot* slot = slotByName(name);
  return slot ? &instance(*slot) : nullptr;
}

std::unique_ptr<Form> FormRegistry::createDesign(std::string_view name) const {
  Slot* slot = slotByName(name);
  if (slot == nullptr) return nullptr;
  std::unique_ptr<Form> form = slot->factory();
  if (!slot->name.empty()) form->name_ = slot->name;
  form->fixAccessKeys();
  return form;
}

// Null means either an unknown name or a slot without an instance. During a form's Load the
// instance is already found.
Form* FormRegistry::find(std::string_view name) const {
  Slot* slot = slotByName(name);
  return slot ? slot->instance.get() : nullptr;
}

Form* FormRegistry::findByCaption(std::string_view caption) const {
  for (Form* f : loaded_) {
    if (f->caption() == caption) return f;
  }
  return nullptr;
}

// A window that is not open (its Load closed it) holds nothing.
void FormRegistry::disableUnder(Form& window, Form& beneath) {
  if (&window == &beneath || !window.isLoaded()) return;
  auto opening = std::find_if(openings_.begin(), openings_.end(), [&](const Opening& o) { return o.window == &window; });
  // A second call for the same window extends its opening, so the order of openings_ is that of
  // the first calls.
  if (opening == openings_.end()) opening = openings_.insert(openings_.end(), Opening{&window, {}});
  if (std::find(opening->beneath.begin(), opening->beneath.end(), &beneath) == opening->beneath.end())
    opening->beneath.push_back(&beneath);
  beneath.setEnabled(false);
}

void FormRegistry::enableBeneath(Form& window) {
  auto opening = std::find_if(openings_.begin(), openings_.end(), [&](const Opening& o) { return o.window == &window; });
  if (opening == openings_.end()) return;
  std::vector<Form*> beneath = std::move(opening->beneath);
  // The opening goes before anything is enabled, because enableUnheld asks holdsDisabled, which
  // would still count it. If A disabled M and B disabled M and A, closing B enables A while M
  // stays disabled for A.
  openings_.erase(opening);
  enableUnheld(beneath);
}

bool FormRegistry::holdsDisabled(const Form& beneath) const {
  return std::any_of(openings_.begin(), openings_.end(), [&](const Opening& o) {
    return std::find(o.beneath.begin(), o.beneath.end(), &beneath) != o.beneath.end();
  });
}

std::vector<Form*> FormRegistry::openedOver(const Form& window) const {
  for (const Opening& o : openings_)
    if (o.window == &window) return o.beneath;
  return {};
}

void FormRegistry::enableUnheld(const std::vector<Form*>& forms) {
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
    if ((*it)->isLoaded() && !holdsDisabled(**it)) (*it)->setEnabled(true);
  }
}

bool FormRegistry::unloadAll() {
  bool all = true;
  // Works on a copy, since unloading changes loaded_. Forms loaded meanwhile are not in the copy
  // and stay.
  std::vector<Form*> forms = loaded_;
  loop_.run([&] {
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
      // Unloading one form may have unloaded others; the address is looked up before the pointer
      // is used.
      if (std::find(loaded_.begin(), loaded_.end(), *it) == loaded_.end()) continue;
      if (!(*it)->unload()) all = false;
    }
  });
  return all;
}

void FormRegistry::addObserver(FormObserver* observer) {
  if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) observers_.push_back(observer);
}

void FormRegistry::removeObserver(FormObserver* observer) { std::erase(observers_, observer); }

// ---- called by Form ----

void FormRegistry::formLoaded(Form& form) {
  loaded_.push_back(&form);
  // The copy lets an observer add or remove observers while being told.
  std::vector<FormObserver*> observers = observers_;
  for (FormObserver* o : observers) o->formLoaded(form);
}

void FormRegistry::formActivated(Form& form) {
  if (active_ && active_ != &form) active_->active_ = false;
  active_ = &form;
  // Moves the form to the end: with A, B, C in the list, activating B gives A, C, B.
  std::erase(activation_, &form);
  activation_.push_back(&form);
}

// The window that was active last among the visible, enabled ones comes to
// the front when the active one goes.
void FormRegistry::formHidden(Form& form) {
  if (active_ != &form) return;
  // Cleared first, because activating the successor sets active_ again through formActivated.
  active_ = nullptr;
  for (auto it = activation_.rbegin(); it != activation_.rend(); ++it) {
    Form* f = *it;
    if (f != &form && f->isLoaded() && f->visible() && f->enabled()) {
      f->activate();
      // Must leave the loop here: activation reorders activation_ and invalidates the iterator.
      return;
    }
  }
}

// An unloading window leaves no opening behind: what its opening disabled
// passes to the window opened over it, or is enabled again.
void FormRegistry::formUnloaded(Form& form) {
  std::erase(loaded_, &form);
  auto own = std::find_if(openings_.begin(), openings_.end(), [&](const Opening& o) { return o.window == &form; });
  std::vector<Form*> beneath;
  if (own != openings_.end()) {
    beneath = std::move(own->beneath);
    openings_.erase(own);
  }
  std::erase(beneath, &form);
  Opening* over = nullptr;
  for (Opening& o : openings_) {
    // The last opening that held this form takes over. If A disabled M and B disabled A, unloading
    // A leaves B holding M, so M stays disabled until B closes.
    if (std::erase(o.beneath, &form) > 0) over = &o;
  }
  if (over) {
    // A window never holds itself: one this window had disabled is enabled.
    if (std::erase(beneath, over->window) > 0) enableUnheld({over->window});
    for (Form* f : beneath) {
      if (std::find(over->beneath.begin(), over->beneath.end(), f) == over->beneath.end()) over->beneath.push_back(f);
    }
  } else {
    enableUnheld(beneath);
  }
  std::vector<FormObserver*> observers = observers_;
  // Observers hear of the unloading while the slot still owns the form and before another window
  // is activated.
  for (FormObserver* o : observers) o->formUnloaded(form);
  formHidden(form);
  std::erase(activation_, &form);
  if (active_ == &form) active_ = nullptr;
  for (auto& slot : slots_) {
    if (slot->instance.get() == &form) {
      form.released_ = true;
      // The form's own code may still be running, so it is parked here and not destroyed. The
      // emptied slot makes the next reference create a new instance.
      released_.push_back(std::move(slot->instance));
    }
  }
}

}  // namespace kelvaro
