// Entry point of the program quirelle.
#include "znApp.h"

wxIMPLEMENT_APP(znApp);
