// Tests of tidying a menu's separators.
#include "toolkit/RemoveRedundantSeparators.h"

#include <gtest/gtest.h>
#include <wx/menu.h>

#include <string>

namespace RemoveRedundantSeparators_test {

// A menu from a pattern: "-" a separator, a letter an item of that label.
std::string Tidied(const std::string& pattern) {
  wxMenu menu;
  for (char c : pattern) {
    if (c == '-')
      menu.AppendSeparator();
    else
      menu.Append(wxID_ANY, wxString(c));
  }
  RemoveRedundantSeparators(&menu);
  std::string out;
  for (size_t i = 0; i < menu.GetMenuItemCount(); ++i) {
    const wxMenuItem* item = menu.FindItemByPosition(i);
    out += item->IsSeparator() ? std::string("-") : item->GetItemLabelText().ToStdString();
  }
  return out;
}

TEST(RemoveRedundantSeparators, Cases) {
  struct Case {
    const char* menu;
    const char* tidied;
  };
  const Case kCases[] = {
      {"-A--B-", "-A-B"}, {"A---B--", "A-B"}, {"---", ""},        {"", ""},
      {"AB", "AB"},       {"--A", "-A"},      {"A-B-C", "A-B-C"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Tidied(c.menu), c.tidied) << c.menu;
  RemoveRedundantSeparators(nullptr);
}

}  // namespace RemoveRedundantSeparators_test
