// The icons drawn from SVG files (springs, dampers, actuators): a process-wide cache of their
// bytes and bounds, and their outlines drawn through a transform; also point lists so drawn.
#pragma once

#include <wx/geometry.h>
#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

class tqDC;
class transform;

// Reads the icon (through the toolkit's virtual file system, so archives work) into the cache;
// false when it is already there, cannot be read, is empty, or does not parse.
bool LoadSvgIcon(const wxString& path);
// The cached bounds; an icon not cached is read from the plain file. A broken icon gives
// (0, 0, 1, 1).
wxRect2DDouble GetSvgIconBounds(const wxString& path);
// Each path of the icon as one line list through the transform; false, drawing nothing, when
// the icon cannot be read or parsed (the caller draws its plain stand-in).
bool DrawSvgIcon(const wxString& path, tqDC* dc, const transform& to);
// Each non-empty list through the transform: a polygon when closed, else a line list.
void DrawPointLists(tqDC* dc, const std::vector<std::vector<wxPoint2DDouble>>& lists,
                    const transform& to, bool closed);

// Where a broken icon is reported, once per icon path; the default logs a debug message.
void SetSvgIconErrorReporter(
    std::function<void(const wxString& path, const std::string& message)> reporter);
// Forgets the cache and the reported icons (tests).
void ResetSvgIcons();
