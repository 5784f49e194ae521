// The MasterCook XML reader: the file's elements walked in order, each
// recipe element collecting its servings, ingredients, directions and
// categories until the next recipe element or its end tag.
#include "recipes/exchange/mastercook_xml_reader.h"

#include <optional>
#include <string>

#include "core/text_files.h"
#include "core/text_helpers.h"
#include "platform/value/text.h"
#include "recipes/exchange/column_reader.h"
#include "recipes/exchange/xml_elements.h"
#include "core/quantity.h"

namespace kelvaro {
namespace {

bool space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// An element's text without the layout around it (blanks and line breaks at
// both ends, before references are decoded), its line breaks as CR LF.
std::string elementText(std::string_view raw) {
  std::size_t from = 0, to = raw.size();
  while (from < to && space(raw[from])) ++from;
  while (to > from && space(raw[to - 1])) --to;
  const std::string decoded = DecodeCharacterReferences(raw.substr(from, to - from));
  std::string text;
  text.reserve(decoded.size());
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    if (decoded[i] == '\r' || decoded[i] == '\n') {
      if (decoded[i] == '\r' && i + 1 < decoded.size() && decoded[i + 1] == '\n') ++i;
      text += "\r\n";
    } else {
      text += decoded[i];
    }
  }
  return text;
}

class RecipeReader {
 public:
  explicit RecipeReader(const RecipeRecordSink& sink) : sink_(sink) {}

  // False once the sink wants no more records.
  bool wanted() const { return wanted_; }

  void start(const XmlEvent& tag) {
    finishRecipe();
    record_ = ReadRecipeRecord{};
    record_.place = ++places_;
    recipe_.emplace();
    const std::string* name = tag.attribute("name");
    recipe_->name = name ? ProperCase(WithoutApostrophes(Trim(*name))) : std::string();
    if (const std::string* author = tag.attribute("author"))
      recipe_->header.emplace_back("Recipeby", Variant(ProperCase(*author)));
    if (tag.broken) fail("an attribute of <RcpE> has no closing quote");
    if (Trim(recipe_->name).empty()) fail("no name");
  }

  // A tag inside the current recipe element.
  void inside(const XmlEvent& tag) {
    if (!recipe_) return;
    if (tag.broken) fail("an attribute of <" + std::string(tag.name) + "> has no closing quote");
    if (tag.name == "Serv" && !servings_) {
      const std::string* qty = tag.attribute("qty");
      const double count = qty ? LeadingNumber(*qty) : 0;
      servings_ = count > 0 ? count : 1;
    } else if (tag.name == "IngR") {
      ingredient(tag);
    } else if (tag.name == "DirT" || tag.name == "CatT") {
      capture_ = tag.name == "DirT" ? Capture::Direction : Capture::Category;
      if (tag.selfClosing) endCapture();
    }
  }

  void text(std::string_view raw) {
    if (capture_ != Capture::None) captured_ += raw;
  }

  // Any tag ends the text of a direction or category.
  void endCapture() {
    if (capture_ == Capture::None) return;
    std::string value = elementText(captured_);
    if (capture_ == Capture::Direction) {
      if (directions_)
        *directions_ += "\r\n" + value;
      else
        directions_ = std::move(value);
    } else {
      categories_.push_back(std::move(value));
    }
    capture_ = Capture::None;
    captured_.clear();
  }

  // A recipe element whose start tag the end of the file cut off.
  void cutInsideStart() {
    finishRecipe();
    ReadRecipeRecord record;
    record.place = ++places_;
    CutOffRecord(record);
    if (wanted_) wanted_ = sink_(std::move(record));
  }

  // The current recipe element ends: at its end tag, at the next recipe
  // element, or (`fileEnded`) with the file, before its end tag
  // (EndOfLastRecord; `endsAtLineEnd` false for a file cut inside a tag).
  void finishRecipe(bool fileEnded = false, bool endsAtLineEnd = false) {
    endCapture();
    if (!recipe_) return;
    if (!failed_) {
      ImportedRecipe& r = *recipe_;
      r.header.emplace_back("Servings", Variant(servings_.value_or(1)));
      if (directions_) r.header.emplace_back("Notes", Variant(*directions_));
      // The first category in the first slot, the later ones newest first.
      if (!categories_.empty()) r.header.emplace_back(kCategoryColumns[0], Variant(categories_.front()));
      std::size_t slot = 1;
      for (std::size_t k = categories_.size(); k > 1 && slot < kCategoryColumns.size(); --k, ++slot)
        r.header.emplace_back(kCategoryColumns[slot], Variant(categories_[k - 1]));
      if (auto reason = OverlongValue(r))
        record_.reason = std::move(*reason);
      else
        record_.recipe = std::move(r);
    }
    if (fileEnded) EndOfLastRecord(record_, endsAtLineEnd);
    if (wanted_) wanted_ = sink_(std::move(record_));
    recipe_.reset();
    servings_.reset();
    directions_.reset();
    categories_.clear();
    failed_ = false;
  }

