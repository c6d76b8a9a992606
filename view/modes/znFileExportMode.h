// The region modes of the export commands: the marquee of the copy mode with a hint box, and
// the region handed to the export that the command's dialog chose, with its file and options.
#pragma once

#include <wx/string.h>

#include "view/modes/znCopyMarqueeMode.h"

class znFileExportMode : public znCopyMarqueeMode {
 public:
  znFileExportMode(znModeHost* owner, const wxString& file)
      : znCopyMarqueeMode(owner), fileName(file) {}

  wxString GetPrompt() override;
  void DrawOverlay(tqDC* dc, znViewGeometry* geometry) override;
  // Nothing here; each export says what it writes.
  void OnRegion(const wxRect&) override {}

  wxString fileName;
};

class znImageExportMode : public znFileExportMode {
 public:
  znImageExportMode(znModeHost* owner, const wxString& file, int resolution, int imageType)
      : znFileExportMode(owner, file), dpi(resolution), type(imageType) {}
  void OnRegion(const wxRect& region) override;
  int dpi;
  int type;
};

class znSVGExportMode : public znFileExportMode {
 public:
  using znFileExportMode::znFileExportMode;
  void OnRegion(const wxRect& region) override;
};

class znEPSExportMode : public znFileExportMode {
 public:
  using znFileExportMode::znFileExportMode;
  void OnRegion(const wxRect& region) override;
};

// Kept for its command; this platform writes no enhanced metafiles.
class znEMFExportMode : public znFileExportMode {
 public:
  using znFileExportMode::znFileExportMode;
  void OnRegion(const wxRect& region) override;
};

// The animated GIF of the region: the variable runs through its range.
class znAnimationExportMode : public znFileExportMode {
 public:
  znAnimationExportMode(znModeHost* owner, const wxString& file, int resolution, int repetitions,
                        double rate, const wxString& name)
      : znFileExportMode(owner, file),
        dpi(resolution),
        iterations(repetitions),
        fps(rate),
        variableName(name) {}
  void OnRegion(const wxRect& region) override;
  int dpi;
  int iterations;
  double fps;
  wxString variableName;
};

// The JavaScript app of the region: the page with its style text embedded and the extra script.
class znAppletExportMode : public znFileExportMode {
 public:
  znAppletExportMode(znModeHost* owner, const wxString& file, const wxString& page,
                     const wxString& style, const wxString& script, bool wholePage)
      : znFileExportMode(owner, file),
        pagePath(page),
        styleText(style),
        scriptText(script),
        pageFlag(wholePage) {}
  void OnRegion(const wxRect& region) override;
  wxString pagePath;
  wxString styleText;
  wxString scriptText;
  bool pageFlag;
};

class znLuaAppletExportMode : public znFileExportMode {
 public:
  using znFileExportMode::znFileExportMode;
  void OnRegion(const wxRect& region) override;
};

// The page of the figure with the region; the page writer names its files.
class znHTMLExportMode : public znFileExportMode {
 public:
  explicit znHTMLExportMode(znModeHost* owner) : znFileExportMode(owner, wxString()) {}
  void OnRegion(const wxRect& region) override;
};

// The desktop widget bundle of the region; the file is the bundle's folder.
class znWidgetExportMode : public znFileExportMode {
 public:
  using znFileExportMode::znFileExportMode;
  void OnRegion(const wxRect& region) override;
};
