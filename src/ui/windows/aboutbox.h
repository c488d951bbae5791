// The About window: program icon, product name, version, owner and
// licence lines.
// Shown modally from the help menu, centred on the screen every time; only
// OK (or Enter) and the close box close it.
#pragma once
#include "ui/shell/formlayout.h"

#include <QDialog>
#include <QImage>

class QFrame;
class QLabel;
class QPushButton;

namespace mensurio {

class IconImage;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
    ~AboutBox() override;

    // Creation step: scaling, and the icon sized to its control (drawn when
    // first shown).
    void applyLayoutAndDefaults();

    const FormLayout& formLayout() const { return m_layout; }
    FormLayout& formLayout() { return m_layout; }

    // The picture the icon control shows.
    QImage programIconPicture() const;

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void centreOnScreen();
    FormLayout m_layout;

    // Controls; their object names are the layout's names.
    QFrame* m_panel;             // Panel1: the double bevel around the texts
    IconImage* m_programIcon;    // ProgramIcon
    QLabel* m_productNameLabel;  // ProductName
    QLabel* m_versionLabel;      // Version
    QLabel* m_copyrightLabel;    // Copyright
    QLabel* m_licenceLabel;      // Licence
    QPushButton* m_okButton;     // OKButton
};

}  // namespace mensurio
