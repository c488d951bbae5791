#include "ui/windows/mainwindow.h"

#include "ui/shell/appsettings.h"
#include "ui/shell/formlayout.h"
#include "core/numbertext.h"
#include "core/numericfield.h"
#include "ui/shell/seams.h"
#include "ui/widgets/widgets.h"
#include "ui/shell/windowset.h"
#include "ui/windows/chartwindow.h"
#include "ui/windows/fretwindow.h"
#include "ui/windows/mainmenu.h"
#include "ui/print/reports.h"
#include "core/stringphysics.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

using namespace mensurio;

namespace {

constexpr int ModeCount = 5;
const char* const ModeCaptions[ModeCount] = {"Spanning :", "Diameter :", "Frequentie :", "Lengte :",
                                             "Dichtheid"};
const char* const ModeUnits[ModeCount] = {"kg", "mm", "Hz", "cm", "kg/m3"};
const char* const DiameterUnits[2] = {"mm", "Inch"};

// The window's texts are written for a comma locale; they are brought into
// the locale's form when the controls are made, so that they convert as
// they stand.
QString localeText(const char* commaText)
{
    QString s = QString::fromLatin1(commaText);
    s.replace(QLatin1Char(','), QLatin1Char(decimalSeparator()));
    return s;
}

QString fixed(long double value, int decimals)
{
    return QString::fromStdString(formatFixed(value, decimals, decimalSeparator()));
}

long double parseField(const NumericEdit* field)
{
    return parseNumber(field->text8(), decimalSeparator());
}

QStringList toStringList(const std::vector<std::string>& items)
{
    QStringList list;
    for (const std::string& s : items)
        list << QString::fromStdString(s);
    return list;
}

}  // namespace

TInvoerForm::TInvoerForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("InvoerForm"));
    setWindowTitle(applicationTitle());
    // Fixed border, system menu and close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(ClientArea);
    m_layout = std::make_unique<FormLayout>(
        ClientArea, FormInfo{120, 16, QStringLiteral("MS Sans Serif"), 10, ScalingKind::Standard}, 677, 475);
    ClientArea->setFixedSize(677, 475);

    createControls();
    setTabOrders();
    connectHandlers();
    updateAccessibleNames();

    buildMainMenu(this);

    // The window takes the size of its client area (plus the menu bar) and
    // cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Key preview: the window sees every key before the focused control.
    qApp->installEventFilter(this);
}

TInvoerForm::~TInvoerForm() = default;

