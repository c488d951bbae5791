// The main window's menu bar: "Extra" with the template, string-set and
// fret-measuring windows, and "Help    " with the help topics (also F1
// anywhere in the main window) and the About window.
#pragma once

namespace mensurio {

class MainWindow;

// Creates `MainMenu1` with `Extra1` (`Fretmal1`, `Snarenset1`,
// `Frettenmeten1`), `Help1`, `Helponderwerpen1` and `Info1` and the
// image list `ImageList1` on `window`, and gives the program its icon.
// "Info" asks for the About window through the window's aboutRequested.
// Calling it again on the same window changes nothing.
void buildMainMenu(MainWindow* window);

}  // namespace mensurio
