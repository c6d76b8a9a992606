// Colour operations on images and colours used when figures are drawn and exported.
#pragma once

#include <wx/colour.h>

class wxImage;

// Every pixel takes the colour, with an alpha from its darkness: a black-on-white drawing becomes
// a drawing in the colour on a transparent background. False for an image without data.
bool TintByDarkness(wxImage& image, unsigned char red, unsigned char green, unsigned char blue,
                    unsigned char opacity = 255);
// Pixels of the key colour become transparent black, every other pixel opaque.
bool KeyColourToAlpha(wxImage& image, unsigned char red, unsigned char green, unsigned char blue);
// Every component becomes weight/255 of itself and the rest of the colour's.
bool BlendWithColour(wxImage& image, unsigned char weight, const wxColour& colour);
// Weight/255 of a and the rest of b, opaque.
wxColour MixColours(unsigned char weight, const wxColour& a, const wxColour& b);
