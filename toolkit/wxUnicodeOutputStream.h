// A text output stream that writes every string as UTF-16LE code units.
#pragma once

#include <wx/stream.h>
#include <wx/txtstrm.h>

#include <cstddef>
#include <string>

// All XML of the program is UTF-16LE with LF line ends: text is never converted to a multi-byte
// encoding and LF is never turned into CR LF, whatever converter or mode the base holds. Every
// text operation of the base ends in WriteString and so writes the same encoding.
class wxUnicodeOutputStream : public wxTextOutputStream {
 public:
  // With writeBOM the stream starts with U+FEFF (the bytes FF FE) at once. The byte stream is
  // not owned.
  explicit wxUnicodeOutputStream(wxOutputStream& stream, const wxMBConv& conv = wxConvAuto(),
                                 bool writeBOM = false, wxEOL mode = wxEOL_UNIX);

  // Characters beyond U+FFFF become surrogate pairs; every other value is one unit as it is.
  void WriteString(const wxString& text) override;
  // The same for units not held in a string.
  void WriteUnits(const wchar_t* units, std::size_t count);

 private:
  std::string bytes_;
};
