#pragma once

#include <QLabel>

// A label as the windows use them: transparent (no background of its own) and, when
// autoSize is on, sized to its text whenever the text changes, growing to the right from
// a fixed left edge.
class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)

public:
    explicit TLabel(QWidget *parent = nullptr, bool autoSize = true);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    // The caption: the text, shown as plain text.
    QString caption() const { return text(); }
    void setCaption(const QString &caption);

    // The colour of the text.
    void setFontColor(const QColor &color);
    QColor fontColor() const;

private:
    bool m_autoSize;
};
