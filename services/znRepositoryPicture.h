// The pictures of library figures and categories, read from their PNG bytes.
#pragma once

#include <wx/bitmap.h>

#include <cstddef>

// An invalid bitmap for bytes that are no PNG, and for a PNG whose header declares a picture
// beyond the program's picture limits, which is never decoded.
wxBitmap ReadRepositoryPicture(const void* bytes, std::size_t count);
