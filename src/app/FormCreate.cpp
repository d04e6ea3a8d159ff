// Creating the main window: the prefix data file loaded, ordered and listed.
#include "app/FormMain.h"

#include "platform/TListBox.h"
#include "prefixdata/PrefixFile.h"

void TForm1::FormCreate()
{
    PrefixLines.clear();
    QStringList lines = PrefixFile::Read(m_programDirectory);
    const QStringList items = PrefixFile::SortByPrefix(lines);
    PrefixLines = std::move(lines);
    Liste_dxcc->addItems(items);
}
