// Tidying of menus whose items were removed: no separator at the end, none doubled.
#include "toolkit/RemoveRedundantSeparators.h"

#include <wx/menu.h>

void RemoveRedundantSeparators(wxMenu* menu) {
  if (!menu) return;
  while (menu->GetMenuItemCount() > 0) {
    wxMenuItem* last = menu->FindItemByPosition(menu->GetMenuItemCount() - 1);
    if (!last->IsSeparator()) break;
    menu->Destroy(last);
  }
  for (size_t i = 1; i < menu->GetMenuItemCount();) {
    wxMenuItem* item = menu->FindItemByPosition(i);
    if (item->IsSeparator() && menu->FindItemByPosition(i - 1)->IsSeparator())
      menu->Destroy(item);
    else
      ++i;
  }
}
