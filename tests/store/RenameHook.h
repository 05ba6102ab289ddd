#pragma once
// Stops the test program in the middle of moving files: rename(3) is replaced for the
// whole program, and after `count` more successful renames the process kills itself.

void killAfterRenames(int count);
