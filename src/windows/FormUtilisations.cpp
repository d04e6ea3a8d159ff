/*
 * Builds the usage page: one text box over nearly the whole window, filled once in the constructor
 * with fixed French notes. Placement and closing are left to the base classes. Key preview stays
 * off, so Escape ends in the base class's keyPressEvent, which swallows it, and the page stays
 * open.
 */
#include "windows/FormUtilisations.h"

#include "windows/WindowLook.h"

#include <QPlainTextEdit>

namespace {

// The box is 233 pixels high from the top, so a strip of 235 - 233 = 2 pixels of the page's grey
// shows below it.
const QSize ClientSize(416, 235);
// One pixel wider than the page: the box's right border lies just outside it.
const QRect MemoGeometry(0, 0, 417, 233);

// Leading and trailing blanks belong to the lines.
const char *const UsageText[] = {
    "                          Ce logiciel utilise les commandes de Windows",
    "",
    " ",
    "  Son utilisation suppose une certaine connaissance de Windows lui-même.",
    "",
    "  Les déplacements dans les listes des recherches se font à l'aide des  flèches, ",
    "  des touches Up & Down et l'ascenceur.",
    "",
    "",
    "  --- Liste des recherches préfixes ---",
    "  Tapez les premières lettres du préfixe exp:  LA pour la Norvège",
    "",
    "  Vous avez quelques secondes pour cela, entre les deux caractères si vous ",
    "  attendez trop longtemps pour le deuxième caractère seul celui ci sera pris",
    "  en compte, donc la liste se positionnera sur la lettre 'A' il en est de même entre",
    "  deux saisies exemple 'LA' et 'FR' vous devez attendre quelques secondes  ",
    "  également.",
    "",
    "  --- Bouton Sp/Lp ---",
    "  Sélections des directions Sp= ShortPass  Lp= LongPass",
    "",
    "  --- Bouton Grille ---",
    "  Affiche la grille de référencement LATITUDE et LONGITUDE.",
    "  Voir également les paramètres dans le fichier Locatrix.ini",
    "",
    "  --- Bouton Villes ---",
    "  Affiche les villes les plus importantes.",
    "  Voir également les paramètres à ce sujet dans le fichier Locatrix.ini",
    "",
    "  --- Bouton Pays ou F1 ---",
    "  Affiche la liste de recherches par pays.",
    "  Recherches, tapez la première lettre du pays exp: F pour la France.",
    "  Pour sa fermeture, utilisez la croix en haut à droite ou bien la touche ECHAP.",
    "",
    "  --- Bouton I.T.U ou F2 ---",
    "  Affiche la liste Officielle  des Préfixes par pays.",
    "  Recherches, tapez la première lettre du préfixe.",
    "  Pour sa fermeture, utilisez la croix en haut à droite ou bien la touche ECHAP.",
    "",
    "  --- Bouton A Propos.. ou F3 ---",
    "  Affiche les informations sur Locatrix.",
    "  Pour sa fermeture, utilisez la croix en haut à droite ou bien la touche ECHAP.",
    "",
    "  --- Bouton Aide.. ou F4 ---",
    "  Affiche l'aide.",
};

} // namespace

TForm8::TForm8(QWidget *mainWindow, QWidget *prefixList)
    : THelpForm(mainWindow, prefixList, QStringLiteral("Form8"),
                QStringLiteral("Aide Documentation"), ClientSize)
{
    setWindowIcon(WindowLook::ProgramIcon());
    WindowLook::SetBackground(this, WindowLook::PageGrey);
    Memo_utilisation = new QPlainTextEdit(this);
    Memo_utilisation->setObjectName(QStringLiteral("Memo_utilisation"));
    Memo_utilisation->setGeometry(MemoGeometry);
    Memo_utilisation->setFont(WindowLook::SansSerif(12));
    // SetBackground above also changed the window's Base role, which child widgets inherit; the
    // box needs its own Base and Text to be blue with white letters.
    WindowLook::SetTextAreaColors(Memo_utilisation, WindowLook::HelpBlue, Qt::white);
    Memo_utilisation->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    Memo_utilisation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_utilisation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lines break at the box's width, between words only. That keeps the text readable without a
    // horizontal scroll bar, but a single word wider than the box would be cut off.
    Memo_utilisation->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo_utilisation->setWordWrapMode(QTextOption::WordWrap);
    // Each array entry becomes one paragraph and an empty entry a blank line. The template takes
    // the number of entries from the array itself, so lines can be added or removed without
    // changing a count. The literals are decoded as UTF-8, so the accents survive only if the
    // compiler emits them in that encoding.
    Memo_utilisation->setPlainText(WindowLook::Utf8Lines(UsageText).join(QLatin1Char('\n')));
    // First in the tab order: the caret is in the text when the page opens.
    Memo_utilisation->setFocus(Qt::OtherFocusReason);
}