void TInvoerForm::createControls()
{
    FormLayout& L = *m_layout;
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    auto groupBox = [&](QWidget* parent, const char* name, const char* caption) {
        auto* g = new QGroupBox(QString::fromLatin1(caption), parent);
        named(g, name);
        return g;
    };
    auto label = [&](QWidget* parent, const char* name, const char* caption) {
        auto* l = new QLabel(QString::fromLatin1(caption), parent);
        named(l, name);
        return l;
    };
    auto edit = [&](QWidget* parent, const char* name, const char* text) {
        auto* e = new NumericEdit(parent);
        named(e, name);
        e->setText(localeText(text));
        return e;
    };
    auto output = [&](QWidget* parent, const char* name) {
        auto* e = new QLineEdit(parent);
        named(e, name);
        e->setReadOnly(true);
        return e;
    };
    auto radioGroup = [&](QWidget* parent, const char* name, const char* caption, const QStringList& items,
                          int selected) {
        auto* g = new RadioGroup(QString::fromLatin1(caption), items, parent);
        named(g, name);
        for (int i = 0; i < g->count(); ++i)
            g->button(i)->setObjectName(g->objectName() + QStringLiteral("_item") + QString::number(i));
        g->setItemIndex(selected);
        return g;
    };
    auto button = [&](QWidget* parent, const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), parent);
        named(b, name);
        // No default button: Enter is handled by the key preview.
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    auto speedButton = [&](QWidget* parent, const char* name, bool up) {
        auto* b = new QToolButton(parent);
        named(b, name);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIcon(QIcon(arrowGlyph(up)));
        b->setIconSize(QSize(16, 16));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return b;
    };

    QWidget* W = ClientArea;

    GroupBox2 = groupBox(W, "GroupBox2", "Invoer");
    L.place(GroupBox2, 10, 0, 501, 464);

    Stringlength = groupBox(GroupBox2, "Stringlength", "Lengte");
    L.place(Stringlength, 16, 25, 137, 56);
    lengte = edit(Stringlength, "lengte", "64,8");
    L.place(lengte, 9, 23, 72, 24);
    Label1 = label(Stringlength, "Label1", "cm");
    L.place(Label1, 87, 26, 18, 16);

    diktebox = groupBox(GroupBox2, "diktebox", "Diameter");
    L.place(diktebox, 16, 320, 137, 121);
    cminchbox = edit(diktebox, "cminchbox", "0,011");
    // The mark is armed after the start text, which is no edit.
    cminchbox->setUsesModifiedMark(true);
    cminchbox->setModifiedMark(false);
    L.place(cminchbox, 9, 25, 72, 24);
    Diktelabel = label(diktebox, "Diktelabel", "Inch");
    L.place(Diktelabel, 87, 28, 24, 16);
    cminchgroup = radioGroup(diktebox, "cminchgroup", "", {QStringLiteral("mm"), QStringLiteral("Inch")}, 1);
    L.place(cminchgroup, 9, 48, 119, 65);

    Tension = groupBox(GroupBox2, "Tension", "Spanning");
    L.place(Tension, 16, 89, 137, 224);
    Kg = edit(Tension, "Kg", "Kg");
    Kg->setEnabled(false);
    L.place(Kg, 9, 20, 72, 24);
    Label2 = label(Tension, "Label2", "kg");
    L.place(Label2, 87, 25, 15, 16);
    QStringList presets;
    for (int i = 0; i < PresetCount; ++i)
        presets << QString::fromLatin1(TensionPresetNames[i]);
    Spanning = radioGroup(Tension, "Spanning", "Gitaar - staal", presets, 2);
    Spanning->setEnabled(false);
    L.place(Spanning, 9, 48, 120, 129);
    GrafiekButton = button(Tension, "GrafiekButton", "&Grafiek");
    L.place(GrafiekButton, 9, 187, 73, 25);

    Freqbox = groupBox(GroupBox2, "Freqbox", "Frequentie");
    L.place(Freqbox, 169, 25, 168, 416, 15, QStringLiteral("MS Sans Serif"));
    Frequentie = edit(Freqbox, "Frequentie", "329,56");
    L.place(Frequentie, 10, 25, 65, 24);
    Label5 = label(Freqbox, "Label5", "Hz");
    L.place(Label5, 82, 28, 16, 16);
    SpeedButton1 = speedButton(Freqbox, "SpeedButton1", true);
    L.place(SpeedButton1, 25, 64, 21, 22);
    Label3 = label(Freqbox, "Label3", "Oktaaf");
    L.place(Label3, 63, 69, 39, 16);
    SpeedButton2 = speedButton(Freqbox, "SpeedButton2", false);
    L.place(SpeedButton2, 117, 64, 23, 22);
    // Bare note names until the creation step writes the frequencies.
    QStringList names;
    for (int i = 0; i < NoteCount; ++i)
        names << QString::fromLatin1(NoteNames[i]).trimmed();
    noten = radioGroup(Freqbox, "noten", "", names, 5);
    L.place(noten, 9, 89, 152, 320, 15, QStringLiteral("Courier New"));

    Gewicht = groupBox(GroupBox2, "Gewicht", "Dichtheid");
    L.place(Gewicht, 352, 217, 134, 224);
    kgm = edit(Gewicht, "kgm", "7830,000");
    L.place(kgm, 9, 21, 67, 24);
    Label4 = label(Gewicht, "Label4", "kg/m3");
    L.place(Label4, 82, 25, 39, 16);
    Snaartype = radioGroup(Gewicht, "Snaartype", "Snaartype",
                           {QStringLiteral("Staal"), QStringLiteral("Nylon"), QStringLiteral("Darm"),
                            QStringLiteral("Messing"), QStringLiteral("Carbon")},
                           0);
    L.place(Snaartype, 9, 55, 117, 162);

    // A child of the window, though it lies inside the input group.
    Modus = radioGroup(W, "Modus", "Modus",
                       {QStringLiteral("Spanning"), QStringLiteral("Diameter"), QStringLiteral("Frequentie"),
                        QStringLiteral("Lengte"), QStringLiteral("Dichtheid")},
                       0);
    L.place(Modus, 361, 25, 134, 183);

    GroupBox1 = groupBox(W, "GroupBox1", "Uitvoer");
    L.place(GroupBox1, 522, 0, 144, 240);
    mmlabel = label(GroupBox1, "mmlabel", "Spanning");
    mmlabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    L.place(mmlabel, 9, 28, 57, 16);
    mm = output(GroupBox1, "mm");
    L.place(mm, 9, 50, 72, 24);
    cmlabel = label(GroupBox1, "cmlabel", "kg");
    L.place(cmlabel, 86, 54, 15, 16);
    Inch = output(GroupBox1, "Inch");
    L.place(Inch, 9, 85, 72, 24);
    Inchlabel = label(GroupBox1, "Inchlabel", "Lbs");
    L.place(Inchlabel, 86, 89, 22, 16);
    percentage = output(GroupBox1, "percentage");
    L.place(percentage, 9, 128, 40, 24);
    PercentLabel = label(GroupBox1, "PercentLabel", "% belasting");
    L.place(PercentLabel, 54, 132, 70, 16);
    breekpuntlabel = label(GroupBox1, "breekpuntlabel", "Breekpunt");
    L.place(breekpuntlabel, 9, 170, 61, 16);
    breekpuntbox = output(GroupBox1, "breekpuntbox");
    L.place(breekpuntbox, 9, 193, 72, 24);
    brpkglabel = label(GroupBox1, "brpkglabel", "kg");
    L.place(brpkglabel, 86, 198, 15, 16);

    Button1 = button(W, "Button1", "&Frets");
    L.place(Button1, 522, 284, 144, 25);
    Berekenen = button(W, "Berekenen", "Berekenen");
    L.place(Berekenen, 524, 357, 146, 25);
    PrintButton = button(W, "PrintButton", "Afdrukken");
    L.place(PrintButton, 524, 400, 146, 25);
    Stop = button(W, "Stop", "Stop");
    L.place(Stop, 524, 439, 146, 25);
}

