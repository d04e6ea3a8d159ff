#include "app/WindowSet.h"

#include "app/FormMain.h"
#include "windows/FormAideDocu.h"
#include "windows/FormContinents.h"
#include "windows/FormPays.h"
#include "windows/FormUtilisations.h"
#include "windows/formAide.h"
#include "windows/formItu.h"
#include "windows/formParametres.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QTimer>

namespace {

// The main window is centred on the screen frame and all. Its frame is known only once the
// window manager has framed the shown window; the window is then centred again, once.
class CentreOnceFramed : public QObject
{
public:
    explicit CentreOnceFramed(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() != QEvent::Move || window->frameGeometry() == window->geometry())
            return false;
        window->removeEventFilter(this);
        if (const QScreen *screen = window->screen()) {
            QRect frame = window->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window->move(frame.topLeft());
        }
        deleteLater();
        return false;
    }
};

} // namespace

WindowSet::WindowSet(const QString &programDirectory)
    : m_form1(std::make_unique<TForm1>(programDirectory))
{
    TForm1 *main = m_form1.get();
    QWidget *list = main->prefixList();
    m_form2 = new TForm2(main, list);
    m_form3 = new TForm3(main, list);
    m_form5 = new TForm5(main, list);
    m_form6 = new TForm6(main, list);
    m_form7 = new TForm7(main, list);
    m_form8 = new TForm8(main, list);
    m_form9 = new TForm9(main, list);
    m_form5->setPages(m_form6, m_form7, m_form8);
    main->setSecondaryWindows(m_form2, m_form3, m_form5, m_form9);
}

WindowSet::~WindowSet() = default;

void WindowSet::ShowMainWindow()
{
    TForm1 *main = m_form1.get();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect place(QPoint(), main->size());
        place.moveCenter(screen->availableGeometry().center());
        main->move(place.topLeft());
    }
    new CentreOnceFramed(main);
    main->show();
    // The window becomes active once it is shown: its activation handler runs then.
    QTimer::singleShot(0, main, [main] { main->Activate(); });
}
