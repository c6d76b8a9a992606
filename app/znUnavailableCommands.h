// The menu and toolbar commands whose work the program cannot do yet: they stay disabled and
// are swallowed, rather than reaching a handler that would seem to succeed.
#pragma once

// The figure document has no reader and writer yet, and some drawing tools do not exist yet.
bool IsUnavailableCommand(int id);
// Whether figure files can be read, for the files named on the command line.
bool CanReadFigureFiles();
