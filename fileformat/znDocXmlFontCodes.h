// The font codes files keep (the older toolkit numbers) and their wxWidgets values, both ways.
#pragma once

#include <wx/font.h>

// Families 70 to 76, styles 90, 93 and 94 and weights 90 (normal), 91 (light) and 92 (bold).
// A number the table does not know reads as the default.
namespace znDocXmlFontCodes {

int FileFamily(wxFontFamily family);
wxFontFamily FamilyOf(int code);
int FileStyle(wxFontStyle style);
wxFontStyle StyleOf(int code);
// Weights at or below 350 are light, at or above 600 bold, the rest normal.
int FileWeight(int weight);
wxFontWeight WeightOf(int code);

}  // namespace znDocXmlFontCodes
