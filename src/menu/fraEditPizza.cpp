// fraEditPizza: the pizza definition window.
#include "menu/fraEditPizza.h"

#include <string>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "core/money_entry.h"
#include "menu/structure_records.h"
#include "menu/structure_values.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

constexpr Color kDarkBlue = Color::fromRgb(0, 0, 128);
constexpr int kColumnLeft = 2280, kColumnStep = 1320, kBoxWidth = 1200;
constexpr int kListTop = 3120, kListStep = 420;

}  // namespace

fraEditPizza::fraEditPizza() : Form("fraEditPizza") {
  setCaption("Edit Pizza Items");
  move(0, 0, 9360 + 120, 9090 + 510);
  lblID.setCaption("ID");
  lblID.setVisible(false);
  const auto boxes = moneyBoxes();
  // Whole pie at the top, half pie below: headings, a price row, a cost row.
  for (int pie = 0; pie < 2; ++pie) {
    const int top = 240 + pie * 1200;
    int left = kColumnLeft;
    for (const char* size : {"Sml.", "Med.", "Reg,", "Lrg.", "Xlg."}) {
      caption(size, left, top, kBoxWidth).setAlignment(2);
      left += kColumnStep;
    }
    Label& heading = caption(pie == 0 ? "Whole Pie" : "Half Pie", 120, top + 360, 1080);
    heading.setForeColor(kDarkBlue);
    caption("Price", 1200, top + 360, 960);
    caption("Cost", 1200, top + 720, 960);
    for (int size = 0; size < 5; ++size) {
      boxes[pie * 5 + size]->move(kColumnLeft + size * kColumnStep, top + 360, kBoxWidth, 285);
      boxes[10 + pie * 5 + size]->move(kColumnLeft + size * kColumnStep, top + 720, kBoxWidth, 285);
    }
  }
  caption("Preparation", 120, kListTop - 360, 2700);
  caption("Toppings", 3120, kListTop - 360, 5760);
  for (int i = 1; i <= 10; ++i) {
    const int top = kListTop + (i - 1) * kListStep;
    txtPrep(i).move(120, top, 2700, 285);
    txtTop(i).move(3120, top, 2760, 285);
    txtTop(i + 10).move(6120, top, 2760, 285);
  }
  // The toppings and preparations take no more than their fields hold; the
  // prices and costs are numbers.
  for (int i = 1; i <= 20; ++i) {
    const std::string item = "Item" + std::to_string(i), prep = "Prep" + std::to_string(i);
    LimitBoxesToFields({{txtTop(i), "tblPizza", item.c_str()}});
    if (i <= 10) LimitBoxesToFields({{txtPrep(i), "tblPizza", prep.c_str()}});
  }
  for (auto* unused : {&txtPrep(0), &txtTop(0)}) {
    unused->move(0, 8760, 120, 120);
    unused->setVisible(false);
  }
  cmdCancel.setCaption("Cancel");
  cmdCancel.setBackColor(colors::kWhite);
  cmdCancel.move(240, 7800, 1455, 615);
  cmdOk.setCaption("OK");
  cmdOk.setBackColor(colors::kLightYellow);
  cmdOk.move(7560, 7800, 1455, 615);
  for (CommandButton* button : {&cmdCancel, &cmdOk}) {
    button->setStyle(1);
    button->setFontBold(true);
    button->setFontSize(12);
  }
  int tab = 0;
  for (TextBox* box : boxes) box->setTabIndex(tab++);
  cmdOk.onClick = [this] { cmdOk_Click(); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
}

Label& fraEditPizza::caption(const char* text, int left, int top, int width) {
  Label& label = lblCaption.add(lblCaption.count());
  label.setCaption(text);
  label.setFontBold(true);
  label.move(left, top, width, 255);
  return label;
}

std::array<TextBox*, 20> fraEditPizza::moneyBoxes() {
  return {&txtSml,  &txtMed,  &txtReg,  &txtLrg,  &txtXlg,  &txtHSml,  &txtHMed,  &txtHReg,  &txtHLrg,  &txtHXlg,
          &txtSmlC, &txtMedC, &txtRegC, &txtLrgC, &txtXlgC, &txtHSmlC, &txtHMedC, &txtHRegC, &txtHLrgC, &txtHXlgC};
}

// The boxes in the order of the row's fields: amounts, Prep1-10, Item1-20.
void fraEditPizza::loadRow() {
  read_.reset();
  lblID.setCaption("ID");
  const auto row = pizza::First(MainDatabase(app()));
  if (!row) return;
  const auto boxes = moneyBoxes();
  for (std::size_t i = 0; i < row->row.fields.size(); ++i) {
    const std::string& value = row->row.fields[i];
    if (i < 20)
      boxes[i]->setText(value.empty() ? "" : MoneyText(value));
    else if (i < 30)
      txtPrep(static_cast<int>(i) - 19).setText(UCase(value));
    else
      txtTop(static_cast<int>(i) - 29).setText(UCase(value));
  }
  lblID.setCaption(std::to_string(row->row.id));
  read_ = row;
}

pizza::Fields fraEditPizza::boxFields() {
  const auto boxes = moneyBoxes();
  pizza::Fields fields;
  for (std::size_t i = 0; i < 20; ++i) fields[i] = NumberText(boxes[i]->text());
  for (int i = 1; i <= 10; ++i) fields[19 + i] = txtPrep(i).text();
  for (int i = 1; i <= 20; ++i) fields[29 + i] = txtTop(i).text();
  return fields;
}

void fraEditPizza::Form_Load() {
  CentreOnScreen(*this);
  app().guard("Form_Load", [&] { loadRow(); });
  txtSml.setFocus();
}

// Writes the boxes while the row stands as it was shown; a row
// changed meanwhile is shown as it now stands, the window left open.
void fraEditPizza::cmdOk_Click() {
  App& a = app();
  // No row was loaded: there is nothing to write back.
  if (read_) {
    const auto boxes = moneyBoxes();
    // The prices first, then the costs, which the window keeps negative too.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const bool price = i < 10;
      const MoneySign sign = price ? MoneySign::NotNegative : MoneySign::Either;
      if (!AcceptMoneyEntries(a, {{boxes[i], price ? "Price" : "Cost", sign}})) return;
    }
    pizza::LoadedPizza edited = *read_;
    edited.row.fields = boxFields();
    bool stood = true;
    // A save that failed keeps the window open with what was typed in it.
    if (!a.guardSave("cmdOk_Click",
                     [&] { stood = pizza::SaveAsRead(MainDatabase(a), edited) == WriteOutcome::Stored; }))
      return;
    if (!stood) {
      a.guard("cmdOk_Click", [&] { loadRow(); });
      if (read_) {
        a.dialogs().msgBox("The pizza definition was changed at another terminal while it was shown: nothing was "
                           "stored. It is shown as it now stands.",
                           MsgButtons::OK, "Pizza Items Changed");
        return;
      }
      a.reportError(err::kNoCurrentRecord, "The pizza definition no longer exists; nothing was saved.", "cmdOk_Click");
    }
  }
  unload();
}

void fraEditPizza::cmdCancel_Click() { unload(); }

void fraEditPizza::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

}  // namespace kelvaro
