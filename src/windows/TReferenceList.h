#pragma once

#include "platform/TListBox.h"

// The read-only list of a reference window: fixed rows in the fixed-pitch list font on the
// lists' green, a sunken border, a vertical scroll bar when the rows do not fit, one row
// selected at a time and none at first. The keys keep a list's usual behaviour: arrows,
// Page Up and Down, Home and End move the selection, and typed characters move it to the
// next row that begins with them.
class TReferenceList : public TListBox
{
    Q_OBJECT

public:
    TReferenceList(QWidget *parent, const QString &name, const QRect &geometry,
                   const QStringList &rows, const QColor &textColor);
};
