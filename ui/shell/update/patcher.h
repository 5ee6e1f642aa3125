// Rebuilds a new package from the installed one and a "BSDIFF40" patch. It shares no state, so any thread may call it.
#pragma once

// The arguments are a program name and the paths of the old file, the new file and the patch. Answers 0, or else 1
// after one line in the log, with the new path left as it was.
int bspatch(int argc, const char* const* argv);
