// The main window's menu bar: one menu, "Help    ", with the help topics
// (also F1 anywhere in the main window) and the About window.
#pragma once

class QMainWindow;
class QWidget;

// Creates `MainMenu1` with `Help1`, `Helponderwerpen1` and `Info1` and the
// image list `ImageList1` on `window`, and gives the program its icon.
// Calling it again on the same window changes nothing.
void buildMainMenu(QMainWindow* window);

// "Help onderwerpen" and F1: the help file at its table of contents, in a
// help window owned by `mainWindow`.
void Helponderwerpen1Click(QWidget* mainWindow);
// "Info": the About window, modal; its result is not used.
void Info2Click();
