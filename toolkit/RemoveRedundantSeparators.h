// Tidying of menus whose items were removed: no separator at the end, none doubled.
#pragma once

class wxMenu;

// Leading separators stay; nothing happens for a null menu.
void RemoveRedundantSeparators(wxMenu* menu);
