// The menu item card: heading, sections and closing rule.
#include "menu/plate_card.h"

#include <algorithm>
#include <array>
#include <optional>

#include "catalog/menu_item_records.h"
#include "core/database/open_database.h"
#include "core/report_lines.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "menu/plate_line_records.h"
#include "menu/plate_description.h"
#include "menu/plate_pictures.h"
#include "platform/app/app.h"
#include "platform/print/picture.h"
#include "platform/print/printer.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

constexpr const char* kLead = "   ";
// The editor's picture box, whose three quarters the printed picture fills.
constexpr double kPictureWidth = 0.75 * 5415, kPictureHeight = 0.75 * 4215;
constexpr double kPictureLeft = 800;

std::optional<double> NumberIn(const Variant& v) {
  if (v.isNull()) return std::nullopt;
  return ParseNumber(Trim(v.toTextOrEmpty()));
}

std::string Trimmed(const QueryRow& row, const char* field) { return Trim(row.field(field).toTextOrEmpty()); }

// The five sizes with their tags, in "####.00".
std::vector<std::string> SizeList(const QueryRow& plate, const std::array<const char*, 5>& fields) {
  static constexpr std::array<const char*, 5> kTags = {"sml : ", "med : ", "reg : ", "lrg : ", "xlg : "};
  std::vector<std::string> list;
  for (std::size_t i = 0; i < fields.size(); ++i) list.push_back(kTags[i] + Format(plate.field(fields[i]), "####.00"));
  return list;
}

std::string Labelled(const char* label, const std::string& value) { return std::string(kLead) + label + " " + value; }

}  // namespace

std::vector<std::string> PlateHeadingLines(const QueryRow& plate, std::string_view currency, std::size_t columns) {
  const std::string priceText = Format(plate.field("price"), "####.00");
  const auto cost = NumberIn(plate.field("cost"));
  const auto price = NumberIn(plate.field("price"));
  const double waste = NumberIn(plate.field("Waste")).value_or(0);
  const double costWithWaste = waste > 0 ? cost.value_or(0) + cost.value_or(0) / 100 * waste : cost.value_or(0);
  const std::string costText = FormatNumber(costWithWaste, "####.00");
  // The percentage comes from the two amounts as printed, the cost with its waste.
  std::string percent;
  if (Val(priceText) != 0 && Val(costText) != 0) percent = FormatNumber(Val(costText) * (100 / Val(priceText)), "###.#");

  std::vector<std::string> lines;
  if (const std::string creator = Trimmed(plate, "Creator"); !creator.empty())
    lines.push_back(Labelled("Actual Name : ", creator));
  const char* type = Trimmed(plate, "combo") == "Yes"   ? "Combination Item"
                     : Trimmed(plate, "Pizza") == "Yes" ? "Pizza"
                                                        : "Non-Combination";
  lines.push_back(Labelled("  Item Type : ", type));
  const std::pair<const char*, const char*> named[] = {
      {"Menu", "       Menu : "}, {"quick", "   Menu Tab : "}, {"category", "   Category : "}};
  for (const auto& [field, label] : named)
    if (const std::string value = Trimmed(plate, field); !value.empty()) lines.push_back(Labelled(label, value));
  lines.push_back(std::string(kLead) + "-------------");
  if (!plate.field("price").isNull() && !plate.field("price").toTextOrEmpty().empty())
    lines.push_back(Labelled("      Price : ", AmountText(currency, priceText)));
  if (cost.value_or(0) != 0) lines.push_back(Labelled("       Cost : ", AmountText(currency, costText)));
  // A price or cost that rounds to .00 has no percentage: no line with a bare " %".
  if (cost.value_or(0) != 0 && price.value_or(0) != 0 && !percent.empty())
    lines.push_back(Labelled("     Cost % : ", percent + " %"));
  if (const std::string w = Trimmed(plate, "Waste"); !w.empty() && w != "0")
    lines.push_back(Labelled("    Waste % : ", Format(plate.field("Waste"), "####.#") + " %"));
  if (Trimmed(plate, "Portion") == "T") {
    lines.emplace_back();
    lines.push_back(std::string(kLead) + " PORTIONING : ");
    // Sizes that would pass the edge of the page go on under the first.
    const auto sizes = [&](const char* label, const std::array<const char*, 5>& fields) {
      for (std::string& line : JoinWithin(Labelled(label, ""), SizeList(plate, fields), ",  ", columns))
        lines.push_back(std::move(line));
    };
    sizes("     Prices - ", {"Small", "Medium", "Regular", "Large", "XLarge"});
    sizes("      Costs - ", {"SmallC", "MediumC", "RegularC", "LargeC", "XLargeC"});
  }
  return lines;
}

