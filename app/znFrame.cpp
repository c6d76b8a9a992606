// The main frame of the program: one top-level window per running instance.
#include "app/znFrame.h"

znFrame::znFrame() : wxFrame(nullptr, wxID_ANY, "Quirelle", wxDefaultPosition, wxSize(1024, 768)) {}
