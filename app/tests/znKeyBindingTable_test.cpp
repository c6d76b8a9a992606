// The keyboard modes' tables: only mode 1 binds the arrows.
#include "app/znKeyBindingTable.h"

#include <gtest/gtest.h>

#include <wx/xrc/xmlres.h>

namespace znKeyBindingTable_test {

TEST(znKeyBindingTable, OnlyModeOneBindsTheArrowsWithAndWithoutShift) {
  // A mode without bindings gives no entries, and its accelerator table is not valid either.
  for (int mode : {0, 2}) {
    znKeyBindingTable table;
    table.Build(mode);
    EXPECT_TRUE(table.Entries().empty()) << mode;
    EXPECT_FALSE(znKeyBindingTable::GetTable(mode).IsOk()) << mode;
  }
  znKeyBindingTable table;
  table.Build(1);
  // Four arrows, each plain and with Shift, make 8. Only the two ends are looked at, so the order
  // matters: plain Down must come first and Shift with Up last.
  ASSERT_EQ(table.Entries().size(), 8u);
  const wxAcceleratorEntry& first = table.Entries().front();
  EXPECT_EQ(first.GetKeyCode(), WXK_DOWN);
  EXPECT_EQ(first.GetFlags(), wxACCEL_NORMAL);
  EXPECT_EQ(first.GetCommand(), wxXmlResource::GetXRCID("CURSOR_DOWN"));
  const wxAcceleratorEntry& last = table.Entries().back();
  EXPECT_EQ(last.GetKeyCode(), WXK_UP);
  EXPECT_EQ(last.GetFlags(), wxACCEL_SHIFT);
  EXPECT_EQ(last.GetCommand(), wxXmlResource::GetXRCID("CURSOR_UP_SHIFT"));
}

}  // namespace znKeyBindingTable_test
