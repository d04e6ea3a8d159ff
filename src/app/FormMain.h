#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QDialog;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class QToolButton;
class TCompass;
class TIAgaloLED;
class TLabel;
class TListBox;
class TRxGIFAnimator;
class GraticuleBox;
class KeyPreview;

// The main window: the world map on top, the control desk below. It owns the prefix lines
// and hands out nothing but its prefix list. Its handlers are split by subsystem:
//   app/FormMain.cpp            layout, function keys, buttons, closing
//   app/FormCreate.cpp          loading the prefix data file
//   lookup/StationSelection.cpp the selection of a station and its figures
//   lookup/PathChoice.cpp       short and long path
//   lookup/Clock.cpp            the clock
//   settings/Activation.cpp     the activation, which applies the settings file
//   map/MapOverlays.cpp         the marker, the graticule and the cities
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    // programDirectory: the folder of the executable, which holds the prefix data file
    // and the settings file.
    explicit TForm1(const QString &programDirectory, QWidget *parent = nullptr);
    ~TForm1() override;

    QListWidget *prefixList() const;

    // The secondary windows the buttons and function keys open, once they exist.
    void setSecondaryWindows(QDialog *countries, QDialog *about, QDialog *helpMenu,
                             QDialog *itu);

    // The window has become active: runs FormActivate through the handler guard.
    void Activate();

    // Handlers, public so that the window set and the tests can run them as the platform
    // would.
    void FormCreate();
    void FormActivate();
    void Liste_DxccClick();
    void bouton_spClick();
    void bouton_lpClick();
    void bouton_grilleClick();
    void bouton_VillesClick();
    void Timer_gmtTimer();
    void BitBtn1Click();

    // State the lookup keeps (read by the tests).
    bool stationChosen() const { return StationChosen; }
    bool clockUtc() const { return ClockUtc; }
    const QStringList &prefixLines() const { return PrefixLines; }
    QString spAzimuthText() const { return SpAzimuthText; }
    QString lpAzimuthText() const { return LpAzimuthText; }
    QString homeLatitudeText() const { return HomeLatitudeText; }
    QString homeLongitudeText() const { return HomeLongitudeText; }

    // The map rules on the current picture; see map/MapGeometry.h.
    int LongitudeToX(double longitude) const;
    int LatitudeToY(double latitude) const;
    void PlaceMarker(double latitude, double longitude);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMapPanel();
    void buildCities();
    void buildLowerPanel();
    void buildButtons();
    void buildIndicators();
    void buildLabels();

    void FormKeyDown(int key);
    void showModal(QDialog *window);
    void resetFigures();
    void applyPathChoice();
    void showCitiesFromSettings();
    void showGridFromSettings();
    // Runs a handler through the handler guard.
    void guarded(void (TForm1::*handler)());

    QString m_programDirectory;
    KeyPreview *m_keyPreview = nullptr;

    // Lookup state.
    QStringList PrefixLines;
    bool StationChosen = false;
    bool ClockUtc = false;
    QString HomeLatitudeText;
    QString HomeLongitudeText;
    QString SpAzimuthText;
    QString LpAzimuthText;

    // Map panel.
    QFrame *Panel1 = nullptr;
    QWidget *m_mapArea = nullptr;
    QPointer<QLabel> World_Map;
    GraticuleBox *PaintBoxGridPaint = nullptr;
    TLabel *Label15 = nullptr;
    QList<TLabel *> m_cityLabels;
    QList<QLabel *> m_cityImages;
    TRxGIFAnimator *dxcc = nullptr;

    // Lower panel.
    QFrame *Panel3 = nullptr;
    QPointer<QLabel> Image2;
    QToolButton *bouton_grille = nullptr;
    QToolButton *bouton_Villes = nullptr;
    QPushButton *BtnPays = nullptr;
    QPushButton *BtnItu = nullptr;
    QPushButton *BtnApropos = nullptr;
    QPushButton *BtnAideLocatrix = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPointer<TListBox> Liste_dxcc;
    QToolButton *bouton_sp = nullptr;
    QToolButton *bouton_lp = nullptr;
    QButtonGroup *m_pathGroup = nullptr;
    TCompass *Compass = nullptr;
    TLabel *Label12 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label_heure_tu = nullptr;
    TLabel *Label_direction = nullptr;
    TLabel *Label_distance = nullptr;
    TLabel *EditPrefixes = nullptr;
    TLabel *EditLocalisation = nullptr;
    TLabel *EditLatitude = nullptr;
    TLabel *EditLongitude = nullptr;
    TLabel *Editcontinent = nullptr;
    TLabel *EditZone = nullptr;
    TLabel *EditHeure = nullptr;
    TLabel *Label_qth = nullptr;
    TIAgaloLED *Led_nord = nullptr;
    TIAgaloLED *Led_sud = nullptr;
    TIAgaloLED *Led_est = nullptr;
    TIAgaloLED *Led_ouest = nullptr;
    TRxGIFAnimator *ImgTerre = nullptr;
    QTimer *Timer_gmt = nullptr;

    QPointer<QDialog> Form2;
    QPointer<QDialog> Form3;
    QPointer<QDialog> Form5;
    QPointer<QDialog> Form9;
};
