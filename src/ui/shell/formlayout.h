// Places a window's controls from its layout table and scales the whole
// window to the screen at creation (load-time conversion, then the window's
// own scaling step).
#pragma once
#include "core/scaling.h"

#include <QFont>
#include <QPointer>
#include <QString>
#include <QVector>

class QObject;
class QPlainTextEdit;
class QWidget;

namespace mensurio {

struct FormInfo {
    int storedPpi;         // resolution the window's layout is stored at
    int storedTextHeight;  // height of "0" in the stored window font
    QString fontFace;      // window font face ("MS Sans Serif")
    int storedFontPixels;  // window font's character height as stored
    ScalingKind kind;
};

class FormLayout {
public:
    // `client` is the widget whose size is the window's client area.
    FormLayout(QWidget* client, const FormInfo& info, int clientWidth, int clientHeight);
    ~FormLayout();
    FormLayout(const FormLayout&) = delete;
    FormLayout& operator=(const FormLayout&) = delete;

    // A control as the layout table gives it, in pixels at 120 ppi, relative
    // to its parent's client area. ownFontPixels > 0 gives it a font of its
    // own (face `face`, at 120 ppi), which its children then inherit.
    void place(QWidget* control, int left, int top, int width, int height, int ownFontPixels = 0,
               const QString& face = QString(), bool bold = false);

    // A text list placed above whose lines are up to `columns` characters of
    // its (fixed-pitch) font: above the design resolution, where the list
    // keeps its design width while its text grows, the font steps back
    // until such a line fits without a scroll bar (at most to its design
    // size, where it fits).
    void keepColumns(QPlainTextEdit* list, int columns);

    // Scales everything for a screen of `screenPpi` and applies it. Sizes
    // and places are set at once; the fonts, and the edit heights and label
    // sizes that follow from them, at once too or, for a window that starts
    // hidden, just before it is first shown: loading fonts is the costliest
    // part of start-up.
    enum class Fonts { Now, BeforeFirstShow };
    void apply(int screenPpi, Fonts when = Fonts::Now);

    // The window's text height (line height of its face) on a screen of
    // `screenPpi`, after the creation scaling.
    int textHeight(int screenPpi) const;

    // The geometry the last apply() gave (for tests and drawing code).
    const WindowGeometry& geometry() const { return m_result; }

private:
    struct Entry {
        QWidget* widget;
        QString face;
        bool bold;
    };
    // The window font first, then each entry's own font (unused when it
    // has none), for geometry `g` on a screen of `screenPpi`.
    QVector<QFont> fontsAt(const WindowGeometry& g, int screenPpi) const;
    void useDesignIndicators(int screenPpi);
    void applyFonts(int screenPpi);
    QWidget* m_client;
    QPointer<QObject> m_pendingFonts;
    FormInfo m_info;
    WindowGeometry m_design;
    WindowGeometry m_result;
    QVector<Entry> m_entries;
    QVector<QPair<QPlainTextEdit*, int>> m_columnLists;
};

}  // namespace mensurio
