// The program-wide angle mode (0 radians, 1 degrees), kept in the display defaults of the
// mathematics category.
#pragma once

int GetAngleMode();
void SetAngleMode(int mode);
