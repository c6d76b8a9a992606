// Entry point of the program quirelle.
#include "app/znApp.h"

wxIMPLEMENT_APP(znApp);