void TInvoerForm::setTabOrders()
{
    // Tab order counts within each parent; the chain visits the parents in
    // their own tab order.
    QList<QWidget*> chain;
    auto addGroup = [&chain](RadioGroup* g) {
        for (int i = 0; i < g->count(); ++i)
            chain << g->button(i);
    };
    chain << lengte;                                   // Stringlength
    addGroup(cminchgroup);                             // diktebox
    chain << cminchbox;
    chain << Kg;                                       // Tension
    addGroup(Spanning);
    chain << GrafiekButton;
    addGroup(noten);                                   // Freqbox
    chain << Frequentie;
    chain << kgm;                                      // Gewicht
    addGroup(Snaartype);
    addGroup(Modus);
    chain << mm << Inch << breekpuntbox << percentage;  // GroupBox1
    chain << Button1 << Berekenen << Stop << PrintButton;
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TInvoerForm::connectHandlers()
{
    // Every handler may fail; the error is shown and the program carries on.
    auto handler = [this](void (TInvoerForm::*method)()) {
        return [this, method] { guarded([this, method] { (this->*method)(); }); };
    };
    connect(Berekenen, &QPushButton::clicked, this, handler(&TInvoerForm::BerekenenClick));
    connect(GrafiekButton, &QPushButton::clicked, this, handler(&TInvoerForm::GrafiekButtonClick));
    connect(Button1, &QPushButton::clicked, this, handler(&TInvoerForm::Button1Click));
    connect(PrintButton, &QPushButton::clicked, this, handler(&TInvoerForm::PrintButtonClick));
    connect(Stop, &QPushButton::clicked, this, handler(&TInvoerForm::StopClick));
    connect(SpeedButton1, &QToolButton::clicked, this, handler(&TInvoerForm::OctaveUpClick));
    connect(SpeedButton2, &QToolButton::clicked, this, handler(&TInvoerForm::OctaveDownClick));
    connect(noten, &RadioGroup::clicked, this, handler(&TInvoerForm::NotenClick));
    connect(Spanning, &RadioGroup::clicked, this, handler(&TInvoerForm::SpanningClick));
    connect(Modus, &RadioGroup::clicked, this, handler(&TInvoerForm::ModusClick));
    connect(cminchgroup, &RadioGroup::clicked, this, handler(&TInvoerForm::cminchgroupClick));
    connect(Snaartype, &RadioGroup::clicked, this, handler(&TInvoerForm::SnaartypeClick));
}

void TInvoerForm::updateAccessibleNames()
{
    lengte->setAccessibleName(QStringLiteral("Lengte in cm"));
    cminchbox->setAccessibleName(QStringLiteral("Diameter in ") + Diktelabel->text());
    cminchgroup->setAccessibleName(QStringLiteral("Eenheid diameter"));
    Kg->setAccessibleName(QStringLiteral("Spanning in kg"));
    Spanning->setAccessibleName(QStringLiteral("Gitaar - staal"));
    Frequentie->setAccessibleName(QStringLiteral("Frequentie in Hz"));
    noten->setAccessibleName(QStringLiteral("Noten"));
    kgm->setAccessibleName(QStringLiteral("Dichtheid in kg/m3"));
    Snaartype->setAccessibleName(QStringLiteral("Snaartype"));
    Modus->setAccessibleName(QStringLiteral("Modus"));
    mm->setAccessibleName(mmlabel->text() + QLatin1Char(' ') + cmlabel->text());
    Inch->setAccessibleName(Inchlabel->text());
    percentage->setAccessibleName(PercentLabel->text());
    breekpuntbox->setAccessibleName(breekpuntlabel->text() + QLatin1Char(' ') + brpkglabel->text());
    SpeedButton1->setAccessibleName(QStringLiteral("Oktaaf omhoog"));
    SpeedButton2->setAccessibleName(QStringLiteral("Oktaaf omlaag"));
    GrafiekButton->setAccessibleName(QStringLiteral("Grafiek"));
    Button1->setAccessibleName(QStringLiteral("Frets"));
    Berekenen->setAccessibleName(QStringLiteral("Berekenen"));
    PrintButton->setAccessibleName(QStringLiteral("Afdrukken"));
    Stop->setAccessibleName(QStringLiteral("Stop"));
}

QPixmap TInvoerForm::arrowGlyph(bool up)
{
    // Up arrow: a head 15 pixels wide and 8 rows high (rows 0-7) over a
    // shaft 7 pixels wide and 7 rows high (rows 8-14), outlined.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 0));
        p.drawLine(7, 0, 0, 7);     // left flank
        p.drawLine(7, 0, 14, 7);    // right flank
        p.drawLine(0, 7, 4, 7);     // underside of the head, left of the shaft
        p.drawLine(10, 7, 14, 7);   // and right of it
        p.drawLine(4, 8, 4, 14);    // shaft sides
        p.drawLine(10, 8, 10, 14);
        p.drawLine(4, 14, 10, 14);  // shaft end
    }
    if (!up)
        image = image.mirrored(false, true);
    return QPixmap::fromImage(image);
}

