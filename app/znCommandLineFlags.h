// The program-wide switches that the command line sets once at start-up.
#pragma once

// Switch q: resources, catalogs and the archive are found relative to the working directory.
extern bool g_useCurrentDirectory;
// Switch f: the figure writer writes every display property, set or not.
extern bool g_forceDisplayProperties;
// The wheel's action without Alt or Control: 1 moves the geometry, 0 (switch z) zooms.
extern int g_wheelDefaultMode;
