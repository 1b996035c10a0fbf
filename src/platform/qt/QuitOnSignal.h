#pragma once

// Ends the event loop when the process is asked to terminate (SIGTERM, as
// the session's end sends it, or SIGHUP when the terminal goes), so the
// program takes its ordinary exit road instead of being cut off. The signal
// handler only writes one byte to a pipe; the event loop does the rest.
// A message box open at that moment is closed. Needs a QApplication; call
// once.

namespace orbisal {

void QuitOnTerminationSignals();
// True once such a signal came (also before the event loop ran, when the
// quit itself has nothing to end yet).
bool TerminationRequested();

}  // namespace orbisal
