// fraSaleType: design, opening, the choice buttons, keys, number pads, date
// and Cancel. OK is in sale_type_ok.cpp.
#include "sales/fraSaleType.h"

#include <cctype>
#include <optional>
#include <string>
#include <utility>

#include "core/design_table.h"
#include "core/field_limits.h"
#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "core/input/fraCalendar.h"
#include "core/input/pad_caller.h"
#include "platform/app/app.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/sale_in_progress.h"
#include "sales/ticket_window_calls.h"

namespace kelvaro {

namespace {

// "7:00am" to "11:30pm" in half hours, then "12:00am".
std::vector<std::string> OrderTimes() {
  std::vector<std::string> times;
  // half counts half hours from midnight, so 14 is 7:00 in the morning and 48 is the midnight that
  // ends the day.
  for (int half = 14; half <= 48; ++half) {
    // The second remainder brings 48 back to hour 0: 47 gives hour 23 and "11:30pm", 48 gives hour
    // 0, shown as 12, and "12:00am".
    const int hour24 = (half / 2) % 24;
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    times.push_back(std::to_string(hour12) + (half % 2 ? ":30" : ":00") + (hour24 < 12 ? "am" : "pm"));
  }
  return times;
}

// A box's text without the letter its shortcut key typed at its end ("7G"
// gives "7"); the rest stays as typed, for OK's check.
std::string WithoutKeyLetter(const std::string& text, char key) {
  // key must be a capital, since the last character is raised before the compare. The cast is
  // needed because toupper is undefined for a negative char.
  if (!text.empty() && std::toupper(static_cast<unsigned char>(text.back())) == key)
    return text.substr(0, text.size() - 1);
  return text;
}

// The guests or the table of a dine-in as typed: blanks and tabs around it
// aside, digits only (WholeNumberEntry), written as its number; a blank box
// gives "".
std::string TypedCount(const TextBox& box) {
  // An entry that is not a whole number comes back as "" just like a blank one, so acceptCounts
  // has to refuse it before the text is built.
  const std::optional<std::int64_t> count = WholeNumberEntry(box.text());
  return count ? std::to_string(*count) : std::string();
}

}  // namespace

fraSaleType::fraSaleType() : Form("fraSaleType") {
  setPurpose(Purpose::NewTicket);
  move(0, 0, 7200, 5880);
  // A row that names a frame is placed from that frame's corner: cmdDine and cmdDate both stand at
  // 120, 240, each in its own frame. 15 units make a pixel, so 600 is 40 px.
  const PlaceRow design[] = {
      {&Frame1, 120, 120, 6840, 1200, ""},
      {&cmdDine, 120, 240, 2520, 840, "DINE - IN", &Frame1},
      {&Label2, 2760, 240, 1800, 255, "No. of &Guests", &Frame1},
      {&txtGuests, 2760, 540, 1800, 375, "", &Frame1},
      {&Label1, 4680, 240, 1800, 255, "Ta&Ble No.", &Frame1},
      {&Text1, 4680, 540, 1800, 375, "", &Frame1},
      {&cmdTakeout, 120, 1440, 3360, 720, "PICK-UP / TO GO"},
      {&cmdDelivery, 3600, 1440, 3360, 720, "DELIVERY"},
      {&cmdCatering, 120, 2280, 3360, 720, "DRIVE THRU"},
      {&cmdOther, 3600, 2280, 3360, 720, "DELAYED"},
      // Date a finger's 40 px tall, the date and the time beside it.
      {&Frame2, 120, 3120, 6840, 960, ""},
      {&cmdDate, 120, 240, 1200, 600, "Date", &Frame2},
      {&lblDate, 1440, 382, 1800, 315, "", &Frame2},
      {&Label4, 3360, 382, 600, 315, "Time", &Frame2},
      {&cboTime, 4080, 352, 2520, 375, "", &Frame2},
      {&Command1, 120, 4200, 3360, 840, "OK"},
      {&Command2, 3600, 4200, 3360, 840, "Cancel"},
  };
  ApplyPlaces(design);
  // showChoice repaints the first five of these whenever the choice changes. Command2 shares their
  // look but is no choice and stays white.
  for (CommandButton* b : {&cmdDine, &cmdTakeout, &cmdDelivery, &cmdCatering, &cmdOther, &Command2}) {
    b->setStyle(1);
    b->setBackColor(colors::kWhite);
    b->setFontBold(true);
  }
  cmdDate.setStyle(1);
  cmdDate.setBackColor(Color(0xE0E0E0));
  Command1.setStyle(1);
  Command1.setBackColor(Color(0xFFE0C0));
  lblDate.setBackColor(colors::kWhite);
  lblDate.setBorderStyle(1);
  // These follow the order of Kind, because showKind uses the kind's number to pick among the same
  // four options.
  const char* options[] = {"Dine-In", "Pick-Up", "Delivery", "Drive Thru"};
  int i = 0;
  for (OptionButton* o : {&Option1, &Option2, &Option3, &Option4}) {
    o->setCaption(options[i]);
    o->move(120 + 1200 * i++, 5160, 1100, 255);
    o->setVisible(false);
  }
  // Kind and selected option agree from the start, while choice_ is still None: a kind alone does
  // not mean that a button was pressed.
  showKind(Kind::DineIn);
  // customer_ starts as this text and not as "", so an empty test does not tell whether a customer
  // was chosen.
  showCustomer("lblCustomer");
  lblCustomer.setVisible(false);
  lblCustomer.move(4800, 5160, 1200, 255);
  for (const std::string& t : OrderTimes()) cboTime.addItem(t);
  LimitBoxesToFields({{cboTime, "tblreceipt", "Ordertime"}});  // the guests and the table are counts

  cmdDine.onClick = [this] { cmdDine_Click(); };
  cmdTakeout.onClick = [this] { cmdTakeout_Click(); };
  cmdDelivery.onClick = [this] { cmdDelivery_Click(); };
  cmdCatering.onClick = [this] { cmdCatering_Click(); };
  cmdOther.onClick = [this] { cmdOther_Click(); };
  cmdDate.onClick = [this] { cmdDate_Click(); };
  txtGuests.onClick = [this] { txtGuests_Click(); };
  Text1.onClick = [this] { Text1_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void fraSaleType::setPurpose(Purpose purpose) {
  purpose_ = purpose;
  setCaption(purpose == Purpose::NewTicket ? "Choose Sale Type" : "Edit SaleType");
}

// Only the form's own copy and its label change here. The sale in progress keeps its date apart,
// and Form_Load writes that one itself.
void fraSaleType::showDate(const std::string& date) {
  date_ = date;
  lblDate.setCaption(date);
}

void fraSaleType::showCustomer(const std::string& customer) {
  customer_ = customer;
  lblCustomer.setCaption(customer);
}

void fraSaleType::Form_Load() {
  // The clock is read once, so that the date and the time belong to the same moment even when the
  // form loads around midnight.
  const DateTime now = app().clock().now();
  showDate(Format(Variant(now), "Short Date"));
  // This takes date_, so showDate has to run first.
  app().state<SaleInProgress>().saleDate = date_;
  // The time is set as text because the present minute need not be one of the half hours in the
  // list.
  cboTime.setText(Format(Variant(now), "Long Time"));
  // Without the preview the keys would go to the focused control alone and Form_KeyUp would not
  // see the shortcuts.
  setKeyPreview(true);
}

// The close box acts as Cancel; OK and Cancel unload by code.
void fraSaleType::Form_QueryUnload(int& cancel, int unloadMode) {
  // Command2_Click has already settled the ticket and enabled the window beneath before it
  // unloads; going on here would do both a second time.
  if (unloadMode != kUnloadFormControlMenu) return;
  if (!settledToLeave()) {
    cancel = 1;
    return;
  }
  // When createTicket went on to another window, the one beneath stays disabled under it.
  if (!nextWindow_) enableBeneath();
}

bool fraSaleType::settledToLeave() {
  // Cleared first, because createTicket may set it and both callers read it right after this
  // returns.
  nextWindow_ = false;
  // The order of the tests matters: createTicket runs only for a new ticket whose commit is still
  // unsettled. In the ordinary case leaving is allowed at once and nothing is written.
  return !lostTicket_.unsettled() || purpose_ != Purpose::NewTicket || createTicket(Road::Leaving);
}

void fraSaleType::showChoice(Choice choice) {
  choice_ = choice;
  const std::pair<CommandButton*, Choice> buttons[] = {{&cmdDine, Choice::Dine},
                                                       {&cmdTakeout, Choice::Takeout},
                                                       {&cmdDelivery, Choice::Delivery},
                                                       {&cmdCatering, Choice::Catering},
                                                       {&cmdOther, Choice::Other}};
  // All five are painted on each change, so at most one is lit. None matches no button and turns
  // them all white.
  for (const auto& [button, shown] : buttons) button->setBackColor(shown == choice ? kChoiceChosen : colors::kWhite);
}

// The test protects a later choice: if Delivery stands by now, dropping Takeout changes nothing.
// kind_ is left as it is.
void fraSaleType::dropChoice(Choice choice) {
  if (choice_ == choice) showChoice(Choice::None);
}

void fraSaleType::showKind(Kind kind) {
  kind_ = kind;
  OptionButton* const options[] = {&Option1, &Option2, &Option3, &Option4};
  // The enumerators of Kind must stay in the order of Option1 to Option4, for the number is used
  // as the index.
  options[static_cast<int>(kind)]->setValue(true);
}

void fraSaleType::choose(Choice choice, const TicketWindowCalls::Show* followUp, std::optional<Kind> kind) {
  // A customer picked for an earlier choice must not carry over to this one, so it is cleared even
  // when the same button is pressed again.
  app().state<SaleInProgress>().chosenCustomer.clear();
  if (choice_ != choice) showChoice(choice);
  // The choice is set before the follow-up is shown, so that a dropChoice from that window finds
  // it standing. Pressing a chosen button again shows its window again.
  if (followUp) ShowBy(*followUp, *this);
  if (kind) showKind(*kind);
}

void fraSaleType::cmdDine_Click() { choose(Choice::Dine, {}, Kind::DineIn); }
void fraSaleType::cmdTakeout_Click() {
  choose(Choice::Takeout, &app().state<TicketWindowCalls>().PickUpCustomer, Kind::PickUp);
}
void fraSaleType::cmdDelivery_Click() {
  choose(Choice::Delivery, &app().state<TicketWindowCalls>().DeliveryCustomer, Kind::Delivery);
}
void fraSaleType::cmdCatering_Click() { choose(Choice::Catering, {}, Kind::DriveThru); }
void fraSaleType::cmdOther_Click() {
  // DELAYED passes no kind, so the earlier one stays: after PICK-UP, then DELAYED, kind_ is still
  // PickUp.
  choose(Choice::Other, &app().state<TicketWindowCalls>().DelayedOrder, std::nullopt);
}

void fraSaleType::cmdDate_Click() {
  ChooseDay(*this, {DateTarget::SaleType});
}

void fraSaleType::txtGuests_Click() { OpenPad(txtGuests, Pad::NumberPad); }
void fraSaleType::Text1_Click() { OpenPad(Text1, Pad::NumberPad); }

void fraSaleType::Command2_Click() {
  if (!settledToLeave()) return;
  if (!nextWindow_) enableBeneath();
  unload();
}

void fraSaleType::Form_KeyUp(int& keyCode, int /*shift*/) {
  // This comes before the combo test, so Return moves on from the time box as well.
  if (keyCode == keys::kReturn) sendKeys("{TAB}");
  const Control* focused = activeControl();
  // In a combo the letters are typing, such as the "am" of a time, and must not act as shortcuts.
  if (focused && LCase(Left(focused->name(), 3)) == "cbo") return;
  // Key codes of letters are those of the capitals, whether or not Shift is down.
  switch (keyCode) {
    // The letters set only the kind. They light no button, show no follow-up window and leave
    // choice_ alone.
    case 'D': showKind(Kind::DineIn); break;
    case 'C':
    case 'T': showKind(Kind::PickUp); break;
    case 'V': showKind(Kind::Delivery); break;
    case 'O': showKind(Kind::DriveThru); break;
    case 'G':
      // On key up the letter already stands in the focused box. With 7 in the table box, G makes
      // it "7G"; this restores "7" before the focus goes to the emptied guests box.
      Text1.setText(WithoutKeyLetter(Text1.text(), 'G'));
      txtGuests.setText("");
      txtGuests.setFocus();
      break;
    case 'B':
      txtGuests.setText(WithoutKeyLetter(txtGuests.text(), 'B'));
      Text1.setText("");
      Text1.setFocus();
      break;
    case 'K': Command1.press(); break;  // the user's own key
    default: break;
  }
}

bool fraSaleType::acceptCounts() {
  // Guests and table go into the text of a dine-in only, so for another kind whatever they hold is
  // no obstacle.
  if (kind_ != Kind::DineIn) return true;
  const std::pair<TextBox*, const char*> boxes[] = {{&txtGuests, "No. of Guests"}, {&Text1, "Table No."}};
  for (const auto& [box, field] : boxes) {
    // Blank passes and so does "4"; "4a" is refused. The first refused box ends the check, so one
    // message shows at a time.
    if (BlankTrimmed(box->text()).empty() || WholeNumberEntry(box->text())) continue;
    app().dialogs().msgBox(std::string(field) + kCountRefusal, MsgButtons::OK, "Number");
    box->setFocus();
    return false;
  }
  return true;
}

std::string fraSaleType::SaleTypeText() const {
  if (kind_ == Kind::PickUp) return "Pick-Up";
  if (kind_ == Kind::Delivery) return "Delivery";
  if (kind_ == Kind::DriveThru) return "Drive Thru";
  // Guests 4 and table 12 give "Dine-IN : Gst # 4, Tbl # 12", guests alone "Gst # 4". With guests
  // blank the text is "Dine-In" whatever the table.
  const std::string guests = TypedCount(txtGuests);
  const std::string table = TypedCount(Text1);
  if (guests.empty()) return "Dine-In";
  if (table.empty()) return "Gst # " + guests;
  return "Dine-IN : Gst # " + guests + ", " + "Tbl # " + table;
}

}  // namespace kelvaro
