// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// Every French text of the window "Dater un acte", each written once. The Easter window's are in
// texts.h: the two windows share none.

#include <QString>

namespace DaterTexts
{

inline const QString Caption = QStringLiteral("Dater un acte - Dorvix");

// Menus; the letter after "&" is the access key (Alt+letter).
inline const QString MenuFile = QStringLiteral("&Fichier");
inline const QString MenuCopy = QStringLiteral("&Copier la lecture");
inline const QString MenuQuit = QStringLiteral("&Quitter");
inline const QString MenuView = QStringLiteral("&Affichage");

// The reading's controls.
inline const QString DatePrompt = QStringLiteral("Date de l'&acte");
inline const QString DateName = QStringLiteral("Date de l'acte");
inline const QString DatePlaceholder =
    QStringLiteral("Exemple : le mardi après la Quasimodo 1702, le 11 9bre 1702, 23/04/1702");
inline const QString CalendarPrompt = QStringLiteral("&Calendrier");
inline const QString GregorianChoice = QStringLiteral("grégorien");
inline const QString JulianChoice = QStringLiteral("julien, vieux style");
inline const QString StylePrompt = QStringLiteral("&Style de l'année");
inline const QString StyleCircumcision = QStringLiteral("1er janvier");
inline const QString StyleEaster = QStringLiteral("Pâques");
inline const QString StyleChristmas = QStringLiteral("Noël");
inline const QString StyleAnnunciation = QStringLiteral("Annonciation");
inline const QString StylePisan = QStringLiteral("pisan");
inline const QString ReadButton = QStringLiteral("&Lire");
inline const QString CopyButton = QStringLiteral("C&opier");

// The pages below the controls.
inline const QString ReadingPage = QStringLiteral("Lecture");
inline const QString MonthPage = QStringLiteral("Mois");
inline const QString ReadingName = QStringLiteral("Lecture de la date");
inline const QString ReadingAtStart =
    QStringLiteral("Tapez la date telle que l'acte l'écrit, puis Entrée.");

// What a reading writes: one line each, "label : value". "%1" the reading's rank among several.
inline const QString ReadingHeader = QStringLiteral("Lecture %1");
inline const QString ReadAsLabel = QStringLiteral("Lu comme");
// "%1" the long date, "%2" the calendar's name in lower case.
inline const QString ReadAs = QStringLiteral("%1, calendrier %2");
// "%1" the day as a register writes it in the style ("20 mars 1563/64"), "%2" the style's name,
// "%3" the calendar's name in lower case.
inline const QString ReadInStyleAs = QStringLiteral("%1, %2, calendrier %3");
inline const QString GregorianDayLabel = QStringLiteral("Calendrier grégorien");
inline const QString JulianDayLabel = QStringLiteral("Calendrier julien");
inline const QString RepublicanDayLabel = QStringLiteral("Calendrier républicain");
// "%1" the date ("12 pluviôse an III"), "%2" its place in the décade, "%3" the day's name.
inline const QString RepublicanDay = QStringLiteral("%1, %2, %3");
// "%1" the rank of the day among those of its feast: "Rogations (2e jour)".
inline const QString HeldDayRank = QStringLiteral(" (%1 jour)");
inline const QString FixedDayLabel = QStringLiteral("Fête fixe");
// "%1" the fixed day's name after "de": "de la Saint-Jean-Baptiste".
inline const QString VigilOf = QStringLiteral("veille %1");
inline const QString MorrowOf = QStringLiteral("lendemain %1");
inline const QString OctaveOf = QStringLiteral("octave %1");
inline const QString SundayPlaceLabel = QStringLiteral("Place du dimanche");
inline const QString SundayNamesBetween = QStringLiteral(" ; ");
inline const QString LabelValue = QStringLiteral("%1 : %2");

// A refusal, in the window itself. "%1" the text or word not understood.
inline const QString NotUnderstood = QStringLiteral("Non compris : « %1 »");
// "%1" the nearest names, separated by NearestBetween.
inline const QString NearestNames = QStringLiteral("Noms proches : %1");
inline const QString NearestBetween = QStringLiteral(", ");
// "%1" the style's name, "%2" when its year begins.
inline const QString NotInStyleYear =
    QStringLiteral("Ce jour n'a pas lieu dans cette année du %1 (%2), ou tombe hors des années "
                   "du calendrier.");
// "%1" the rule that gives the day in any year ("Pâques + 9 jours").
inline const QString YearMissing =
    QStringLiteral("Ce texte ne donne pas d'année : ajoutez-la. Ce jour est : %1.");

// The month page. "%1" the month and year, "%2" the calendar's name in lower case.
inline const QString MonthTitle = QStringLiteral("%1, calendrier %2");
inline const QString PreviousYear = QStringLiteral("« Année");
inline const QString PreviousMonth = QStringLiteral("‹ Mois");
inline const QString NextMonth = QStringLiteral("Mois ›");
inline const QString NextYear = QStringLiteral("Année »");
inline const QString PreviousYearName = QStringLiteral("Année précédente");
inline const QString PreviousMonthName = QStringLiteral("Mois précédent");
inline const QString NextMonthName = QStringLiteral("Mois suivant");
inline const QString NextYearName = QStringLiteral("Année suivante");
inline const QString DayColumn = QStringLiteral("Jour");
inline const QString WeekdayColumn = QStringLiteral("Jour de la semaine");
// "%1" the other calendar's name in lower case.
inline const QString OtherCalendarColumn = QStringLiteral("Calendrier %1");
inline const QString FeastsColumn = QStringLiteral("Fêtes mobiles");
inline const QString FixedDaysColumn = QStringLiteral("Fêtes fixes");
inline const QString FeastsBetween = QStringLiteral(", ");
inline const QString MonthTableName = QStringLiteral("Jours du mois");
inline const QString ChosenDayName = QStringLiteral("Le jour choisi");

// Printing. "%1" the year, "%2" the calendar's name in lower case.
inline const QString AlmanacTitle = QStringLiteral("Almanach de l'année %1, calendrier %2");
inline const QString ComputHeading = QStringLiteral("Comput");
inline const QString GoldenNumber = QStringLiteral("Nombre d'or");
inline const QString Epact = QStringLiteral("Épacte");
inline const QString DominicalLetters = QStringLiteral("Lettre dominicale");
inline const QString SolarCycle = QStringLiteral("Cycle solaire");
inline const QString Indiction = QStringLiteral("Indiction romaine");
inline const QString JulianPeriod = QStringLiteral("Période julienne");
inline const QString DaysHeading = QStringLiteral("Fêtes mobiles et fixes");
inline const QString MenuPrintMonth = QStringLiteral("&Imprimer le mois…");
inline const QString MenuPrintAlmanac = QStringLiteral("Imprimer l'al&manach de l'année…");
inline const QString MenuMonthPdf = QStringLiteral("Enregistrer le mois en &PDF…");
inline const QString MenuAlmanacPdf = QStringLiteral("Enregistrer l'almanach en P&DF…");
inline const QString PdfFilter = QStringLiteral("Document PDF (*.pdf)");
// "%1" the year, "%2" the month, as the suggested file names.
inline const QString MonthPdfName = QStringLiteral("mois-%1-%2.pdf");
inline const QString AlmanacPdfName = QStringLiteral("almanach-%1.pdf");

// The acts dated.
inline const QString ActsPage = QStringLiteral("Actes datés");
inline const QString ActsTableName = QStringLiteral("Actes datés");
inline const QString ActTextColumn = QStringLiteral("Texte");
inline const QString ActDayColumn = QStringLiteral("Jour");
inline const QString ActCalendarColumn = QStringLiteral("Calendrier");
inline const QString ActStyleColumn = QStringLiteral("Style");
inline const QString ActNoteColumn = QStringLiteral("Note");
inline const QString RemoveAct = QStringLiteral("&Retirer");
inline const QString ExportCsv = QStringLiteral("Exporter en CS&V…");
inline const QString ExportICalendar = QStringLiteral("Exporter en &iCalendar…");
inline const QString CsvFilter = QStringLiteral("Valeurs séparées par des virgules (*.csv)");
inline const QString ICalendarFilter = QStringLiteral("Calendrier iCalendar (*.ics)");
inline const QString CsvFileName = QStringLiteral("actes.csv");
inline const QString ICalendarFileName = QStringLiteral("actes.ics");
// "%1" the file's path.
inline const QString ActsSetAside = QStringLiteral(
    "Le fichier des actes datés était illisible : il a été mis de côté sous %1, et la liste "
    "repart vide.");
inline const QString ActsNotSaved =
    QStringLiteral("Les actes datés n'ont pas pu être enregistrés dans %1.");
inline const QString ExportWritten = QStringLiteral("Exporté dans %1.");
inline const QString ExportNotWritten = QStringLiteral("%1 n'a pas pu être écrit.");
// The file of the acts, in the user's data folder.
inline const QString ActsFile = QStringLiteral("actes.json");

} // namespace DaterTexts
