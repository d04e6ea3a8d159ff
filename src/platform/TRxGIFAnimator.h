#pragma once

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <vector>

// Shows an animated GIF (a file or a Qt resource) frame by frame: the current frame is
// drawn centred in the control, its transparent pixels let the parent show through, and
// while `animated` is set each frame stays for its own delay before the next one, looping
// without end (the picture's own loop count is not obeyed). `frameIndex` may be set before
// the animation starts, to begin elsewhere than on the first frame.
//
// Frame numbers count from 0; delays are milliseconds.
class TRxGIFAnimator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool animated READ isAnimated WRITE setAnimated NOTIFY animatedChanged)
    Q_PROPERTY(int frameIndex READ frameIndex WRITE setFrameIndex NOTIFY frameIndexChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName)

public:
    explicit TRxGIFAnimator(QWidget *parent = nullptr);

    bool isAnimated() const { return m_animated; }
    int frameIndex() const { return m_frameIndex; }
    QString fileName() const { return m_fileName; }

    // Number of frames of the loaded picture; 0 when none could be read.
    int frameCount() const { return static_cast<int>(m_frames.size()); }
    // How long frame `index` stays on show; 0 for an index out of range.
    int frameDelay(int index) const;
    // Frame `index` as a full canvas of the picture; a null image for an index out of range.
    QImage frame(int index) const;

    void setAnimated(bool animated);
    // A frame out of range of the loaded picture is refused. Before any picture is loaded
    // every index >= 0 is kept; loading falls back to frame 0 if it is out of range.
    void setFrameIndex(int index);
    // Reads every frame of the picture; the current frame index stays if the new picture
    // has that frame. An unreadable picture leaves the control empty (frameCount() 0).
    void setFileName(const QString &fileName);

    // Moves on to the next frame, after the last one back to the first (a still picture
    // stays as it is). The animation's timer calls it; anyone may, to step through frames.
    void advanceFrame();

    // The picture's canvas size.
    QSize sizeHint() const override;

signals:
    void animatedChanged(bool animated);
    void frameIndexChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Frame
    {
        QImage image;
        int delay;
    };

    void loadFrames();
    void showFrame(int index);
    void restartTimer();
    void updateAccessibleName();

    QString m_fileName;
    std::vector<Frame> m_frames;
    bool m_animated = false;
    int m_frameIndex = 0;
    QTimer m_timer;
};
