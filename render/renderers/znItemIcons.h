// The icons that mark constraints, annotations and measurements beside their labels: which file
// an item shows, the gate that lets it show, and the files read once and kept.
#pragma once

#include <cstddef>

#include <wx/bitmap.h>
#include <wx/string.h>

class znItem;

namespace znItemIcons {

// The icon file of the item (first matching row: annotation, unlocked constraint, constraint,
// measure with symbolic results, other measure); empty when it has none.
wxString IconFileFor(const znItem& item);
// Markup on or the item unlocked, and the item a constraint, a measure or an annotation.
bool IsIconShown(const znItem& item);
// The bitmap of the resource file, read on the first ask and kept (a missing file as empty).
wxBitmap LoadIcon(const wxString& file);
// Forgets what was read, for tests and resource changes. GUI thread only, as the rest.
void ForgetLoadedIcons();
// How many icon files were read so far: a paint should read none.
std::size_t IconFileReads();

// The process-wide markup switch: off, only unlocked constraints show their icon.
bool IsMarkupShown();
void SetMarkupShown(bool shown);

}  // namespace znItemIcons