void PrintPlateHeader(App& app, Printer& p, const QueryRow& plate) {
  // A count below one (or none) prints the card once rather than keeping
  // the count of the card before.
  const double copies = std::clamp(Round(NumberIn(plate.field("printcopies")).value_or(1)), 1.0, 999.0);
  p.setCopies(static_cast<int>(copies));
  p.setFontName("Courier New");
  p.setFontSize(12);
  p.setFontBold(false);
  p.setFontUnderline(false);
  p.print();
  p.print();
  p.setFontSize(16);
  p.setFontBold(true);
  p.print({"    " + Trimmed(plate, "plate")});
  p.setFontSize(10);
  p.setFontBold(false);
  p.print({std::string(kLead) + String(162, "-")});
  for (const std::string& line : PlateHeadingLines(plate, app.state<CoreSettings>().strCurrencySymbol, LineColumns(p)))
    p.print({line});
  p.print();
  const std::string stored = plate.field("picturepath").toTextOrEmpty();
  if (plate.field("printpicture").toTextOrEmpty() != "Yes" || stored.empty()) return;
  // Only a file inside "platepictures" is drawn; a missing or unreadable one
  // leaves its space empty.
  p.setCurrentX(kPictureLeft);
  const double top = p.currentY();
  if (const auto file = PlatePictureFile(app.folder(), stored)) {
    try {
      p.paintPicture(Picture::load(*file), kPictureLeft, top, kPictureWidth, kPictureHeight);
    } catch (const RuntimeError&) {
    }
  }
  p.setCurrentY(top + kPictureHeight);
}

namespace {

// A section title: five blanks and the title underlined (and bold), then a
// blank line; bold and underline off again.
void SectionTitle(Printer& p, const char* title, bool bold) {
  p.setFontUnderline(true);
  p.setFontBold(bold);
  p.print({"     " + std::string(title)});
  p.print();
  p.setFontBold(false);
  p.setFontUnderline(false);
}

// The card's four shapes: a Description section (its title bold only on a
// card with items) when the item has a description, a Menu Items section
// when it has item lines, a blank line before the rule after a description.
void PrintCard(App& app, Printer& p, const QueryRow& plate, std::int64_t plateId, bool withItems) {
  const Variant& description = plate.field("Description");
  const bool described = !description.isNull() && !description.toTextOrEmpty().empty();
  PrintPlateHeader(app, p, plate);
  p.print();
  if (described) {
    p.print();
    p.setFontSize(12);
    SectionTitle(p, "Description", withItems);
    PrintPlateDescription(app, p, plateId);
    p.print();
  }
  if (withItems) {
    SectionTitle(p, "Menu Items", true);
    PrintPlateItems(app, p, plateId);
    if (described) p.print();
  }
  p.print({std::string(kLead) + String(162, "-")});
  p.endDoc();
}

}  // namespace

void PrintPlates(App& app, Printer& p, std::int64_t plateId, const std::optional<plates::PrintOptions>& typed) {
  Database& db = MainDatabase(app);
  const auto plate = typed ? plates::RowForPrint(db, plateId, *typed) : MenuItemRow(db, plateId);
  if (!plate) return;
  p.setDocumentName(Trimmed(*plate, "plate"));
  try {
    PrintCard(app, p, *plate, plateId, plates::HasLines(db, plateId));
  } catch (...) {
    p.killDoc();  // a card that failed part way is not sent
    throw;
  }
}

}  // namespace kelvaro
