// Everything a window class needs: Form, the control kinds, control arrays,
// the registry of default instances. How the window classes are written is
// described in form.h.
//
// Driving the model — the scenario runner and the desktop front end call the
// same user-action entry points (each returns false when the control or
// window cannot receive the action: hidden, disabled, not shown):
//   show fraMenu               registry.get("fraMenu")->show()
//   close fraSales2            registry.find("fraSales2")->userClose()
//   click form.ctl             ctl.userClick()   (menu items too; list entry: userPick(i, shift))
//   dblclick form.ctl          ctl.userDblClick()
//   set form.ctl "x"           ctl.set(ctl.defaultProperty(), "x")  (as code does it)
//   type form.ctl "100"        ctl.userType("100")
//   key form.ctl 13            ctl.userKey(13)
//   select form.cbo "Dine In"  dynamic_cast<ListControl&>(ctl).userPick("Dine In")
//   grid form.flxg 3 0         dynamic_cast<Grid&>(ctl).userClickCell(3, 0)
//   tick form.tmrClock         dynamic_cast<Timer&>(ctl).tick()
//   a control                  form.control("cmdTab", 3)  (null control when absent)
//   a property                 ctl.get("TextMatrix", {{1, 2}}), form.get("Caption")
// Also: Form::userKey (to the focused control), userActivate, userResize,
// TabControl::userSelectTab, Calendar::userPickDate, UpDown::userUp/userDown,
// TextBox/ComboBox::userEdit (the whole text edited at once), userMouseDown.
//
// Mirroring the model — the front end adds a FormObserver to the registry,
// builds a window on formShown from form.controls() (kind, name, index,
// container and containerTab, geometry, typed properties), updates it on
// controlChanged / itemsChanged / controlCreated / controlRemoved /
// focusMoved, and ticks every Timer whose isRunning() every interval() ms.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/form_observer.h"
#include "platform/forms/form_registry.h"
