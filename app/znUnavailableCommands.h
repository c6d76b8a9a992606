// The menu and toolbar commands whose work the program cannot do yet: they stay disabled and
// are swallowed, rather than reaching a handler that would seem to succeed.
#pragma once

// Some drawing tools do not exist yet, and a figure cannot be reverted to its file.
bool IsUnavailableCommand(int id);
