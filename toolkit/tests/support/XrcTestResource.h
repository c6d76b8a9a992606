// A resource object for one test, with the toolkit's handlers, the program's named handlers and
// XRC texts and bitmaps served from the memory file system.
#pragma once

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/log.h>

#include <memory>

#include "toolkit/wxAuiToolbarXmlHandler.h"
#include "toolkit/wxXmlResourceEx.h"
#include "toolkit/znToolPanelButtonXmlHandler.h"

inline void EnsureMemoryFileSystem() {
  static bool added = false;
  if (!added) {
    wxFileSystem::AddHandler(new wxMemoryFSHandler);
    added = true;
  }
}

// A bitmap of one colour in the memory file system, named "memory:<name>".
inline wxString MemoryBitmap(const wxString& name, int width, int height, const wxColour& colour) {
  EnsureMemoryFileSystem();
  wxImage image(width, height);
  image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
  {
    wxLogNull quiet;  // the first time there is nothing to remove
    wxMemoryFSHandler::RemoveFile(name);
  }
  wxMemoryFSHandler::AddFile(name, image, wxBITMAP_TYPE_PNG);
  return L"memory:" + name;
}

// Loads the XRC text under a fresh memory name.
inline std::unique_ptr<wxXmlResourceEx> ResourceWith(const wxString& xrc) {
  EnsureMemoryFileSystem();
  static int counter = 0;
  const wxString name = wxString::Format(L"test%d.xrc", ++counter);
  wxMemoryFSHandler::AddFile(name, xrc);
  auto resource = std::make_unique<wxXmlResourceEx>();
  resource->InitAllHandlers();
  resource->AddNamedHandler(new znToolPanelButtonXmlHandler, wxXmlResourceEx::kBitmapButtonHandler);
  resource->AddNamedHandler(new wxAuiToolbarXmlHandler, wxXmlResourceEx::kAuiToolbarHandler);
  resource->DisableNamedHandlers();
  resource->Load(L"memory:" + name);
  return resource;
}

inline wxString Xrc(const wxString& objects) {
  return L"<?xml version=\"1.0\"?><resource xmlns=\"http://www.wxwidgets.org/wxxrc\" "
         L"version=\"2.5.3.0\">" +
         objects + L"</resource>";
}
