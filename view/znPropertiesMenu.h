// The display-properties entries of the selection's context menu, inserted by the quick-menu
// manager of the properties dialogs when one is installed.
#pragma once

#include <cstddef>
#include <list>
#include <memory>

#include "document/items/znItemVisitor.h"

class wxMenu;
class znDrawView;

class znPropertiesMenu {
 public:
  virtual ~znPropertiesMenu() = default;
  // The entries for the items, at the position of EDIT_PROPERTIES; their commands act on the
  // view's selection.
  virtual void Insert(znDrawView& view, wxMenu& menu, std::size_t position,
                      const std::list<znItemHandle>& items) = 0;

  // Null until the manager exists: the menu then offers only EDIT_PROPERTIES itself.
  static znPropertiesMenu* Get();
  // The previous one back.
  static std::unique_ptr<znPropertiesMenu> Install(std::unique_ptr<znPropertiesMenu> menu);
};
