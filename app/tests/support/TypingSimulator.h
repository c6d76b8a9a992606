// The simulator whose typed text reaches the server at once: the toolkit's own Text pauses 20 ms
// before every key event, which made typing a folder's path cost seconds of every dialog test.
#pragma once

#include <wx/uiaction.h>

class TypingSimulator : public wxUIActionSimulator {
 public:
  // Types the text as wxUIActionSimulator::Text does, Shift held for the shifted characters of
  // the US layout, each event sent through XTest and synchronised; text with other characters
  // is typed by the toolkit's own simulator.
  bool Text(const char* text);
};
