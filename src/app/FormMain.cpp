/*
 * Builds the main window, a map panel above a desk panel, and routes its events to the handlers.
 * The constructor creates the widgets first, then starts the clock and the key filter, and last
 * runs FormCreate, which fills the prefix list. Clicks and timer ticks mostly pass through
 * guarded(), which hands the handler to HandlerGuard. Key presses are caught by an
 * application-wide filter and reach FormKeyDown through the key preview. Buttons and function keys
 * share showModal, which does nothing until setSecondaryWindows has supplied the dialogs.
 */
#include "app/FormMain.h"

#include "map/Cities.h"
#include "map/GraticuleBox.h"
#include "platform/HandlerGuard.h"
#include "platform/KeyPreview.h"
#include "platform/TCompass.h"
#include "platform/TIAgaloLED.h"
#include "platform/TLabel.h"
#include "platform/TListBox.h"
#include "platform/TRxGIFAnimator.h"
#include "windows/WindowLook.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

using WindowLook::Lime;
using WindowLook::Yellow;
const QColor Navy(0, 0, 128);

constexpr QSize ClientSize(650, 548);
constexpr int ListCellWidth = 43;  // (256 + 6 - 3) / 6: six columns
constexpr int ListItemHeight = 13;
constexpr int ClockIntervalMs = 1000;
constexpr int GlobeFirstFrame = 9;

// An auto-sized label needs only a position, so callers pass a zero-sized rectangle. The caption
// is set last, once font, colour and geometry are in place. The parent owns the label.
TLabel *AddLabel(QWidget *parent, const char *name, const QRect &geometry, bool autoSize,
                 const QColor &color, bool bold, const QString &caption = QString())
{
    auto *label = new TLabel(parent, autoSize);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(WindowLook::SansSerif(11, bold));
    label->setFontColor(color);
    label->setGeometry(geometry);
    // Centring matters only in a fixed rectangle wider than its text.
    if (!autoSize)
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setCaption(caption);
    return label;
}

// A label of the desk's black boxes: bold lime, sized to its text, empty at creation.
TLabel *AddFieldLabel(QWidget *parent, const char *name, QPoint at)
{
    return AddLabel(parent, name, QRect(at, QSize(0, 0)), true, Lime, true);
}

QPushButton *AddButton(QWidget *parent, const char *name, const QRect &geometry,
                       const QString &caption, const QString &hint)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(WindowLook::SansSerif(11));
    // An empty hint, as for the Quitter button, shows no tooltip.
    button->setToolTip(hint);
    button->setAutoDefault(false);
    return button;
}

QToolButton *AddSpeedButton(QWidget *parent, const char *name, const QRect &geometry,
                            const QString &caption, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setText(caption);
    button->setToolTip(hint);
    button->setFont(WindowLook::SansSerif(11));
    button->setCheckable(true);
    // Clicking one of these buttons leaves the keyboard focus where it was, for example in the
    // prefix list, and Tab skips them.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

TIAgaloLED *AddLamp(QWidget *parent, const char *name, QPoint at)
{
    auto *lamp = new TIAgaloLED(parent);
    lamp->setObjectName(QString::fromLatin1(name));
    lamp->setGeometry(QRect(at, QSize(24, 14)));
    lamp->setColor(Yellow);
    return lamp;
}

// The label takes the size of its image. A resource that cannot be loaded gives a null pixmap,
// hence a label of size 0 by 0 and no error.
QLabel *AddPicture(QWidget *parent, const char *name, const QString &resource, QPoint at)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(QString::fromLatin1(name));
    const QPixmap pixmap(resource);
    picture->setPixmap(pixmap);
    picture->setGeometry(QRect(at, pixmap.size()));
    return picture;
}

} // namespace