void TInvoerForm::FormCreate()
{
    m_layout->apply(screenPixelsPerInch());
    const char sep = decimalSeparator();
    const int preset = Spanning->itemIndex();
    if (preset >= 0 && preset < PresetCount)
        Kg->setText(QString::fromStdString(formatFixed(TensionPresets[preset], 3, sep)));
    DiameterValue = fp::toDouble(parseNumber(cminchbox->text8(), sep));
    Notes.setUp();
    noten->setItems(toStringList(Notes.itemTexts(sep)));
}

// --- Calculation -------------------------------------------------------------

namespace {

// The diameter in millimetres, whatever unit the field is in.
double diameterMm(double diameterValue, int unitIndex)
{
    if (unitIndex == 1)
        return fp::toDouble(fp::mul(diameterValue, MmPerInch));
    return diameterValue;
}

}  // namespace

void TInvoerForm::BerekenenClick()
{
    if (cminchbox->modifiedMark())
        DiameterValue = fp::toDouble(parseField(cminchbox));
    switch (Modus->itemIndex()) {
    case 0: BerekenSpanning(); break;
    case 1: BerekenDikte(); break;
    case 2: BerekenFrequentie(); break;
    case 3: BerekenLengte(); break;
    case 4: BerekenGewicht(); break;
    default: break;
    }
}

void TInvoerForm::BerekenSpanning()
{
    const double f = fp::toDouble(parseField(Frequentie));
    const double Lm = fp::toDouble(fp::divide(parseField(lengte), 100));
    const long double rho = parseField(kgm);
    const double dmm = diameterMm(DiameterValue, cminchgroup->itemIndex());
    const int material = Snaartype->itemIndex();
    const double S = material >= 0 && material < MaterialCount ? BreakingStrengths[material] : 0;

    // The tension is shown before the percentage is computed: with a zero
    // diameter only the percentage fails.
    const TensionLoad load = SolveTensionLoad(f, Lm, dmm, rho, S);
    mm->setText(fixed(load.tensionKg, 3));
    Inch->setText(fixed(load.tensionLb, 3));
    breekpuntbox->setText(fixed(load.breakingKg, 3));
    const double P = LoadPercent(load.tensionKg, load.breakingKg);
    setPercentageRed(P > 100);
    percentage->setText(fixed(P, 1));
}

