// The application's link to Mathematica as the drawing view reaches it, and the text work of
// the send command: the reply reader, the input form and the conversion for the link.
#pragma once

#include <string>

#include <wx/string.h>

#include "toolkit/MathLinkLibrary.h"

class znMathematicaConnection {
 public:
  virtual ~znMathematicaConnection();

  // The open link, opened first when there is none; null when none could be opened.
  virtual MathLinkHandle Connect() = 0;
  // Closes the link, sending Exit first when asked; true when a link was open.
  virtual bool Close(bool sendExit) = 0;
  // The configured library with all its entry points; null without one.
  virtual const MathLinkLibrary* Library() = 0;

  // The installed connection (not owned); null when the application installed none.
  static znMathematicaConnection* Get();
  // Installs `connection` and returns the one it replaces.
  static znMathematicaConnection* Set(znMathematicaConnection* connection);
};

// A reply deeper or longer than these is read as a failure, so a hostile one cannot exhaust the
// stack or the memory.
constexpr int kMathLinkReplyMaxDepth = 256;
constexpr std::size_t kMathLinkReplyMaxBytes = 1u << 20;

// Reads one expression from the link and appends its text: atoms as their text, a function as
// head[arg, arg]; false on an error, an unknown token or a reply over the limits.
bool ReadMathLinkReply(const MathLinkLibrary& library, MathLinkHandle link, std::string& text);

// The text Mathematica is given: without a notebook wrapped as an input cell whose string no
// character can leave; each backslash-colon escape doubled in either form.
wxString MakeMathematicaInput(const wxString& formula, bool wrapInCell);

// The text in the link's encoding, one UTF-16 unit at a time through the library's conversion,
// in a buffer sized from the converted text.
std::string ConvertForMathLink(const MathLinkLibrary& library, const wxString& text);
