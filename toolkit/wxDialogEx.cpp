// The common base of the program's own dialogs.
#include "toolkit/wxDialogEx.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxDialogEx, wxDialog);
