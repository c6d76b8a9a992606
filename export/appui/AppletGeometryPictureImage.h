// The image text of an app picture: the item's picture encoded as PNG in base64, no larger than
// the picture limits allow.
#pragma once

#include "engine/core/CEString.h"

class wxImage;
struct znImageLimits;

// PNG through the toolkit's handler, whatever the picture was read from: the page declares every
// image PNG. A picture the limits do not admit is scaled down, keeping its aspect, to the largest
// size they admit. False, with an empty text, for a picture with no image data.
bool AppletPicturePngText(const wxImage& image, const znImageLimits& limits, CEString& text);
