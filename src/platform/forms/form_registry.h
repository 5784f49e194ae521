// FormRegistry: the default instance of every form class, created and loaded
// (Load runs) on first reference and released when it unloads, so the next
// reference starts fresh; the loaded forms in load order; the observers of the
// front end; the event loop all its forms share.
//
//   registry.add<fraMenu>("fraMenu");        // once, at start-up: name -> class
//   registry.get<fraMenu>().cmdSales.press(); // typed, loads on first reference
//   registry.get("fraMenu")->show();           // by name (scenario runner)
//
// A reference to a form stays valid until the form unloads and the running
// event has returned; look forms up again after an action that may close them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/forms/event_loop.h"
#include "platform/forms/form.h"
#include "platform/forms/form_observer.h"

namespace kelvaro {

class App;

class FormRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Form>()>;

  explicit FormRegistry(App* app = nullptr);
  ~FormRegistry();  // destroys the forms without running their events
  FormRegistry(const FormRegistry&) = delete;
  FormRegistry& operator=(const FormRegistry&) = delete;

  App* app() const { return app_; }
  EventLoop& loop() { return loop_; }

  // Strict look-ups: Form::control() of a name its form lacks stops the
  // program, naming both, instead of giving the null control (a look-up that
  // may miss says so: findControl, controlIfAny). On for the scripted runs of
  // the tests and scenarios; off in the user's program.
  void setStrictControlLookups(bool on) { strictLookups_ = on; }
  bool strictControlLookups() const { return strictLookups_; }

  // Registration of the form classes by name (case-insensitive).
  template <class T>
  void add(std::string name) {
    addSlot(std::move(name), std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
  }
  void add(std::string name, Factory factory);
  bool has(std::string_view name) const;
  std::vector<std::string> names() const;

  // The default instance, created and loaded on first reference. A class not
  // added before is added under the name its constructor gave. Raises
  // RuntimeError 364 "Object was unloaded" when its Load unloads it.
  template <class T>
  T& get() {
    return static_cast<T&>(instance(slotFor(std::type_index(typeid(T)), [] { return std::make_unique<T>(); })));
  }
  // The same for a form whose Load may close it again (a window that is a
  // step of a sequence): null then, without an error.
  template <class T>
  T* load() {
    return static_cast<T*>(loadedInstance(slotFor(std::type_index(typeid(T)), [] { return std::make_unique<T>(); })));
  }
  template <class T>
  bool isLoaded() const {
    return findByType(std::type_index(typeid(T))) != nullptr;
  }
  template <class T>
  T* find() const {
    return static_cast<T*>(findByType(std::type_index(typeid(T))));
  }
  Form* get(std::string_view name);         // loads it; null for an unknown name
  // A new instance of the class added under the name, as its constructor
  // designs it: not loaded, not kept, in no App (null for an unknown name).
  // For checking a window's design without running it.
  std::unique_ptr<Form> createDesign(std::string_view name) const;
  Form* find(std::string_view name) const;  // the loaded instance, null when not loaded
  bool isLoaded(std::string_view name) const { return find(name) != nullptr; }

  // The loaded forms
  const std::vector<Form*>& loadedForms() const { return loaded_; }  // load order
  Form* findByCaption(std::string_view caption) const;             // exact, first loaded
  bool unloadAll();  // unloads from the last to the first; false when one refused
  Form* activeForm() const { return active_; }

  // Modal openings. Each opening of a window over others is kept, in order,
  // with the windows it disabled; closing that window enables exactly those
  // again, except any that another still-open opening disabled too. A pad or
  // dialog closing over a modal window thus leaves that window's veil.
  // `beneath` disabled while `window` stays open:
  void disableUnder(Form& window, Form& beneath);
  // The closing of `window`: what its opening disabled enabled again, from the
  // last to the first. A window that unloads without it hands what its
  // opening disabled to the window opened over it, if one is still open (a
  // chooser that closes as the next step opens), else enables it.
  void enableBeneath(Form& window);
  bool holdsDisabled(const Form& beneath) const;  // disabled by a still-open opening
  // The windows the still-open opening of `window` disabled (none when it has none).
  std::vector<Form*> openedOver(const Form& window) const;

  void addObserver(FormObserver* observer);
  void removeObserver(FormObserver* observer);
  const std::vector<FormObserver*>& observers() const { return observers_; }

 private:
  friend class Form;
  struct Slot {
    std::string name;
    std::optional<std::type_index> type;  // none when added by name alone
    Factory factory;
    std::unique_ptr<Form> instance;
  };

  void addSlot(std::string name, std::type_index type, Factory factory);
  Slot& slotFor(std::type_index type, Factory factory);
  Slot* slotByName(std::string_view name) const;
  Form* findByType(std::type_index type) const;
  Form& instance(Slot& slot);
  Form* loadedInstance(Slot& slot);  // null when its Load unloaded it
  // Called by Form
  void formLoaded(Form& form);
  void formUnloaded(Form& form);
  void formActivated(Form& form);
  void formHidden(Form& form);

  App* app_;
  bool strictLookups_ = false;
  EventLoop loop_;
  std::vector<std::unique_ptr<Slot>> slots_;
  std::vector<Form*> loaded_;
  std::vector<Form*> activation_;  // most recently activated last
  Form* active_ = nullptr;
  struct Opening {
    Form* window;
    std::vector<Form*> beneath;  // disabled by this opening, in order
  };
  std::vector<Opening> openings_;  // the stack of modal openings, oldest first
  void enableUnheld(const std::vector<Form*>& forms);
  std::vector<std::unique_ptr<Form>> released_;  // destroyed when the loop is idle
  std::vector<FormObserver*> observers_;
};

}  // namespace kelvaro
