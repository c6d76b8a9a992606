// Which symbolic steps place their target by numbers alone in a run that keeps the exact values.
#pragma once

class construction;

// True for the steps a pass of numbers may run: free points and circles (whole: they fix the
// frame the later steps read), points at one condition (their numbers, reading the frame's angle
// as the exact part would) and at two (their numbers: the exact part writes none back), and
// lines from two distance conditions (their numbers, where the exact part would not reset them).
// A plan with any other symbolic step is run whole.
bool NumbersAloneStep(const construction& step);
