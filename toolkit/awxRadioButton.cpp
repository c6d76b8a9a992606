// The picture radio button of the drawing modes; it stays pressed once clicked.
#include "toolkit/awxRadioButton.h"

wxIMPLEMENT_DYNAMIC_CLASS(awxRadioButton, awxButton);
