// fraPlate: the quick money edits of the value box — the price, the price
// for a wanted cost percent, and the waste percent — each written into the
// plate's row at once.
#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "menu/fraPlate.h"
#include "menu/item_units.h"
#include "menu/plate_line_records.h"
#include "platform/app/app.h"
#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

constexpr const char* kEmptyValueBox = "Update Box On Far Right Then Press Edit Button";
constexpr const char* kCostPercentRefusal =
    "Cost % must be a percent above 0 that gives a price between 0.01 and 9,999,999.99, such as 30.";

}  // namespace

void fraPlate::cmdCost_Click() { Option1.setValue(true); }
void fraPlate::cmdPrice_Click() { Option2.setValue(true); }
void fraPlate::cmdWaste_Click() { Option3.setValue(true); }

void fraPlate::showLinesCost(std::optional<double> total) {
  linesCents_ = total ? std::optional(decimal::toCents(*total)) : std::nullopt;
  lblCost.setCaption(total ? MoneyText(Variant(linesCost())) : "");
  lblViewCost.setCaption(lblCost.caption());
  if (linesCents_) drawFigures();
}

void fraPlate::showMenuId(std::string id) {
  menuId_ = std::move(id);
  lblMenuID.setCaption(menuId_);
}

void fraPlate::showPriceAndWaste(std::optional<long long> priceCents, double waste) {
  priceCents_ = priceCents;
  waste_ = waste > 0 ? waste : 0;
  lblViewPrice.setCaption(priceCents_ ? MoneyText(Variant(price())) : "");
  lblPrice.setCaption(lblViewPrice.caption());
  drawFigures();
}

void fraPlate::drawFigures() {
  lblWaste.setCaption(waste_ > 0 ? NumberToText(waste_) : "0");
  const double withWaste = costWithWaste();
  lblCostPW.setCaption(MoneyText(Variant(withWaste)));
  lblCostP.setCaption(price() > 0 && linesCost() > 0 ? FormatNumber(100 / price() * withWaste, "####.#") : "0");
}

void fraPlate::clearValueEdits() {
  for (OptionButton* option : {&Option1, &Option2, &Option3}) option->setValue(false);
}

void fraPlate::refuseValue() {
  txtValue.setText("");
  txtValue.setFocus();
}

// The Sale edit: the value is the new price.
void fraPlate::Option2_Click() {
  if (Trim(txtValue.text()).empty()) {
    app().dialogs().msgBox(kEmptyValueBox);
    refuseValue();
  } else {
    cmdEditPrice_Click();
  }
  clearValueEdits();
}

// The price a wanted cost percent gives: the cost with waste over the
// percent, in whole cents; none unless the percent is a plain decimal above
// 0 whose price lies above 0.00 and within the money range (0 would sell the
// item free, a huge percent rounds the price to 0).
std::optional<double> fraPlate::priceForCostPercent(std::string_view typed) {
  const std::optional<double> percent = EntryAmount(typed);
  if (!percent || !(*percent > 0)) return std::nullopt;
  const double price = costWithWaste() / *percent * 100;
  if (!MoneyRangeRefusal("Price", price).empty() || !(WholeCents(price) > 0)) return std::nullopt;
  return WholeCents(price);
}

// The Cost edit: the value is the wanted cost percent of the cost with waste.
// A percent refused names its box and stays in it to be mended.
void fraPlate::Option1_Click() {
  if (Trim(txtValue.text()).empty()) app().dialogs().msgBox(kEmptyValueBox);
  if (linesCost() == 0 || Trim(txtValue.text()).empty()) {
    refuseValue();
    return clearValueEdits();
  }
  const std::optional<double> price = priceForCostPercent(txtValue.text());
  if (!price) {
    app().dialogs().msgBox(kCostPercentRefusal, MsgButtons::OK, "Percent");
    txtValue.setFocus();
    return clearValueEdits();
  }
  // The percent stays in the box until the price it gives is stored, so
  // that a press made again after a failed write gives the same price; the
  // price is written only while the lines its cost is the sum of stand as
  // read.
  writePrice(NumberToText(*price), true);
  clearValueEdits();
}