// CustomizeWindowHint drops the default decorations, so only the hints listed here apply. The
// maximise button is left out, in keeping with the fixed size.
TForm1::TForm1(const QString &programDirectory, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_programDirectory(programDirectory)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Locatrix v1.3.5"));
    setFixedSize(ClientSize);
    setFont(WindowLook::SansSerif(11));
    setWindowIcon(WindowLook::ProgramIcon());

    // Both panels must exist before the steps below: FormCreate adds its items to Liste_dxcc
    // without checking the pointer.
    buildMapPanel();
    buildLowerPanel();

    Timer_gmt = new QTimer(this);
    Timer_gmt->setObjectName(QStringLiteral("Timer_gmt"));
    Timer_gmt->setInterval(ClockIntervalMs);
    connect(Timer_gmt, &QTimer::timeout, this, [this] { guarded(&TForm1::Timer_gmtTimer); });
    Timer_gmt->start();

    // Key preview: every key for this window and its children passes here first.
    m_keyPreview = new KeyPreview(this);
    // Installed on the application, the filter sees the events of every window, not just this one;
    // eventFilter narrows them down.
    qApp->installEventFilter(this);

    // An error in the creation handler is shown; the window is created all the same.
    guarded(&TForm1::FormCreate);
}

TForm1::~TForm1() = default;

// The window keeps ownership. BitBtn1Click deletes the list, so a caller must not use the pointer
// after that.
QListWidget *TForm1::prefixList() const { return Liste_dxcc; }

// Only the pointers are stored here. Each may be null, as showModal and BitBtn1Click check before
// using them.
void TForm1::setSecondaryWindows(QDialog *countries, QDialog *about, QDialog *helpMenu,
                                 QDialog *itu)
{
    Form2 = countries;
    Form3 = about;
    Form5 = helpMenu;
    Form9 = itu;
}

// Siblings stack in order of creation, so the order here decides what covers what: the map at the
// bottom, then the graticule, the city labels, the credit line, the city balls and finally the
// marker.
void TForm1::buildMapPanel()
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 650, 345);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel1->setLineWidth(1);
    WindowLook::SetBackground(Panel1, WindowLook::Silver);

    // The map and its overlays share one frame of reference: map pixels.
    m_mapArea = new QWidget(Panel1);
    // This is the panel's 650 by 345 less its one-pixel frame on each side.
    m_mapArea->setGeometry(1, 1, 648, 343);

    World_Map = AddPicture(m_mapArea, "World_Map", QStringLiteral(":/assets/world_map.png"),
                           QPoint(0, 0));

    PaintBoxGridPaint = new GraticuleBox(m_mapArea);
    PaintBoxGridPaint->setObjectName(QStringLiteral("PaintBoxGridPaint"));
    PaintBoxGridPaint->setGeometry(0, 0, 644, 339);
    // Hidden at first, in step with bouton_grille, which starts unchecked. The explicit hide()
    // matters: otherwise a child is shown along with its parent.
    PaintBoxGridPaint->hide();

    buildCities();

    Label15 = AddLabel(m_mapArea, "Label15", QRect(8, 296, 0, 0), true, Navy, false,
                       QStringLiteral("Image de la Terre : NASA Visible Earth"));

    // The balls were created before Label15, so they are raised to lie above it. std::as_const
    // keeps the loop from detaching the shared Qt container.
    for (QLabel *image : std::as_const(m_cityImages))
        image->raise();

    dxcc = new TRxGIFAnimator(m_mapArea);
    dxcc->setObjectName(QStringLiteral("dxcc"));
    dxcc->setGeometry(0, 0, 32, 32);
    dxcc->setFileName(QStringLiteral(":/assets/marker.gif"));
    dxcc->hide();
    // The marker must stay above the city balls, so anything raised after this point would cover
    // it.
    dxcc->raise();
}

// The labels are all created before the first ball, so no label covers a ball. Both lists follow
// the order of Cities::All(), so the same index in m_cityLabels and m_cityImages means the same
// city; keep them in step.
void TForm1::buildCities()
{
    QFont font = WindowLook::SansSerif(11);
    font.setUnderline(true);
    const QPixmap ball(QStringLiteral(":/assets/city_ball.png"));
    for (const City &city : Cities::All()) {
        auto *label = new TLabel(m_mapArea);
        label->setObjectName(QString::fromLatin1(city.labelName));
        label->setFont(font);
        label->setFontColor(Qt::white);
        label->move(city.label);
        label->setCaption(city.caption);
        label->hide();
        m_cityLabels.append(label);
    }
    for (const City &city : Cities::All()) {
        auto *image = new QLabel(m_mapArea);
        image->setObjectName(QString::fromLatin1(city.imageName));
        image->setPixmap(ball);
        image->setGeometry(QRect(city.image, QSize(10, 10)));
        image->hide();
        m_cityImages.append(image);
    }
}

