/*
 * Keeps a label's size in step with its text: a new caption, or turning automatic sizing on,
 * resizes it at once.
 */
#include "platform/TLabel.h"

TLabel::TLabel(QWidget *parent, bool autoSize) : QLabel(parent), m_autoSize(autoSize)
{
    // Plain text keeps a caption such as "<b>" from being read as markup.
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
}

void TLabel::setAutoSize(bool on)
{
    if (m_autoSize == on)
        return;
    m_autoSize = on;
    if (m_autoSize)
        adjustSize();
}

void TLabel::setCaption(const QString &caption)
{
    setText(caption);
    if (m_autoSize)
        adjustSize();
}

void TLabel::setFontColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QColor TLabel::fontColor() const { return palette().color(QPalette::WindowText); }
