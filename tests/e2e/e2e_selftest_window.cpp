// A stand-in for the program, used by the harness's own test: a fixed-size window that,
// like the program, reads a file beside its executable and answers keys and clicks with
// something visible.
//
// - background: the colour named in "couleur.txt" beside the executable (grey without it);
// - F1 paints the square (0, 0)-(99, 99) green;
// - a left click paints a 20 x 20 blue square centred on the click;
// - Escape ends the program with exit code 0.

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

constexpr QSize ClientSize(650, 548);
constexpr int SquareSide = 100;
constexpr int ClickMarkSide = 20;

QColor ColourBesideExecutable()
{
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/couleur.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Qt::gray;
    const QColor colour(QString::fromLatin1(file.readLine().trimmed()));
    return colour.isValid() ? colour : QColor(Qt::gray);
}

class SelfTestWindow : public QWidget
{
public:
    SelfTestWindow() : m_background(ColourBesideExecutable())
    {
        setWindowTitle(QStringLiteral("Fenêtre témoin du banc d'essai"));
        setFixedSize(ClientSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_background);
        if (m_squareGreen)
            painter.fillRect(0, 0, SquareSide, SquareSide, Qt::green);
        for (const QPoint &click : m_clicks)
            painter.fillRect(click.x() - ClickMarkSide / 2, click.y() - ClickMarkSide / 2,
                             ClickMarkSide, ClickMarkSide, Qt::blue);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_F1) {
            m_squareGreen = true;
            update();
        } else if (event->key() == Qt::Key_Escape) {
            QCoreApplication::exit(0);
        }
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        m_clicks.append(event->position().toPoint());
        update();
    }

private:
    QColor m_background;
    bool m_squareGreen = false;
    QList<QPoint> m_clicks;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SelfTestWindow window;
    window.show();
    return app.exec();
}
