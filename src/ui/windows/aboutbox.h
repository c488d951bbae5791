#pragma once
#include "ui/shell/formlayout.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;

// A panel framed by a double bevel: the outer one lowered, the inner one
// raised, in the colour of its parent.
class TBevelPanel : public QWidget {
    Q_OBJECT
public:
    explicit TBevelPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The About window: program icon, product name, version and owner line.
// Shown modally from the help menu, centred on the screen every time; only
// OK (or Enter) and the close box close it.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    void FormCreate();

    const mensurio::FormLayout& layout() const { return m_layout; }

    TBevelPanel* Panel1;
    QWidget* ProgramIcon;   // an image control holding the program icon
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QPushButton* OKButton;

    // The picture the icon control shows.
    QImage programIconPicture() const;

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void centreOnScreen();
    mensurio::FormLayout m_layout;
};
