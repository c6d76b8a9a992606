// The program's one resource object: the toolkit's loader with a registry of named handlers.
#pragma once

#include <wx/xrc/xmlres.h>

#include <map>

class wxNotebook;
class wxXmlResourceHandlerEx;

class wxXmlResourceEx : public wxXmlResource {
 public:
  // Under these names the main window registers its two handlers.
  static constexpr const wchar_t* kBitmapButtonHandler = L"BITMAP_BUTTON_EX_HANDLER";
  static constexpr const wchar_t* kAuiToolbarHandler = L"AUI_TOOLBAR_HANDLER";

  // Resource texts are translated through the message catalogs.
  wxXmlResourceEx();

  // The instance, made on the first call.
  static wxXmlResourceEx* Get();
  // Installs `resource` (may be null) as the instance and as the toolkit's global resource
  // object; returns the previous instance, which the caller deletes.
  static wxXmlResourceEx* Set(wxXmlResourceEx* resource);

  // The handler goes ahead of the toolkit's (which own it from then on) and into the registry,
  // replacing an earlier entry of the name.
  void AddNamedHandler(wxXmlResourceHandlerEx* handler, const wxString& name);
  wxXmlResourceHandlerEx* FindNamedHandler(const wxString& name) const;
  // False, changing nothing, when no handler has the name.
  bool EnableNamedHandler(const wxString& name);
  // Returns how many were disabled.
  int DisableNamedHandlers();

  // The "wxNotebook" resource of that name, nested ones included, as a child of `parent`; null
  // when there is none.
  wxNotebook* LoadNotebook(wxWindow* parent, const wxString& name);

  // Loads the program's resources: "res.zip" in `programFolder` through the archive file system,
  // or the ".xrc" files of its "res" folder when there is no archive. False when neither loads.
  bool LoadProgramResources(const wxString& programFolder);

 private:
  std::map<wxString, wxXmlResourceHandlerEx*> namedHandlers_;
};