 private:
  enum class Capture { None, Direction, Category };

  void fail(std::string reason) {
    if (failed_) return;
    failed_ = true;
    record_.reason = std::move(reason);
  }

  void ingredient(const XmlEvent& tag) {
    const std::string* nameValue = tag.attribute("name");
    const std::string* unitValue = tag.attribute("unit");
    const std::string* qtyValue = tag.attribute("qty");
    std::string name = nameValue ? WithoutApostrophes(Trim(*nameValue)) : std::string();
    const std::string unitWord = unitValue ? Trim(*unitValue) : std::string();
    std::string amount;
    if (qtyValue) {
      amount = ParseQuantity(Trim(*qtyValue));
      if (amount.empty()) return fail("the quantity \"" + *qtyValue + "\" can't be read");
      // A range keeps its first number, and the range after the name.
      const auto first = LeadingNumber(amount) == 0 ? RangeStart(*qtyValue) : std::nullopt;
      if (first) amount = *first;
      name = LeadingNumber(amount) == 0 ? UCase(name) : ProperCase(name);
      if (first) name = WithRange(name, *qtyValue, unitValue ? std::string_view(*unitValue) : std::string_view());
    }
    const double value = LeadingNumber(amount);
    ReaderUnit unit = UnitForMeasure(unitWord, !amount.empty());
    // A word the table lacks keeps its amount only when it is one.
    const bool each = unitWord.empty() && !amount.empty() && !name.empty();
    // A line without an amount keeps its place with the amount 0, as the
    // other readers store it.
    if (amount.empty() || (unit.weight == UnitWeight::Unknown && !each && value == 0)) amount = "0";
    recipe_->lines.push_back({amount, value, std::move(unit), std::move(name)});
  }

  const RecipeRecordSink& sink_;
  bool wanted_ = true;
  std::int64_t places_ = 0;
  ReadRecipeRecord record_;  // the record of the current recipe element
  std::optional<ImportedRecipe> recipe_;
  bool failed_ = false;
  std::optional<double> servings_;
  std::optional<std::string> directions_;
  std::vector<std::string> categories_;
  Capture capture_ = Capture::None;
  std::string captured_;
};

}  // namespace

void ReadMasterCookXmlLines(TextFileReader& file, const RecipeRecordSink& sink) {
  RecipeReader reader(sink);
  // The text is read a part at a time; what its events have not taken yet
  // is read again with the next part, so no event is cut by a part's end.
  std::string text, part;
  bool more = true;
  for (;;) {
    more = more && file.nextText(part);
    if (more) text += part;
    XmlElements elements(text, more);
    XmlEvent event;
    while (reader.wanted() && elements.next(event)) {
      if (event.kind == XmlEvent::Text) {
        reader.text(event.text);
        continue;
      }
      reader.endCapture();
      if (event.kind == XmlEvent::End) {
        if (event.name == "RcpE") reader.finishRecipe();
      } else if (event.name == "RcpE") {
        reader.start(event);
        if (event.selfClosing) reader.finishRecipe();
      } else {
        reader.inside(event);
      }
    }
    if (!reader.wanted()) return;
    if (elements.incomplete()) {
      text.erase(0, elements.parsed());
      continue;
    }
    // A cut start tag begins a recipe the file ends inside; a cut end tag
    // ends the recipe it closes, which the file ends inside.
    if (elements.cutTag() == "RcpE" && !elements.cutEndTag())
      reader.cutInsideStart();
    else
      reader.finishRecipe(true, elements.cutTag().empty() && file.lineEnded());
    return;
  }
}

void ReadMasterCookXmlRecords(std::string_view bytes, const RecipeRecordSink& sink) {
  TextFileReader file = TextFileReader::overBytes(bytes);
  ReadMasterCookXmlLines(file, sink);
}

std::vector<ReadRecipeRecord> ReadMasterCookXmlFile(std::string_view bytes) {
  return CollectRecipeRecords([&](const RecipeRecordSink& sink) { ReadMasterCookXmlRecords(bytes, sink); });
}

}  // namespace kelvaro