void TInvoerForm::BerekenDikte()
{
    const double f = fp::toDouble(parseField(Frequentie));
    const double Lm = fp::toDouble(fp::divide(parseField(lengte), 100));
    const long double Tkg = parseField(Kg);
    const long double rho = parseField(kgm);
    const DiameterResult d = SolveDiameter(f, Lm, Tkg, rho);
    mm->setText(fixed(d.mm, 2));
    Inch->setText(fixed(d.inch, 3));
}

void TInvoerForm::BerekenFrequentie()
{
    const double Lm = fp::toDouble(fp::divide(parseField(lengte), 100));
    const long double Tkg = parseField(Kg);
    const long double rho = parseField(kgm);
    const double dmm = diameterMm(DiameterValue, cminchgroup->itemIndex());
    mm->setText(fixed(SolveFrequency(Lm, dmm, Tkg, rho), 3));
}

void TInvoerForm::BerekenLengte()
{
    const double f = fp::toDouble(parseField(Frequentie));
    const long double Tkg = parseField(Kg);
    const long double rho = parseField(kgm);
    const double dmm = diameterMm(DiameterValue, cminchgroup->itemIndex());
    const LengthResult l = SolveLength(f, dmm, Tkg, rho);
    mm->setText(fixed(l.cm, 2));
    Inch->setText(fixed(l.inch, 3));
}

void TInvoerForm::BerekenGewicht()
{
    const double f = fp::toDouble(parseField(Frequentie));
    const double Lm = fp::toDouble(fp::divide(parseField(lengte), 100));
    const long double Tkg = parseField(Kg);
    const double dmm = diameterMm(DiameterValue, cminchgroup->itemIndex());
    mm->setText(fixed(SolveDensity(f, Lm, dmm, Tkg), 3));
}

void TInvoerForm::setPercentageRed(bool red)
{
    const QColor colour = red ? QColor(255, 0, 0) : GroupBox1->palette().color(QPalette::Text);
    // A new palette re-polishes the field: only when the colour changes.
    if (percentage->palette().color(QPalette::Active, QPalette::Text) == colour &&
        percentage->palette().color(QPalette::Inactive, QPalette::Text) == colour)
        return;
    QPalette p = percentage->palette();
    p.setColor(QPalette::Active, QPalette::Text, colour);
    p.setColor(QPalette::Inactive, QPalette::Text, colour);
    percentage->setPalette(p);
}

// --- Picks and switches ----------------------------------------------------------

// The selected note's frequency into Frequentie, in the general form.
static void writeSelectedNote(TInvoerForm& w)
{
    const int i = w.noten->itemIndex();
    if (i >= 0 && i < NoteCount)
        w.Frequentie->setText(QString::fromStdString(w.Notes.frequencyText(i, decimalSeparator())));
}

void TInvoerForm::NotenClick()
{
    writeSelectedNote(*this);
    BerekenenClick();
}

// After a shift: the list from the new values, the selected note's frequency,
// a calculation. A refused shift only beeps.
static void afterOctaveShift(TInvoerForm& w, bool shifted)
{
    if (!shifted) {
        beep();
        return;
    }
    w.noten->setItems(toStringList(w.Notes.itemTexts(decimalSeparator())));
    writeSelectedNote(w);
    w.BerekenenClick();
}

void TInvoerForm::OctaveUpClick() { afterOctaveShift(*this, Notes.octaveUp()); }

void TInvoerForm::OctaveDownClick() { afterOctaveShift(*this, Notes.octaveDown()); }

void TInvoerForm::SpanningClick()
{
    const int i = Spanning->itemIndex();
    if (i >= 0 && i < PresetCount)
        Kg->setText(fixed(TensionPresets[i], 3));
    BerekenenClick();
}

