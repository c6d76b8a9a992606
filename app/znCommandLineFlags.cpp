// The program-wide switches that the command line sets once at start-up.
#include "app/znCommandLineFlags.h"

bool g_useCurrentDirectory = false;
bool g_forceDisplayProperties = false;
int g_wheelDefaultMode = 1;
