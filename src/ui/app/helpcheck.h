// The installation check (scripts/packagecheck.sh): with MENSURIO_HELP_CHECK
// set in the environment the program, once its event loop runs, opens the
// help from the main window as the help menu does, says on stderr what it
// opened or what went wrong, and ends with exit code 0 when the help window
// shows its first page, 1 otherwise. Nothing else is touched, so it is safe
// to run on an installed copy.
#pragma once

namespace mensurio {

// Does nothing without MENSURIO_HELP_CHECK, or when called a second time.
void scheduleHelpCheck();

}  // namespace mensurio