void TInvoerForm::ModusClick()
{
    const int m = Modus->itemIndex();
    if (m < 0 || m >= ModeCount)
        return;
    // The quantity being computed is the one whose field (and list) is off.
    Spanning->setEnabled(m != 0);
    Kg->setEnabled(m != 0);
    for (QWidget* w : {static_cast<QWidget*>(breekpuntbox), static_cast<QWidget*>(brpkglabel),
                       static_cast<QWidget*>(breekpuntlabel), static_cast<QWidget*>(percentage),
                       static_cast<QWidget*>(PercentLabel)})
        w->setVisible(m == 0);
    cminchbox->setEnabled(m != 1);
    cminchgroup->setEnabled(m != 1);
    Frequentie->setEnabled(m != 2);
    noten->setEnabled(m != 2);
    lengte->setEnabled(m != 3);
    Snaartype->setEnabled(m != 4);
    kgm->setEnabled(m != 4);
    Inch->setVisible(m != 2 && m != 4);
    Inchlabel->setVisible(m != 2 && m != 4);
    setCaption(Inchlabel, m == 0 ? QStringLiteral("Lbs") : QStringLiteral("Inch"));
    setCaption(mmlabel, QString::fromLatin1(ModeCaptions[m]));
    setCaption(cmlabel, QString::fromLatin1(ModeUnits[m]));
    mm->clear();
    Inch->clear();
    percentage->clear();
    breekpuntbox->clear();
    updateAccessibleNames();
}

void TInvoerForm::cminchgroupClick()
{
    const int unit = cminchgroup->itemIndex();
    if (unit < 0 || unit > 1)
        return;
    setCaption(Diktelabel, QString::fromLatin1(DiameterUnits[unit]));
    updateAccessibleNames();
    // Converts the value held, not the text: a diameter typed since the last
    // request is overwritten.
    if (unit == 1)
        DiameterValue = fp::toDouble(fp::divide(DiameterValue, MmPerInch));
    else
        DiameterValue = fp::toDouble(fp::mul(DiameterValue, MmPerInch));
    cminchbox->setText(fixed(DiameterValue, 3));
    // Later requests use the value at full precision, not the three decimals.
    cminchbox->setModifiedMark(false);
    BerekenenClick();
}

void TInvoerForm::SnaartypeClick()
{
    const int i = Snaartype->itemIndex();
    if (i >= 0 && i < MaterialCount)
        kgm->setText(fixed(MaterialDensities[i], 3));
    BerekenenClick();
}

// --- Buttons -------------------------------------------------------------------------

void TInvoerForm::showOther(QWidget* window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

void TInvoerForm::GrafiekButtonClick() { showOther(GrafiekForm); }

void TInvoerForm::Button1Click() { showOther(FretsForm); }

void TInvoerForm::StopClick() { close(); }

void TInvoerForm::PrintButtonClick()
{
    mensurio::StringReportFields fields;
    fields.mm = mm->text();
    fields.Inch = Inch->text();
    fields.breekpuntbox = breekpuntbox->text();
    fields.percentage = percentage->text();
    fields.Kg = Kg->text();
    fields.Frequentie = Frequentie->text();
    fields.lengte = lengte->text();
    fields.kgm = kgm->text();
    fields.cminchbox = cminchbox->text();
    fields.cminchgroup = cminchgroup->itemIndex();
    mensurio::printStringReport(this, fields, Modus->itemIndex());
}

// --- Keys and window events ----------------------------------------------------------

void TInvoerForm::FormKeyPress(char& key)
{
    if (key == '\r') {
        key = 0;
        BerekenenClick();
    }
}

bool TInvoerForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    const int k = static_cast<QKeyEvent*>(event)->key();
    if (k != Qt::Key_Return && k != Qt::Key_Enter)
        return false;
    // A button with the focus takes Enter as its own click.
    if (qobject_cast<QPushButton*>(widget) || qobject_cast<QToolButton*>(widget)) {
        static_cast<QAbstractButton*>(widget)->click();
        return true;
    }
    char key = '\r';
    guarded([&] { FormKeyPress(key); });
    return key == 0;
}

void TInvoerForm::showEvent(QShowEvent* event)
{
    if (!m_centred) {
        m_centred = true;
        if (const QScreen* s = screen()) {
            // The frame is known once the window has its platform window.
            const QRect avail = s->availableGeometry();
            const QSize frame = frameGeometry().size();
            move(avail.x() + (avail.width() - frame.width()) / 2,
                 avail.y() + (avail.height() - frame.height()) / 2);
        }
    }
    QMainWindow::showEvent(event);
}

void TInvoerForm::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, whatever else is open.
    event->accept();
    QApplication::quit();
}
