// The view the item sales analysis shows, full or summary, kept for the
// terminal: none before the analysis window first chose one.
#pragma once

#include <string>

#include "platform/app/variables.h"

namespace kelvaro {

enum class ItemSalesView { Unchosen, Full, Summary };

struct ItemSalesState {
  ItemSalesView view = ItemSalesView::Unchosen;

  bool summary() const { return view == ItemSalesView::Summary; }

  // strSummaryView: "Yes" for the summary, "No" for the full view, "" before either.
  void bindVariables(VariableTable& table) {
    table.bind("strSummaryView",
               TextView{&view,
                        [this] {
                          return std::string(view == ItemSalesView::Summary ? "Yes"
                                             : view == ItemSalesView::Full  ? "No"
                                                                            : "");
                        },
                        [this](const std::string& text) {
                          view = text == "Yes" ? ItemSalesView::Summary
                                 : text.empty() ? ItemSalesView::Unchosen
                                                : ItemSalesView::Full;
                        }});
  }
};

}  // namespace kelvaro