void TForm1::buildLowerPanel()
{
    Panel3 = new QFrame(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    // The panel ends at 345 + 211 = 556, 8 pixels beyond the client height of 548, so its bottom
    // edge is not visible.
    Panel3->setGeometry(0, 345, 650, 211);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3->setLineWidth(1);

    // Created first in this panel, the desk picture lies beneath all the controls that follow.
    Image2 = AddPicture(Panel3, "Image2", QStringLiteral(":/assets/desk.png"), QPoint(1, 1));
    // This replaces the size taken from the image. QLabel does not scale its pixmap by default, so
    // the picture itself keeps its size.
    Image2->resize(648, 203);

    buildButtons();

    Liste_dxcc = new TListBox(Panel3);
    Liste_dxcc->setObjectName(QStringLiteral("Liste_dxcc"));
    Liste_dxcc->setGeometry(140, 26, 256, 87);
    Liste_dxcc->setFrameShape(QFrame::NoFrame);
    Liste_dxcc->setViewMode(QListView::ListMode);
    Liste_dxcc->setFlow(QListView::TopToBottom);
    // With top-to-bottom flow, wrapping fills a column downwards and then starts another to its
    // right, so the list scrolls sideways and needs no vertical bar. Items 13 pixels high in a
    // height of 87 give at most six whole rows (6 x 13 = 78).
    Liste_dxcc->setWrapping(true);
    Liste_dxcc->setResizeMode(QListView::Adjust);
    // This spares the view from measuring each of the thousands of items, and holds only while all
    // items have the same size.
    Liste_dxcc->setUniformItemSizes(true);
    Liste_dxcc->setGridSize(QSize(ListCellWidth, ListItemHeight));
    Liste_dxcc->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    Liste_dxcc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Liste_dxcc->setFont(WindowLook::SansSerif(12));
    QPalette listColours = Liste_dxcc->palette();
    listColours.setColor(QPalette::Base, Qt::black);
    listColours.setColor(QPalette::Text, Yellow);
    Liste_dxcc->setPalette(listColours);
    connect(Liste_dxcc, &TListBox::Click, this, [this] { guarded(&TForm1::Liste_DxccClick); });

    Compass = new TCompass(Panel3);
    Compass->setObjectName(QStringLiteral("Compass"));
    Compass->setGeometry(446, 16, 97, 97);

    buildIndicators();
    buildLabels();

    ImgTerre = new TRxGIFAnimator(Panel3);
    ImgTerre->setObjectName(QStringLiteral("ImgTerre"));
    ImgTerre->setGeometry(580, 144, 42, 42);
    ImgTerre->setFileName(QStringLiteral(":/assets/globe.gif"));
    ImgTerre->setFrameIndex(GlobeFirstFrame);
    ImgTerre->setAnimated(true);

    // The tab order of the desk's controls.
    setTabOrder(Liste_dxcc, BitBtn1);
    // Each call places its second widget directly after its first, so the calls form a chain and
    // must stay in this order. Without them the list, created after the buttons, would come after
    // them in the tab order.
    setTabOrder(BitBtn1, BtnApropos);
    setTabOrder(BtnApropos, BtnPays);
    setTabOrder(BtnPays, BtnAideLocatrix);
    setTabOrder(BtnAideLocatrix, BtnItu);
}

void TForm1::buildButtons()
{
    bouton_grille = AddSpeedButton(Panel3, "bouton_grille", QRect(5, 17, 50, 20),
                                   QStringLiteral("Grille"), QString());
    bouton_Villes = AddSpeedButton(Panel3, "bouton_Villes", QRect(57, 17, 50, 20),
                                   QStringLiteral("Villes"), QString());
    connect(bouton_grille, &QToolButton::clicked, this,
            [this] { guarded(&TForm1::bouton_grilleClick); });
    connect(bouton_Villes, &QToolButton::clicked, this,
            [this] { guarded(&TForm1::bouton_VillesClick); });

    BtnPays = AddButton(Panel3, "BtnPays", QRect(5, 45, 50, 20), QStringLiteral("Pays"),
                        QStringLiteral("Racourcci F1"));
    BtnItu = AddButton(Panel3, "BtnItu", QRect(57, 45, 50, 20), QStringLiteral("I.T.U"),
                       QStringLiteral("Raccourci F2"));
    BtnApropos = AddButton(Panel3, "BtnApropos", QRect(5, 68, 60, 20), QStringLiteral("A propos"),
                           QStringLiteral("Raccourci F3"));
    BtnApropos->setFont(WindowLook::SansSerif(12));
    BtnAideLocatrix = AddButton(Panel3, "BtnAideLocatrix", QRect(67, 68, 40, 20),
                                QStringLiteral("Aide"), QStringLiteral("Raccourci F4"));
    BitBtn1 = AddButton(Panel3, "BitBtn1", QRect(5, 96, 102, 24), QStringLiteral("Quitter"),
                        QString());
    // The lambdas capture this and read the dialog pointer at the time of the click. The pointers
    // are set only after construction, so capturing their values here would miss them.
    connect(BtnPays, &QPushButton::clicked, this, [this] { showModal(Form2); });
    connect(BtnItu, &QPushButton::clicked, this, [this] { showModal(Form9); });
    connect(BtnApropos, &QPushButton::clicked, this, [this] { showModal(Form3); });
    connect(BtnAideLocatrix, &QPushButton::clicked, this, [this] { showModal(Form5); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { guarded(&TForm1::BitBtn1Click); });

    bouton_sp = AddSpeedButton(Panel3, "bouton_sp", QRect(468, 3, 23, 9), QString(),
                               QStringLiteral("Valide ShortPass"));
    bouton_lp = AddSpeedButton(Panel3, "bouton_lp", QRect(494, 3, 23, 9), QString(),
                               QStringLiteral("Valide LongPass"));
    m_pathGroup = new QButtonGroup(this);
    // Exactly one of the two path buttons is down. Clicking the one already down leaves it down
    // but still emits clicked, so its handler can run again without a change of path.
    m_pathGroup->setExclusive(true);
    m_pathGroup->addButton(bouton_sp);
    m_pathGroup->addButton(bouton_lp);
    // setChecked does not emit clicked, so choosing the initial path runs no handler while the
    // window is still being built.
    bouton_sp->setChecked(true);
    connect(bouton_sp, &QToolButton::clicked, this, [this] { guarded(&TForm1::bouton_spClick); });
    connect(bouton_lp, &QToolButton::clicked, this, [this] { guarded(&TForm1::bouton_lpClick); });
}

void TForm1::buildIndicators()
{
    Led_nord = AddLamp(Panel3, "Led_nord", QPoint(88, 168));
    Led_sud = AddLamp(Panel3, "Led_sud", QPoint(88, 184));
    Led_est = AddLamp(Panel3, "Led_est", QPoint(232, 168));
    Led_ouest = AddLamp(Panel3, "Led_ouest", QPoint(232, 184));
}

void TForm1::buildLabels()
{
    Label12 = AddLabel(Panel3, "Label12", QRect(481, 32, 0, 0), true, Lime, true);
    Label3 = AddLabel(Panel3, "Label3", QRect(560, 1, 81, 13), false, Qt::white, false);
    Label_heure_tu = AddLabel(Panel3, "Label_heure_tu", QRect(568, 20, 67, 13), false, Yellow,
                              false, QStringLiteral("00:00:00"));
    WindowLook::SetBackground(Label_heure_tu, Qt::black);
    Label_direction = AddLabel(Panel3, "Label_direction", QRect(568, 57, 67, 13), false, Yellow,
                               false, QStringLiteral("000 / 000"));
    Label_distance = AddLabel(Panel3, "Label_distance", QRect(566, 93, 70, 13), false, Yellow,
                              false, QStringLiteral("0000 / 0000"));
    // The object name is also a lookup key: the key press benchmark finds this label by it, as a
    // QLabel, to check the prefix shown.
    EditPrefixes = AddFieldLabel(Panel3, "EditPrefixes", QPoint(10, 146));
    EditLocalisation = AddFieldLabel(Panel3, "EditLocalisation", QPoint(90, 146));
    EditLatitude = AddFieldLabel(Panel3, "EditLatitude", QPoint(10, 182));
    EditLongitude = AddFieldLabel(Panel3, "EditLongitude", QPoint(158, 182));
    Editcontinent = AddFieldLabel(Panel3, "Editcontinent", QPoint(306, 174));
    EditZone = AddFieldLabel(Panel3, "EditZone", QPoint(458, 174));
    EditHeure = AddFieldLabel(Panel3, "EditHeure", QPoint(498, 174));
    Label_qth = AddLabel(Panel3, "Label_qth", QRect(376, 132, 0, 0), true, Yellow, true,
                         QStringLiteral("--"));
}

// Takes handlers without arguments and binds them to this window, so that errors are dealt with in
// one place instead of in every connection. FormKeyDown takes a key and therefore does not fit
// here.
void TForm1::guarded(void (TForm1::*handler)())
{
    HandlerGuard::RunHandler(this, [this, handler] { (this->*handler)(); });
}

void TForm1::Activate() { guarded(&TForm1::FormActivate); }

// A null dialog returns at once, without the activation that follows a dialog that was run.
void TForm1::showModal(QDialog *window)
{
    if (!window)
        return;
    // exec() blocks until the dialog closes but runs its own event loop, so timers such as
    // Timer_gmt keep firing meanwhile.
    HandlerGuard::RunHandler(this, [window] { window->exec(); });
    // Back from a modal window, the main window is active again.
    Activate();
}

// Returns false on every path, so the key still reaches the widget it was meant for; the preview
// only adds to the normal handling.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Qt also sends key presses to the native QWindow object, which is not a widget. Checking for
    // a widget skips those and makes the cast below valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // For a widget in a dialog, window() is that dialog. Keys typed there stop here, so F1 in an
    // open dialog does not open another one.
    if (widget->window() != this)
        return false;
    // A press that a widget ignores is offered to its parent, and passes through this filter again
    // for each widget on the way; Deliver therefore receives the widget as well as the event.
    m_keyPreview->Deliver(widget, event, [this, event] {
        FormKeyDown(static_cast<QKeyEvent *>(event)->key());
    });
    return false;
}

// The key is taken by value, so the comparisons after a dialog returns do not touch the event. One
// key matches at most one of the tests, so a press opens at most one dialog.
void TForm1::FormKeyDown(int key)
{
    // The function keys work only while the list is visible, which also requires the window itself
    // to be shown.
    if (!Liste_dxcc || !Liste_dxcc->isVisible())
        return;
    if (key == Qt::Key_F1)
        showModal(Form2);
    if (key == Qt::Key_F2)
        showModal(Form9);
    if (key == Qt::Key_F3)
        showModal(Form3);
    if (key == Qt::Key_F4)
        showModal(Form5);
}

void TForm1::BitBtn1Click()
{
    // The list is looked up by object name, so renaming it in that dialog would break the match
    // without an error: findChild would return null, and deleting null does nothing.
    if (Form2)
        delete Form2->findChild<QListWidget *>(QStringLiteral("Liste_pays"));
    // A deleted widget removes itself from its parent, so the panel does not delete these again
    // when it is destroyed. Their pointers must not be used as widgets from here on.
    delete Liste_dxcc;
    delete World_Map;
    delete Image2;
    QApplication::quit();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Quitting explicitly ends the program even if another window is still open, where Qt by
    // default waits for the last one to close.
    QApplication::quit();
}
