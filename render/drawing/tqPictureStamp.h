// A finished picture's promise that its pixels stay as they are: a number set on its image
// surface when it is finished, taken off before it is drawn again, never given twice.
#pragma once

#include <cstdint>

typedef struct _cairo_surface cairo_surface_t;

// A new stamp on the surface, replacing any it had.
void StampPicture(cairo_surface_t* surface);
// Takes the stamp off: the surface is about to be drawn on.
void UnstampPicture(cairo_surface_t* surface);
// The surface's stamp; 0 when it has none, and for a null surface. Pixels copied under a stamp
// are the surface's pixels while it has that stamp.
std::uint64_t PictureStampOf(cairo_surface_t* surface);