void fraPlate::tellPlateChangedElsewhere() {
  app().dialogs().msgBox("The menu item was changed at another terminal while it was read: nothing was stored. It "
                         "is shown as it now stands.",
                         MsgButtons::OK, "Menu Item Changed");
}

void fraPlate::ShowPlateChangedElsewhere() {
  tellPlateChangedElsewhere();
  LoadPlate();
}

// The lines' total with the waste, to the cent as shown.
double fraPlate::costWithWaste() {
  const double cost = linesCost();
  return static_cast<double>(decimal::toCents(cost + cost / 100 * waste_)) / 100;
}

// The price write: the value box's price and the lines' total cost go into
// the plate's row, and the price and cost-percent labels follow.
void fraPlate::cmdEditPrice_Click() { writePrice(txtValue.text()); }

void fraPlate::writePrice(std::string typed, bool fromLinesCost) {
  app().guard("cmdEditPrice_Click", [&] {
    Database& db = MainDatabase(app());
    if (lstPlate.enabled() && lstPlate.listCount() == 0) return;
    // A refused price stays in the box to be mended.
    if (!AcceptMoneyEntry(app(), "Price", typed)) {
      txtValue.setFocus();
      return;
    }
    const double price = WholeCents(TypedAmount(typed).value_or(0));
    const double cost = linesCost();
    // A listed plate's price is written while the plate stands as loaded
    // (one not loaded as it stands is shown so), a new plate's into its
    // placeholder; the cost the sum of its lines as they stand.
    const bool adding = !lstPlate.enabled();
    LoadedPlate* loaded = adding ? nullptr : loadedPlate(currentPlateId());
    if (adding ? !placeholder_ || plates::SetPlaceholderPrice(db, *placeholder_, price) != WriteOutcome::Stored
               : !loaded || plates::SetPriceAsRead(
                                db, loaded->read, price,
                                fromLinesCost ? std::optional(plates::LinesStand(loaded->lines, currentPlateId()))
                                              : std::nullopt) != WriteOutcome::Stored)
      return ShowPlateChangedElsewhere();
    showPriceAndWaste(decimal::toCents(price), waste_);
    if (loaded) loaded->shown.price = windowFields().price;  // what this terminal stored is what it read
    txtValue.setText("");
    if (price > 0 && cost > 0) {
      Font underlined = lblCostP.font();
      underlined.underline = true;
      lblCostP.setFont(underlined);
    }
    SSTab1.setTab(1);
    txtQuantity.setFocus();
  });
}

// The Waste edit: the value is the plate's waste percent; the plate is
// loaded again to show what it gives. Not while a new plate is added.
void fraPlate::Option3_Click() {
  if (!lstPlate.enabled()) return;
  if (Trim(txtValue.text()).empty()) app().dialogs().msgBox(kEmptyValueBox);
  if (linesCost() == 0) {
    refuseValue();
    return clearValueEdits();
  }
  // A waste is a percent of the cost, 0 to 100; the box keeps a refused one.
  if (!AcceptPercentEntries(app(), {{&txtValue, "Waste %"}})) return clearValueEdits();
  const auto waste = PercentEntry(txtValue.text());
  if (waste && !Trim(txtValue.text()).empty()) {
    // A waste the server stored without its answer is shown as stored.
    bool written = false;
    const bool stored = app().guardSave("Option3_Click", [&] {
      Database& db = MainDatabase(app());
      if (lstPlate.listCount() == 0) return;
      // Written while the plate stands as loaded; one not loaded as it
      // stands is shown so.
      const LoadedPlate* loaded = loadedPlate(currentPlateId());
      written = loaded && plates::SetWasteAsRead(db, loaded->read, *waste) == WriteOutcome::Stored;
      if (!written) ShowPlateChangedElsewhere();
    });
    if (!stored) return clearValueEdits();
    if (written && app().guard("Option3_Click", [&] { LoadPlate(); })) SSTab1.setTab(1);
  }
  refuseValue();
  clearValueEdits();
}

}  // namespace kelvaro
