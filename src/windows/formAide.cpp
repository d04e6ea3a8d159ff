/*
 * Runs the help menu, whose three buttons each open a page modally on top of it. The page pointers
 * start null, so setPages has to be called before the buttons have an effect. The focused button
 * is remembered when the menu hides and gets the focus again at the next opening.
 */
#include "windows/formAide.h"

#include "platform/HandlerGuard.h"
#include "platform/TSecretPanel.h"
#include "windows/FormAideDocu.h"
#include "windows/FormUtilisations.h"
#include "windows/WindowLook.h"
#include "windows/formParametres.h"

#include <QFrame>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {

const QSize ClientSize(122, 122);
// Every control of the menu uses the window's font.
constexpr int FontHeight = 11;

} // namespace

TForm5::TForm5(QWidget *mainWindow, QWidget *prefixList)
    : THelpForm(mainWindow, prefixList, QStringLiteral("Form5"), QStringLiteral("Aide"),
                ClientSize)
{
    setKeyPreview(true);
    setFont(WindowLook::SansSerif(FontHeight));
    WindowLook::SetBackground(this, WindowLook::Silver);
    WindowLook::AddBevel(this, QStringLiteral("Bevel1"), {8, 8, 105, 105},
                         WindowLook::BevelShape::Frame, WindowLook::BevelStyle::Lowered);
    // Created in tab order.
    AideButton1 = addButton(QStringLiteral("AideButton1"), QStringLiteral("Généralités"), 16);
    AideButton2 = addButton(QStringLiteral("AideButton2"), QStringLiteral("Paramètres"), 48);
    AideButton3 = addButton(QStringLiteral("AideButton3"), QStringLiteral("Aides"), 80);
    // Clicks do not pass through the base class's guarded handlers, so each one is wrapped in the
    // guard here.
    connect(AideButton1, &QPushButton::clicked, this,
            [this] { HandlerGuard::RunHandler(this, [this] { AideButton1Click(); }); });
    connect(AideButton2, &QPushButton::clicked, this,
            [this] { HandlerGuard::RunHandler(this, [this] { AideButton2Click(); }); });
    connect(AideButton3, &QPushButton::clicked, this,
            [this] { HandlerGuard::RunHandler(this, [this] { AideButton3Click(); }); });
}

QPushButton *TForm5::addButton(const QString &name, const QString &caption, int top)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    // Tops of 16, 48 and 80 with a height of 25 leave 7 pixels between buttons; the last ends at
    // 105, inside the bevel, which ends at 8 + 105 = 113.
    button->setGeometry(24, top, 75, 25);
    return button;
}

// Keeps plain pointers and takes no ownership: the pages must live as long as their buttons can be
// clicked.
void TForm5::setPages(TForm6 *general, TForm7 *settings, TForm8 *usage)
{
    m_general = general;
    m_settings = settings;
    m_usage = usage;
}

void TForm5::AideButton1Click()
{
    if (!m_general)
        return;
    m_general->generalites()->setVisible(true);
    m_general->exec();
}

void TForm5::AideButton2Click()
{
    if (!m_settings)
        return;
    // The page's constructor hides its panel and FormActivate only starts it, so it has to be
    // shown here. This must come before exec(), which returns only once the page has closed.
    m_settings->parametres()->setVisible(true);
    m_settings->exec();
}

void TForm5::AideButton3Click()
{
    if (m_usage)
        m_usage->exec();
}

// While a page is open the menu's event filter is still installed, but it ignores keys meant for
// other windows, so Escape there does not close the menu as well.
void TForm5::FormKeyDown(QKeyEvent &key)
{
    if (key.key() == Qt::Key_Escape)
        close();
}

void TForm5::FormClose()
{
    focusPrefixList();
}

void TForm5::placeOnShow()
{
    THelpForm::placeOnShow();
    (m_lastFocus ? m_lastFocus.data() : AideButton1)->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm5::hideEvent(QHideEvent *event)
{
    // A hide from the window system is not a closing and leaves the memory alone; so does a menu
    // without a focused control. Until a button is remembered, placeOnShow falls back to the
    // first.
    if (!event->spontaneous() && focusWidget())
        m_lastFocus = focusWidget();
    THelpForm::hideEvent(event);
}
