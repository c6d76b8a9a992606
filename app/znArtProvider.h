// The program's art provider: the help viewer's standard pictures from the resources.
#pragma once

#include <wx/artprov.h>

class znArtProvider : public wxArtProvider {
 public:
  // The resource file of a standard art id; empty when the provider has none for it.
  static wxString FileOf(const wxArtID& id);

 protected:
  // The empty bitmap for ids outside the table, so that the next provider answers.
  wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size) override;
};
