// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "date_reader.h"

#include "easter_date.h"
#include "feasts.h"
#include "fixed_days.h"
#include "nearest_names.h"
#include "republican.h"
#include "year_text.h"

#include <QHash>
#include <QLocale>
#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

namespace
{

// ---------------------------------------------------------------------------------------------
// The reasons of a refusal and the words of a reading, each said once.

const QString EmptyText = QStringLiteral("le texte est vide");
// "%1" the longest text read.
const QString TooLongText = QStringLiteral("le texte est trop long (plus de %1 caractères)");
const QString WordNotUnderstood = QStringLiteral("mot non compris");
const QString NothingAfterTheDay = QStringLiteral("le texte continue après la date");
// "%1" the year, "%2" and "%3" the years read.
const QString YearOutside = QStringLiteral("l'année %1 est hors des années lues (%2 à %3)");
// After it, for a year another calendar reads: "%1" each calendar's first year.
const QString YearOutsideReason = QStringLiteral(" : %1");
// "%1" the dual year as written.
const QString DualYearApart = QStringLiteral("les deux années de « %1 » ne se suivent pas");
// "%1" the day's name, "%2" the year.
const QString NotKeptThatYear = QStringLiteral("%1 n'a pas de date en %2 dans ce calendrier");
// "%1" the date, "%2" the year written, "%3" the style's name.
const QString NotInStyleYear = QStringLiteral("le %1 n'est pas dans l'année %2 du %3");
// "%1" the day's name, "%2" the year written, "%3" the style's name.
const QString NamedNotInStyleYear = QStringLiteral("%1 n'a pas de date dans l'année %2 du %3");
// After the year of a reading in another style than today's: "%1" the style's name.
const QString StyleSaid = QStringLiteral(" (%1)");
// "%1" the day as numbers, "%2" the calendar's name in lower case.
const QString NoSuchDay = QStringLiteral("le %1 n'existe pas dans le calendrier %2");
// "%1" the long date, "%2" its weekday, "%3" the weekday written.
const QString WrongWeekday = QStringLiteral("le %1 est un %2, pas un %3");
// "%1" the weekday written, "%2" the feast.
const QString NoSuchHeldDay = QStringLiteral("%2 n'a pas de %1");
// "%1" the days after Easter: "Pâques + 9 jours", "Pâques - 46 jours", "Pâques".
const QString EasterPlus = QStringLiteral("Pâques + %1 jours");
const QString EasterMinus = QStringLiteral("Pâques - %1 jours");
const QString EasterPlusOne = QStringLiteral("Pâques + 1 jour");
const QString EasterMinusOne = QStringLiteral("Pâques - 1 jour");
const QString EasterItself = QStringLiteral("Pâques");
// A weekday within a week of the year: "%1" the weekday, "%2" and "%3" the first and last days
// ("mardi du 12 au 18 novembre", "dimanche du 27 novembre au 3 décembre").
const QString WeekdayWithin = QStringLiteral("%1 du %2 au %3");
// "%1" the year, "%2" the later year of a dual year as written.
const QString DualYearSaid = QStringLiteral("%1 (année double %2)");
// "%1" the rank of a day among those of its feast.
const QString HeldDaySaid = QStringLiteral(" (%1 jour)");
const QString RuleOpen = QStringLiteral(" (");
const QString RuleClose = QStringLiteral(")");
const QString BeforeYear = QStringLiteral(", ");
const QString Of = QStringLiteral("de ");
const QString OfElided = QStringLiteral("d'");
// "%1" the rank, "%2" what follows it.
const QString NthDaySaid = QStringLiteral("%1 jour %2 ");
const QString AfterSaid = QStringLiteral("après ");
const QString BeforeSaid = QStringLiteral("avant ");
const QString WithinOctaveSaid = QStringLiteral("dans l'octave de ");
// "%1" the count in Roman numerals, "%2" the Kalends, Nones or Ides, "%3" the month.
const QString RomanSaid = QStringLiteral("%1 %2 %3");
const QString RomanEveSaid = QStringLiteral("veille des %2 %3");
// "%1" the Republican date as registers write it.
const QString RepublicanSaid = QStringLiteral("%1 (calendrier républicain)");
const QString RomanMarkDaySaid = QStringLiteral("%2 %3");
const QString BeforeNumberedYear = QStringLiteral(" ");

const QLocale French(QLocale::French, QLocale::France);

// ---------------------------------------------------------------------------------------------
// Tokens.

// One piece of a text: a word folded to lower-case ASCII (`key`), a number of digits, an
// ordinal ("4e", "quatrième", "tertia") or the slash of a dual year or a date in numbers.
struct Token {
    enum class Kind { Word, Number, Slash };
    Kind kind = Kind::Word;
    QString key;
    // The value of a number, of an ordinal word or digits ("4e"), of a cardinal word ("vingt").
    int value = -1;
    bool ordinal = false;
    qsizetype digits = 0;
    // Where it was written, to name it in a refusal.
    qsizetype start = 0;
    qsizetype length = 0;
};

struct ValueWord {
    QStringView word;
    int value;
};

// The words of numbers; "cent" and "mil" multiply what comes before them.
constexpr std::array CardinalWords{
    ValueWord{u"un", 1},         ValueWord{u"une", 1},       ValueWord{u"deux", 2},
    ValueWord{u"trois", 3},      ValueWord{u"quatre", 4},    ValueWord{u"cinq", 5},
    ValueWord{u"six", 6},        ValueWord{u"sept", 7},      ValueWord{u"huit", 8},
    ValueWord{u"neuf", 9},       ValueWord{u"dix", 10},      ValueWord{u"onze", 11},
    ValueWord{u"douze", 12},     ValueWord{u"treize", 13},   ValueWord{u"quatorze", 14},
    ValueWord{u"quinze", 15},    ValueWord{u"seize", 16},    ValueWord{u"vingt", 20},
    ValueWord{u"vingts", 20},    ValueWord{u"trente", 30},   ValueWord{u"quarante", 40},
    ValueWord{u"cinquante", 50}, ValueWord{u"soixante", 60}, ValueWord{u"cent", 100},
    ValueWord{u"cents", 100},    ValueWord{u"mil", 1000},    ValueWord{u"mille", 1000},
};

// The ordinal words, French and Latin; the last word of an ordinal in words.
constexpr std::array OrdinalWords{
    ValueWord{u"premier", 1},    ValueWord{u"premiere", 1},   ValueWord{u"unieme", 1},
    ValueWord{u"second", 2},     ValueWord{u"seconde", 2},    ValueWord{u"deuxieme", 2},
    ValueWord{u"troisieme", 3},  ValueWord{u"quatrieme", 4},  ValueWord{u"cinquieme", 5},
    ValueWord{u"sixieme", 6},    ValueWord{u"septieme", 7},   ValueWord{u"huitieme", 8},
    ValueWord{u"neuvieme", 9},   ValueWord{u"dixieme", 10},   ValueWord{u"onzieme", 11},
    ValueWord{u"douzieme", 12},  ValueWord{u"treizieme", 13}, ValueWord{u"quatorzieme", 14},
    ValueWord{u"quinzieme", 15}, ValueWord{u"seizieme", 16},  ValueWord{u"vingtieme", 20},
    ValueWord{u"trentieme", 30}, ValueWord{u"prima", 1},      ValueWord{u"secunda", 2},
    ValueWord{u"tertia", 3},     ValueWord{u"quarta", 4},     ValueWord{u"quinta", 5},
    ValueWord{u"sexta", 6},      ValueWord{u"septima", 7},
};

// What follows digits to make an ordinal: "1er", "1re", "2e", "2eme", "2ieme", "2nd", "2d".

// The months of the registers written with their number: "7bre" is September.
constexpr std::array NumberedMonths{
    std::pair{QStringView(u"7bre"), QStringView(u"septembre")},
    std::pair{QStringView(u"8bre"), QStringView(u"octobre")},
    std::pair{QStringView(u"9bre"), QStringView(u"novembre")},
    std::pair{QStringView(u"10bre"), QStringView(u"decembre")},
    std::pair{QStringView(u"xbre"), QStringView(u"decembre")},
};

template <typename... Words> constexpr auto WordList(Words... words)
{
    return std::array<QStringView, sizeof...(Words)>{QStringView(words)...};
}

// What follows digits to make an ordinal: "1er", "1re", "2e", "2eme", "2ieme", "2nd", "2d".
constexpr auto OrdinalEndings =
    WordList(u"e", u"er", u"re", u"ere", u"eme", u"ieme", u"nd", u"nde", u"d");

template <typename Table> std::optional<int> ValueIn(const Table &table, QStringView word)
{
    for (const ValueWord &row : table) {
        if (row.word == word)
            return row.value;
    }
    return std::nullopt;
}

// A character as it counts in a word: lower-case ASCII without its accents, "oe" for "œ"; an
// empty text for a gap (blanks, apostrophes, hyphens, punctuation).
QString Folded(QChar c)
{
    if (c.unicode() < 128) {
        if (c.isLetterOrNumber())
            return QString(c.toLower());
        return {};
    }
    const QChar lower = c.toLower();
    if (lower == u'œ')
        return QStringLiteral("oe");
    if (lower == u'æ')
        return QStringLiteral("ae");
    if (!c.isLetterOrNumber())
        return {};
    QString folded;
    for (const QChar part : QString(lower).normalized(QString::NormalizationForm_KD)) {
        if (part.category() != QChar::Mark_NonSpacing && part.isLetterOrNumber())
            folded += part.toLower();
    }
    return folded;
}

void Classify(Token &token)
{
    const QString &key = token.key;
    for (const auto &[numbered, month] : NumberedMonths) {
        if (key == numbered) {
            token.key = month.toString();
            return;
        }
    }
    qsizetype digits = 0;
    while (digits < key.size() && key[digits].isDigit() && key[digits].unicode() < 128)
        ++digits;
    if (digits > 0) {
        const QStringView ending = QStringView(key).sliced(digits);
        const bool isOrdinal =
            std::find(OrdinalEndings.begin(), OrdinalEndings.end(), ending) != OrdinalEndings.end();
        if (ending.isEmpty() || isOrdinal) {
            token.kind = Token::Kind::Number;
            token.digits = digits;
            token.ordinal = isOrdinal;
            // Beyond every number read, whatever its length.
            token.value = digits > 5 ? 99999 : QStringView(key).first(digits).toInt();
            return;
        }
    }
    if (const auto ordinal = ValueIn(OrdinalWords, key)) {
        token.value = *ordinal;
        token.ordinal = true;
    } else if (const auto cardinal = ValueIn(CardinalWords, key)) {
        token.value = *cardinal;
    }
}

QList<Token> Tokenize(QStringView text)
{
    QList<Token> tokens;
    Token current;
    bool inWord = false;
    const auto close = [&](qsizetype end) {
        if (!inWord)
            return;
        current.length = end - current.start;
        Classify(current);
        tokens.append(current);
        current = Token{};
        inWord = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'/') {
            close(i);
            tokens.append({Token::Kind::Slash, QStringLiteral("/"), -1, false, 0, i, 1});
            continue;
        }
        const QString folded = Folded(c);
        if (folded.isEmpty()) {
            close(i);
            continue;
        }
        // Digits and letters meet inside a word ("4e", "7bre") but a number written against a
        // word ("23avril") stays two tokens unless the word is an ending.
        if (!inWord) {
            current.start = i;
            inWord = true;
        }
        current.key += folded;
    }
    close(text.size());
    return tokens;
}

// ---------------------------------------------------------------------------------------------
// What a text names: bases (a feast, a day from Easter, a date) and steps from them.

struct Base {
    enum class Kind { Feast, FromEaster, Date, Roman, Fixed };
    Kind kind = Kind::Feast;
    Feast feast = Feast::Paques;
    FixedDay fixed = FixedDay::Noel;
    int days = 0;
    int month = 0;
    int day = 0;
    // For a Roman day: 0 the Kalends, 1 the Nones, 2 the Ides; `days` the count ("v idus").
    int mark = 0;
    // Its name as the reading says it.
    QString said;
    // A date written as such ("25 avril"), not a day's name: a weekday written before it is
    // checked, not looked for.
    bool written = false;
};

struct Step {
    enum class Kind {
        // `n` days later (earlier when negative).
        Days,
        // The `n`-th `weekday` strictly after.
        WeekdayAfter,
        // The `n`-th `weekday` strictly before.
        WeekdayBefore,
        // The `weekday` of the week it begins, or of the days it holds.
        WeekdayOf,
        // The `n`-th `weekday` from the day on (the Sundays of a season).
        NthOfSeason,
        // The days within its octave, the six days after it.
        WithinOctave,
        // A written date whose weekday is written too: it must be that one.
        CheckWeekday,
    };
    Kind kind = Kind::Days;
    int n = 0;
    int weekday = 0;
};

struct Term {
    // Each reading of the name (usually one).
    QList<Base> bases;
    QList<Step> steps;
    // How the whole is said, "%1" where the base's name goes.
    QString said = QStringLiteral("%1");
};

// "de Pâques", "d'Ascension".
QString OfName(const QString &name)
{
    static const QString vowels = QStringLiteral("aeiouyhAEIOUYHÉÈÊÂÎÔÛéèêâîôû");
    return (!name.isEmpty() && vowels.contains(name.front()) ? OfElided : Of) + name;
}

// `said` with the words in front of its base: "veille de " + "%1" gives "veille de %1" where
// the name, once known, is elided after "de".
Term Wrapped(Term inner, const QString &front, const Step &step, bool takesOf = true)
{
    inner.steps.append(step);
    inner.said = front + (takesOf ? QStringLiteral("\u0001") : QString()) + inner.said;
    return inner;
}

// ---------------------------------------------------------------------------------------------
// Vocabularies: a row for each word a rule's slot reads.

struct Weekday {
    QStringView words;
    int weekday;
};

// Latin writes the weekdays "feria secunda" (Monday) to "feria sexta": read by the Weekday slot.
constexpr std::array Weekdays{
    Weekday{u"lundi", 1},     Weekday{u"mardi", 2},    Weekday{u"mercredi", 3},
    Weekday{u"jeudi", 4},     Weekday{u"vendredi", 5}, Weekday{u"samedi", 6},
    Weekday{u"dimanche", 7},  Weekday{u"dominica", 7}, Weekday{u"dominicam", 7},
    Weekday{u"dominicae", 7}, Weekday{u"sabbato", 6},  Weekday{u"sabbatum", 6},
};

struct Month {
    QStringView word;
    int month;
};

// French, as the registers spell them, and Latin, in the cases dates put them.
constexpr std::array Months{
    Month{u"janvier", 1},    Month{u"janv", 1},       Month{u"januarii", 1},
    Month{u"januarias", 1},  Month{u"fevrier", 2},    Month{u"febvrier", 2},
    Month{u"feuvrier", 2},   Month{u"fevr", 2},       Month{u"februarii", 2},
    Month{u"februarias", 2}, Month{u"mars", 3},       Month{u"martii", 3},
    Month{u"martias", 3},    Month{u"avril", 4},      Month{u"apvril", 4},
    Month{u"avr", 4},        Month{u"aprilis", 4},    Month{u"apriles", 4},
    Month{u"mai", 5},        Month{u"may", 5},        Month{u"maii", 5},
    Month{u"maias", 5},      Month{u"juin", 6},       Month{u"junii", 6},
    Month{u"junias", 6},     Month{u"juillet", 7},    Month{u"juil", 7},
    Month{u"julii", 7},      Month{u"julias", 7},     Month{u"aout", 8},
    Month{u"aoust", 8},      Month{u"augusti", 8},    Month{u"augustas", 8},
    Month{u"septembre", 9},  Month{u"sept", 9},       Month{u"septembris", 9},
    Month{u"septembres", 9}, Month{u"octobre", 10},   Month{u"oct", 10},
    Month{u"octobris", 10},  Month{u"octobres", 10},  Month{u"novembre", 11},
    Month{u"nov", 11},       Month{u"novembris", 11}, Month{u"novembres", 11},
    Month{u"decembre", 12},  Month{u"dec", 12},       Month{u"decembris", 12},
    Month{u"decembres", 12},
};

// "la veille de", "le lendemain de": a day so many days from another.
struct Relation {
    std::array<QStringView, 2> words;
    int days;
    QStringView said;
};

constexpr std::array Relations{
    Relation{{u"avant", u"veille"}, -2, u"avant-veille "},
    Relation{{u"veille"}, -1, u"veille "},
    Relation{{u"vigilia"}, -1, u"veille "},
    Relation{{u"vigiliam"}, -1, u"veille "},
    Relation{{u"lendemain"}, 1, u"lendemain "},
    Relation{{u"crastino"}, 1, u"lendemain "},
    Relation{{u"crastinum"}, 1, u"lendemain "},
    Relation{{u"surlendemain"}, 2, u"surlendemain "},
    Relation{{u"octave"}, 7, u"octave "},
    Relation{{u"octava"}, 7, u"octave "},
    Relation{{u"octavam"}, 7, u"octave "},
};

// "après", "avant": +1 or -1.
constexpr std::array Directions{
    ValueWord{u"apres", 1},  ValueWord{u"suivant", 1},    ValueWord{u"post", 1},
    ValueWord{u"avant", -1}, ValueWord{u"precedant", -1}, ValueWord{u"ante", -1},
};

// "infra octavas": the days of the octave.
constexpr std::array<std::array<QStringView, 2>, 4> WithinOctave{{
    {u"infra", u"octavas"},
    {u"infra", u"octavam"},
    {u"dans", u"octave"},
    {u"pendant", u"octave"},
}};

// The seasons whose Sundays are numbered from their first: "le 4e dimanche de Carême".
struct Season {
    QStringView word;
    Feast first;
    QStringView said;
};

constexpr std::array Seasons{
    Season{u"careme", Feast::PremierDimancheDeCareme, u"Carême"},
    Season{u"quadragesimae", Feast::PremierDimancheDeCareme, u"Carême"},
    Season{u"avent", Feast::Avent, u"l'Avent"},
    Season{u"adventus", Feast::Avent, u"l'Avent"},
    Season{u"paques", Feast::Paques, u"Pâques"},
};

// The Kalends, Nones and Ides of the Roman days.
constexpr std::array RomanMarks{
    ValueWord{u"kalendas", 0}, ValueWord{u"kalendis", 0}, ValueWord{u"calendas", 0},
    ValueWord{u"calendis", 0}, ValueWord{u"kal", 0},      ValueWord{u"nonas", 1},
    ValueWord{u"nonis", 1},    ValueWord{u"non", 1},      ValueWord{u"idus", 2},
    ValueWord{u"idibus", 2},   ValueWord{u"id", 2},
};
// The counts in words: "sexto kalendas martii".
constexpr std::array RomanCountWords{
    ValueWord{u"tertio", 3}, ValueWord{u"quarto", 4},  ValueWord{u"quinto", 5},
    ValueWord{u"sexto", 6},  ValueWord{u"septimo", 7}, ValueWord{u"octavo", 8},
    ValueWord{u"nono", 9},   ValueWord{u"decimo", 10},
};
const std::array<QString, 3> RomanMarkSaid{QStringLiteral("calendes"), QStringLiteral("nones"),
                                           QStringLiteral("ides")};

// "jour", "jours" after an ordinal or before a month.
constexpr auto DayWords = WordList(u"jour", u"jours", u"die", u"dies", u"diem");

// Words between the others that change nothing: articles, "de", "in".
constexpr auto Fillers = WordList(u"le", u"la", u"les", u"l", u"de", u"du", u"des", u"d", u"au",
                                  u"aux", u"a", u"en", u"in");

// Words before a day's name that change nothing: "le jour de Pâques", "la fête de la Trinité".
constexpr auto NameOpenings = WordList(u"jour", u"fete", u"feste", u"festum", u"festo", u"die");

// Words before a year: "l'an mil sept cent deux", "anno domini 1702".
constexpr auto YearOpenings =
    WordList(u"an", u"annee", u"anno", u"domini", u"grace", u"l", u"de", u"en", u"et");

template <typename List> bool Holds(const List &list, QStringView word)
{
    return std::find(list.begin(), list.end(), word) != list.end();
}

// ---------------------------------------------------------------------------------------------
// The names of the days: every name of every row of FeastTable and of FixedDayTable, the other
// names of FeastOtherNames (feasts.h), and below the names the reader alone reads: the Latin
// cases of the days' names, the Sundays named from Easter by their Introits, the Quatre-Temps
// of every season.

struct OtherName {
    QStringView name;
    Tradition tradition;
    Base::Kind kind;
    Feast feast;
    int days;
    FixedDay fixed;
};

constexpr OtherName FeastCalled(QStringView name, Feast feast)
{
    return {name, Tradition::Latin, Base::Kind::Feast, feast, 0, FixedDay::Noel};
}
constexpr OtherName EasterCalled(QStringView name, int days)
{
    return {name, Tradition::Latin, Base::Kind::FromEaster, Feast::Paques, days, FixedDay::Noel};
}
constexpr OtherName FixedCalled(QStringView name, FixedDay day)
{
    return {name, Tradition::Latin, Base::Kind::Fixed, Feast::Paques, 0, day};
}

// The Latin names and their cases; the Sundays after Easter by their Introits (Misericordia to
// Exaudi), which have no day of their own; the Epiphany from which the Sundays after it are
// numbered. The old French names and the Introits of the days that have a row (Pâques fleuries,
// Circumdederunt, Oculi...) are the feasts' other names, typed once in FeastOtherNames, but for
// the one below that the rules would read otherwise.
constexpr std::array OtherNames{
    // A feast's other name that the rules would read from its parts, as a weekday of the
    // Cendres, read whole all the same: it is the day's own name.
    FeastCalled(u"Mercredi des Cendres", Feast::JourDesCendres),
    FeastCalled(u"Dominica in palmis", Feast::DimancheDesRameaux),
    FeastCalled(u"Dominica in albis", Feast::Quasimodo),
    FeastCalled(u"Septuagesima", Feast::Septuagesime),
    FeastCalled(u"Sexagesima", Feast::Sexagesime),
    FeastCalled(u"Quinquagesima", Feast::Quinquagesime),
    FeastCalled(u"Pascha", Feast::Paques),
    FeastCalled(u"Pascham", Feast::Paques),
    FeastCalled(u"Paschae", Feast::Paques),
    FeastCalled(u"Ascensio", Feast::Ascension),
    FeastCalled(u"Ascensionis", Feast::Ascension),
    FeastCalled(u"Pentecostes", Feast::Pentecote),
    FeastCalled(u"Pentecosten", Feast::Pentecote),
    FeastCalled(u"Trinitatis", Feast::Trinite),
    FeastCalled(u"Quatre-Temps", Feast::QuatreTempsDeCareme),
    FeastCalled(u"Quatre-Temps", Feast::QuatreTempsDePentecote),
    FeastCalled(u"Quatre-Temps", Feast::QuatreTempsDeSeptembre),
    FeastCalled(u"Quatre-Temps", Feast::QuatreTempsDeDecembre),
    EasterCalled(u"Jeudi gras", -52),
    EasterCalled(u"Dimanche gras", -49),
    EasterCalled(u"Lundi gras", -48),
    EasterCalled(u"Misericordia", 14),
    EasterCalled(u"Misericordia Domini", 14),
    EasterCalled(u"Jubilate", 21),
    EasterCalled(u"Cantate", 28),
    EasterCalled(u"Vocem jucunditatis", 35),
    EasterCalled(u"Exaudi", 42),
    FixedCalled(u"Epiphania", FixedDay::Epiphanie),
    FixedCalled(u"Epiphaniam", FixedDay::Epiphanie),
    FixedCalled(u"Epiphaniae", FixedDay::Epiphanie),
    FixedCalled(u"Nativitatis Domini", FixedDay::Noel),
    FixedCalled(u"Omnium Sanctorum", FixedDay::Toussaint),
    FixedCalled(u"Assumptionis", FixedDay::Assomption),
    // "la Saint-Jean" is first the Saint-Jean-Baptiste (its row's name), then the Évangéliste.
    FixedCalled(u"la Saint-Jean", FixedDay::SaintJeanLEvangeliste),
};

struct KnownName {
    // The name's tokens without the fillers.
    QList<Token> tokens;
    Base base;
};

QList<Token> NameTokens(QStringView name)
{
    QList<Token> kept;
    for (const Token &token : Tokenize(name)) {
        if (!Holds(Fillers, token.key))
            kept.append(token);
    }
    return kept;
}

// A day and a month: "1er mai", "le premier mai", "14 juillet".
bool IsDate(const QList<Token> &tokens)
{
    return tokens.size() == 2 && tokens.front().value >= 0 &&
           std::any_of(Months.begin(), Months.end(),
                       [&](const Month &month) { return month.word == tokens[1].key; });
}

bool SameToken(const Token &typed, const Token &known);

struct Lexicon {
    QList<KnownName> names;
    // The names by their first token's key, for speed.
    QHash<QString, QList<qsizetype>> byFirst;

    void add(QStringView name, const Base &base)
    {
        KnownName known{NameTokens(name), base};
        // A name that is a date ("le 1er mai", "le 14 juillet") is read as the date it is, in
        // every year, not as the day that bears it only in some.
        if (known.tokens.isEmpty() || IsDate(known.tokens))
            return;
        byFirst[known.tokens.front().key].append(names.size());
        names.append(known);
    }

    // Whether the rules read a name from its parts, and say so: a weekday, after an ordinal or
    // not, of a season or of one of the first `count` names, or after it ("4e dimanche de
    // Carême", "1er dimanche après Pâques", "dimanche de la Trinité").
    bool readByTheRules(const QList<Token> &tokens, qsizetype count) const
    {
        qsizetype at = !tokens.isEmpty() && tokens.front().ordinal ? 1 : 0;
        if (at >= tokens.size() ||
            std::none_of(Weekdays.begin(), Weekdays.end(),
                         [&](const Weekday &weekday) { return weekday.words == tokens[at].key; }))
            return false;
        ++at;
        if (at < tokens.size() && tokens[at].key == u"apres")
            ++at;
        const QList<Token> rest = tokens.mid(at);
        if (rest.size() == 1 &&
            std::any_of(Seasons.begin(), Seasons.end(),
                        [&](const Season &season) { return season.word == rest.front().key; }))
            return true;
        return std::any_of(names.begin(), names.begin() + count, [&](const KnownName &known) {
            return std::equal(rest.begin(), rest.end(), known.tokens.begin(), known.tokens.end(),
                              SameToken);
        });
    }
};

Lexicon BuildLexicon(Tradition tradition)
{
    Lexicon lexicon;
    for (const FeastFacts &facts : FeastTable) {
        // A counted Sunday ("4e dimanche après la Pentecôte") is read by the patterns, as an
        // ordinal Sunday after its day, in every year.
        if (facts.tradition != tradition || IsCountedSunday(facts))
            continue;
        Base base;
        base.feast = facts.feast;
        base.said = facts.eras[facts.eraCount - 1].names.summary.toString();
        lexicon.add(facts.word, base);
        for (std::size_t i = 0; i < facts.eraCount; ++i) {
            base.said = facts.eras[i].names.summary.toString();
            lexicon.add(facts.eras[i].names.summary, base);
        }
    }
    // The fixed days are those of the Latin calendars.
    if (tradition == Tradition::Latin) {
        for (const FixedDayFacts &facts : FixedDayTable) {
            Base base;
            base.kind = Base::Kind::Fixed;
            base.fixed = facts.day;
            base.said = SummaryName(facts);
            lexicon.add(facts.word, base);
            for (std::size_t i = 0; i < facts.nameCount; ++i)
                lexicon.add(facts.names[i], base);
        }
    }
    for (const OtherName &other : OtherNames) {
        if (other.tradition != tradition)
            continue;
        Base base;
        base.kind = other.kind;
        base.feast = other.feast;
        base.days = other.days;
        base.fixed = other.fixed;
        base.said = other.name.toString();
        if (other.kind == Base::Kind::Feast) {
            const FeastFacts &facts = FactsOf(other.feast);
            base.said = facts.eras[facts.eraCount - 1].names.summary.toString();
        } else if (other.kind == Base::Kind::Fixed) {
            base.said = SummaryName(FactsOf(other.fixed));
        }
        lexicon.add(other.name, base);
    }
    // The feasts' other names, said as the day's name today; but those the rules read from
    // their parts, and say so, are left to them: a Sunday of a season ("4e dimanche de Carême",
    // "1er dimanche après Pâques"), a weekday of a day named above ("dimanche de la Trinité").
    // The rules' seasons are the Latin cycle's: the Orthodox names are all read whole.
    const qsizetype named = lexicon.names.size();
    for (const FeastFacts &facts : FeastTable) {
        if (facts.tradition != tradition || IsCountedSunday(facts))
            continue;
        Base base;
        base.feast = facts.feast;
        base.said = facts.eras[facts.eraCount - 1].names.summary.toString();
        for (const QStringView name : OtherNamesOf(facts.feast)) {
            if (tradition != Tradition::Latin || !lexicon.readByTheRules(NameTokens(name), named))
                lexicon.add(name, base);
        }
    }
    return lexicon;
}

const Lexicon &LexiconOf(Tradition tradition)
{
    static const std::array<Lexicon, 2> lexicons{BuildLexicon(Tradition::Latin),
                                                 BuildLexicon(Tradition::Orthodox)};
    return lexicons[static_cast<std::size_t>(tradition)];
}

bool SameToken(const Token &typed, const Token &known)
{
    if (typed.ordinal && known.ordinal)
        return typed.value == known.value;
    return typed.key == known.key;
}

// ---------------------------------------------------------------------------------------------
// The grammar: slots, and the rules made of them.

enum class Slot {
    Name,       // a day by one of its names
    Relation,   // "veille", "lendemain", "octave"...
    Within,     // "infra octavas"
    Ordinal,    // "4e", "quatrième", "tertia"
    Count,      // "trois", "3"
    DayNumber,  // the day of a month: "23", "1er", "vingt-troisième"
    DayWord,    // "jour"
    Weekday,    // "mardi", "feria tertia"
    Direction,  // "après", "avant", "post"
    Day,        // any day the rules read
    Season,     // "Carême", "l'Avent"
    Month,      // "avril", "9bre", "octobris"
    RomanCount, // "v", "pridie"
    RomanMark,  // "kalendas", "nonas", "idus"
};

struct Match {
    int relation = 0;
    int ordinal = 0;
    int count = 0;
    int dayNumber = 0;
    int weekday = 0;
    int direction = 0;
    int month = 0;
    int romanCount = 0;
    int romanMark = 0;
    std::size_t season = 0;
    QList<Base> names;
    Term day;
};

using Builder = Term (*)(const Match &);

// A pattern: its slots in order, and the day the match names.
struct ReadingRule {
    std::array<Slot, 4> pattern;
    std::size_t size;
    Builder build;
};

QStringList RomanNumerals();

QString Ordinal(int n)
{
    return n == 1 ? QStringLiteral("1er") : QString::number(n) + u'e';
}

QString WeekdayName(int weekday)
{
    return French.dayName(weekday, QLocale::LongFormat);
}

Term NameTerm(const Match &m)
{
    return {m.names, {}, QStringLiteral("%1")};
}
Term RelationTerm(const Match &m)
{
    const Relation &relation = Relations[std::size_t(m.relation)];
    return Wrapped(m.day, relation.said.toString(), {Step::Kind::Days, relation.days, 0});
}
Term WithinTerm(const Match &m)
{
    Term within = m.day;
    within.steps.append({Step::Kind::WithinOctave, 0, 0});
    within.said = WithinOctaveSaid + QStringLiteral("\u0002") + within.said;
    return within;
}
Term NthDayTerm(int n, int direction, const Match &m)
{
    const QString front =
        NthDaySaid.arg(Ordinal(n), direction > 0 ? AfterSaid.trimmed() : BeforeSaid.trimmed());
    return Wrapped(m.day, front, {Step::Kind::Days, n * direction, 0}, false);
}
Term OrdinalDayTerm(const Match &m)
{
    return NthDayTerm(m.ordinal, m.direction, m);
}
Term CountDaysTerm(const Match &m)
{
    return NthDayTerm(m.count, m.direction, m);
}
Term NthWeekdayTerm(const Match &m)
{
    const QString front = Ordinal(m.ordinal) + u' ' + WeekdayName(m.weekday) + u' ' +
                          (m.direction > 0 ? AfterSaid : BeforeSaid);
    return Wrapped(m.day, front,
                   {m.direction > 0 ? Step::Kind::WeekdayAfter : Step::Kind::WeekdayBefore,
                    m.ordinal, m.weekday},
                   false);
}
Term WeekdayDirectionTerm(const Match &m)
{
    Match once = m;
    once.ordinal = 1;
    Term term = NthWeekdayTerm(once);
    term.said =
        WeekdayName(m.weekday) + u' ' + (m.direction > 0 ? AfterSaid : BeforeSaid) + m.day.said;
    return term;
}
Term SeasonTerm(const Match &m)
{
    const Season &season = Seasons[m.season];
    Base first;
    first.feast = season.first;
    first.said = FactsOf(season.first).eras[0].names.summary.toString();
    Term term{{first}, {{Step::Kind::NthOfSeason, m.ordinal, m.weekday}}, {}};
    term.said =
        Ordinal(m.ordinal) + u' ' + WeekdayName(m.weekday) + u' ' + OfName(season.said.toString());
    return term;
}
Term WeekdayWithinTerm(const Match &m)
{
    Term term = m.day;
    term.steps.append({Step::Kind::WeekdayAfter, 1, m.weekday});
    term.said =
        WeekdayName(m.weekday) + u' ' + WithinOctaveSaid + QStringLiteral("\u0002") + m.day.said;
    return term;
}
Term WeekdayOfTerm(const Match &m)
{
    const bool written =
        !m.day.bases.isEmpty() && m.day.steps.isEmpty() && m.day.bases.front().written;
    if (written) {
        Term term = m.day;
        term.steps.append({Step::Kind::CheckWeekday, 0, m.weekday});
        term.said = WeekdayName(m.weekday) + u' ' + term.said;
        return term;
    }
    return Wrapped(m.day, WeekdayName(m.weekday) + u' ', {Step::Kind::WeekdayOf, 0, m.weekday});
}
Term DateTerm(const Match &m)
{
    Base date;
    date.kind = Base::Kind::Date;
    date.month = m.month;
    date.day = m.dayNumber;
    date.said = QString::number(m.dayNumber) + u' ' + French.monthName(m.month);
    date.written = true;
    return {{date}, {}, QStringLiteral("%1")};
}
Term RomanTerm(const Match &m)
{
    Base roman;
    roman.kind = Base::Kind::Roman;
    roman.month = m.month;
    roman.days = m.romanCount;
    roman.mark = m.romanMark;
    static const QStringList numerals = RomanNumerals();
    const QString &pattern = m.romanCount == 1   ? RomanMarkDaySaid
                             : m.romanCount == 2 ? RomanEveSaid
                                                 : RomanSaid;
    roman.said = QString(pattern)
                     .replace(QStringLiteral("%1"), numerals[m.romanCount - 1])
                     .replace(QStringLiteral("%2"), RomanMarkSaid[std::size_t(m.romanMark)])
                     .replace(QStringLiteral("%3"), OfName(French.monthName(m.month)));
    roman.written = true;
    return {{roman}, {}, QStringLiteral("%1")};
}
Term RomanDayTerm(const Match &m)
{
    Match on = m;
    on.romanCount = 1;
    return RomanTerm(on);
}

// The patterns, tried in this order: a day's own name first, so that "Lundi de Pâques" and
// "1er dimanche de Carême" are the rows of their tables; then the relations, the numbered and
// weekdays' patterns, the dates. A newcomer adds a pattern as a row here, with its builder.
constexpr std::array ReadingRules{
    ReadingRule{{Slot::Name}, 1, NameTerm},
    ReadingRule{{Slot::Relation, Slot::Day}, 2, RelationTerm},
    ReadingRule{{Slot::Within, Slot::Day}, 2, WithinTerm},
    ReadingRule{{Slot::Ordinal, Slot::DayWord, Slot::Direction, Slot::Day}, 4, OrdinalDayTerm},
    ReadingRule{{Slot::Count, Slot::DayWord, Slot::Direction, Slot::Day}, 4, CountDaysTerm},
    ReadingRule{{Slot::Ordinal, Slot::Weekday, Slot::Direction, Slot::Day}, 4, NthWeekdayTerm},
    ReadingRule{{Slot::Weekday, Slot::Ordinal, Slot::Direction, Slot::Day}, 4, NthWeekdayTerm},
    ReadingRule{{Slot::Ordinal, Slot::Weekday, Slot::Season}, 3, SeasonTerm},
    ReadingRule{{Slot::Weekday, Slot::Direction, Slot::Day}, 3, WeekdayDirectionTerm},
    ReadingRule{{Slot::Weekday, Slot::Within, Slot::Day}, 3, WeekdayWithinTerm},
    ReadingRule{{Slot::Weekday, Slot::Day}, 2, WeekdayOfTerm},
    ReadingRule{{Slot::DayNumber, Slot::DayWord, Slot::Month}, 3, DateTerm},
    ReadingRule{{Slot::DayNumber, Slot::Month}, 2, DateTerm},
    ReadingRule{{Slot::RomanCount, Slot::RomanMark, Slot::Month}, 3, RomanTerm},
    ReadingRule{{Slot::RomanMark, Slot::Month}, 2, RomanDayTerm},
};

// The Roman numerals of the days before the Kalends, Nones and Ides: i to xix.
QStringList RomanNumerals()
{
    return {QStringLiteral("i"),    QStringLiteral("ii"),   QStringLiteral("iii"),
            QStringLiteral("iv"),   QStringLiteral("v"),    QStringLiteral("vi"),
            QStringLiteral("vii"),  QStringLiteral("viii"), QStringLiteral("ix"),
            QStringLiteral("x"),    QStringLiteral("xi"),   QStringLiteral("xii"),
            QStringLiteral("xiii"), QStringLiteral("xiv"),  QStringLiteral("xv"),
            QStringLiteral("xvi"),  QStringLiteral("xvii"), QStringLiteral("xviii"),
            QStringLiteral("xix")};
}

std::optional<int> RomanNumeral(QStringView word)
{
    static const QStringList numerals = RomanNumerals();
    const qsizetype at = numerals.indexOf(word);
    if (at < 0)
        return std::nullopt;
    return int(at + 1);
}

// A day holds days ("la veille du mardi après la Quasimodo"): the rules are read recursively,
// their depth bounded by DeepestDay.
// NOLINTBEGIN(misc-no-recursion)
class Reader
{
public:
    Reader(const QList<Token> &tokens, Tradition tradition)
        : tokens_(tokens), lexicon_(LexiconOf(tradition))
    {
    }

    // The day read from `at`, and where it ends; the rules in their order, each tried until one
    // is followed by what `rest` accepts.
    template <typename Rest>
    std::optional<std::pair<Term, qsizetype>> day(qsizetype at, int depth, const Rest &rest)
    {
        // Bounded nesting: no text of a register needs more.
        constexpr int DeepestDay = 8;
        if (depth > DeepestDay)
            return std::nullopt;
        for (const ReadingRule &rule : ReadingRules) {
            Match match;
            qsizetype end = at;
            bool matched = true;
            for (std::size_t i = 0; i < rule.size && matched; ++i) {
                const std::optional<qsizetype> next = slot(rule.pattern[i], end, match, depth);
                matched = next.has_value();
                if (matched)
                    end = *next;
            }
            if (matched && rest(end)) {
                Term term = rule.build(match);
                return std::pair{term, end};
            }
        }
        return std::nullopt;
    }

    qsizetype skipFillers(qsizetype at) const
    {
        while (at < tokens_.size() && Holds(Fillers, tokens_[at].key))
            ++at;
        return at;
    }

    // The furthest token any slot reached without reading it: the word not understood.
    qsizetype furthest() const { return furthest_; }

    // A number in digits or in words from `at`: its value, whether it is an ordinal, its end.
    struct Number {
        int value;
        bool ordinal;
        qsizetype end;
    };
    std::optional<Number> number(qsizetype at) const
    {
        if (at >= tokens_.size())
            return std::nullopt;
        const Token &first = tokens_[at];
        if (first.kind == Token::Kind::Number)
            return Number{first.value, first.ordinal, at + 1};
        int total = 0;
        int current = 0;
        bool any = false;
        bool ordinal = false;
        qsizetype i = at;
        for (; i < tokens_.size() && !ordinal; ++i) {
            const Token &token = tokens_[i];
            if (token.key == u"et" && any)
                continue;
            if (token.kind != Token::Kind::Word || token.value < 0)
                break;
            // "premier", "prima" stand alone; "unième" ends a number.
            if (token.ordinal && any && token.value == 1 && token.key != u"unieme")
                break;
            const int value = token.value;
            if (value == 1000) {
                total += (current == 0 ? 1 : current) * 1000;
                current = 0;
            } else if (value == 100) {
                current = (current == 0 ? 1 : current) * 100;
            } else if (value == 20 && current % 100 == 4) {
                current = current - 4 + 80;
            } else {
                current += value;
            }
            any = true;
            ordinal = token.ordinal;
        }
        if (!any)
            return std::nullopt;
        // A trailing "et" belongs to what follows.
        while (i > at && tokens_[i - 1].key == u"et")
            --i;
        return Number{total + current, ordinal, i};
    }

    // Notes that nothing was read at `at`.
    void missed(qsizetype at) { furthest_ = std::max(furthest_, at); }

private:
    std::optional<qsizetype> wordOf(qsizetype at) const
    {
        if (at < tokens_.size() && tokens_[at].kind == Token::Kind::Word)
            return at;
        return std::nullopt;
    }

    std::optional<qsizetype> slot(Slot kind, qsizetype at, Match &match, int depth)
    {
        at = skipFillers(at);
        const std::optional<qsizetype> end = read(kind, at, match, depth);
        if (!end)
            missed(at);
        return end;
    }

    std::optional<qsizetype> read(Slot kind, qsizetype at, Match &match, int depth)
    {
        if (at >= tokens_.size())
            return std::nullopt;
        const QString &key = tokens_[at].key;
        switch (kind) {
        case Slot::Name:
            return name(at, match);
        case Slot::Relation:
            for (std::size_t r = 0; r < Relations.size(); ++r) {
                const Relation &relation = Relations[r];
                const qsizetype words = relation.words[1].isEmpty() ? 1 : 2;
                if (at + words > tokens_.size())
                    continue;
                bool same = true;
                for (qsizetype w = 0; w < words; ++w)
                    same = same && tokens_[at + w].key == relation.words[std::size_t(w)];
                if (same) {
                    match.relation = int(r);
                    return at + words;
                }
            }
            return std::nullopt;
        case Slot::Within:
            for (const auto &words : WithinOctave) {
                if (at + 1 < tokens_.size() && key == words[0] &&
                    skipTo(at + 1, words[1]).has_value())
                    return *skipTo(at + 1, words[1]) + 1;
            }
            return std::nullopt;
        case Slot::Ordinal: {
            const std::optional<Number> n = number(at);
            if (!n || !n->ordinal || n->value < 1 || n->value > 30)
                return std::nullopt;
            match.ordinal = n->value;
            return n->end;
        }
        case Slot::Count: {
            const std::optional<Number> n = number(at);
            if (!n || n->ordinal || n->value < 1 || n->value > 400)
                return std::nullopt;
            match.count = n->value;
            return n->end;
        }
        case Slot::DayNumber: {
            const std::optional<Number> n = number(at);
            if (!n || n->value < 1 || n->value > 31)
                return std::nullopt;
            match.dayNumber = n->value;
            return n->end;
        }
        case Slot::DayWord:
            if (Holds(DayWords, key))
                return at + 1;
            return std::nullopt;
        case Slot::Weekday:
            if (key == u"feria" && at + 1 < tokens_.size() && tokens_[at + 1].ordinal &&
                tokens_[at + 1].value >= 2 && tokens_[at + 1].value <= 6) {
                match.weekday = tokens_[at + 1].value - 1;
                return at + 2;
            }
            for (const Weekday &weekday : Weekdays) {
                if (weekday.words == key) {
                    match.weekday = weekday.weekday;
                    return at + 1;
                }
            }
            return std::nullopt;
        case Slot::Direction:
            if (const auto direction = ValueIn(Directions, key)) {
                match.direction = *direction;
                return at + 1;
            }
            return std::nullopt;
        case Slot::Day: {
            // The inner day is read as far as it goes; the rest is for the outer rules.
            const auto inner = day(at, depth + 1, [](qsizetype) { return true; });
            if (!inner)
                return std::nullopt;
            match.day = inner->first;
            return inner->second;
        }
        case Slot::Season:
            for (std::size_t s = 0; s < Seasons.size(); ++s) {
                if (Seasons[s].word == key) {
                    match.season = s;
                    return at + 1;
                }
            }
            return std::nullopt;
        case Slot::Month:
            for (const Month &month : Months) {
                if (month.word == key) {
                    match.month = month.month;
                    return at + 1;
                }
            }
            return std::nullopt;
        case Slot::RomanCount: {
            qsizetype i = at;
            // "ante diem v idus", "a. d. v idus".
            if ((key == u"ante" || key == u"a") && i + 1 < tokens_.size() &&
                (tokens_[i + 1].key == u"diem" || tokens_[i + 1].key == u"d"))
                i += 2;
            if (i >= tokens_.size())
                return std::nullopt;
            const Token &count = tokens_[i];
            if (count.key == u"pridie") {
                match.romanCount = 2;
                return i + 1;
            }
            std::optional<int> value = RomanNumeral(count.key);
            if (!value)
                value = ValueIn(RomanCountWords, count.key);
            if (!value && count.kind == Token::Kind::Number && !count.ordinal)
                value = count.value;
            if (!value || *value < 2 || *value > 19)
                return std::nullopt;
            match.romanCount = *value;
            return i + 1;
        }
        case Slot::RomanMark:
            if (const auto mark = ValueIn(RomanMarks, key)) {
                match.romanMark = *mark;
                return at + 1;
            }
            return std::nullopt;
        }
        return std::nullopt;
    }

    // The next token after fillers if it is `word`.
    std::optional<qsizetype> skipTo(qsizetype at, QStringView word) const
    {
        at = skipFillers(at);
        if (at < tokens_.size() && tokens_[at].key == word)
            return at;
        return std::nullopt;
    }

    // The longest name of the lexicon from `at`, each of its readings; a name may be opened by
    // "jour", "fête" ("le jour de Pâques").
    std::optional<qsizetype> name(qsizetype at, Match &match) const
    {
        std::optional<qsizetype> found = longestName(at, match);
        if (!found && at < tokens_.size() && Holds(NameOpenings, tokens_[at].key))
            found = longestName(skipFillers(at + 1), match);
        return found;
    }

    std::optional<qsizetype> longestName(qsizetype at, Match &match) const
    {
        if (at >= tokens_.size())
            return std::nullopt;
        const auto candidates = lexicon_.byFirst.constFind(tokens_[at].key);
        // An ordinal's key is its spelling: "premier" and "1er" are found through every
        // name opened by an ordinal of the same value.
        QList<qsizetype> indices;
        if (candidates != lexicon_.byFirst.cend())
            indices = *candidates;
        if (tokens_[at].ordinal) {
            for (qsizetype i = 0; i < lexicon_.names.size(); ++i) {
                const Token &first = lexicon_.names[i].tokens.front();
                if (first.ordinal && first.value == tokens_[at].value && !indices.contains(i))
                    indices.append(i);
            }
        }
        qsizetype best = -1;
        QList<Base> bases;
        for (const qsizetype index : indices) {
            const KnownName &known = lexicon_.names[index];
            qsizetype i = at;
            bool same = true;
            for (qsizetype k = 0; k < known.tokens.size() && same; ++k) {
                if (k > 0)
                    i = skipFillers(i);
                same = i < tokens_.size() && SameToken(tokens_[i], known.tokens[k]);
                ++i;
            }
            if (!same)
                continue;
            if (i > best) {
                best = i;
                bases.clear();
            }
            if (i == best && std::none_of(bases.begin(), bases.end(), [&](const Base &b) {
                    return b.kind == known.base.kind && b.feast == known.base.feast &&
                           b.days == known.base.days && b.month == known.base.month &&
                           b.day == known.base.day && b.fixed == known.base.fixed;
                }))
                bases.append(known.base);
        }
        if (best < 0)
            return std::nullopt;
        match.names = bases;
        return best;
    }

    const QList<Token> &tokens_;
    const Lexicon &lexicon_;
    qsizetype furthest_ = 0;
};
// NOLINTEND(misc-no-recursion)

// ---------------------------------------------------------------------------------------------
// The days a term names in a year.

struct DayFound {
    QDate day;
    QString said;
};

using Found = std::variant<QList<DayFound>, QString>;

// The day of a Roman date: counted back, both ends included, from the Kalends (the 1st of the
// month named), the Nones (the 5th, the 7th in March, May, July and October) or the Ides (the
// 13th, the 15th in those months). Counting back from the Kalends of March in a leap year, the
// doubled sixth day (bissextus) puts the days from the seventh one day earlier.
QDate RomanDay(const Base &roman, int year, const QCalendar &numbering)
{
    const bool longMonth =
        roman.month == 3 || roman.month == 5 || roman.month == 7 || roman.month == 10;
    if (roman.mark > 0) {
        const int markDay = roman.mark == 1 ? (longMonth ? 7 : 5) : (longMonth ? 15 : 13);
        const QDate mark(year, roman.month, markDay, numbering);
        return mark.addDays(-(roman.days - 1));
    }
    const QDate kalends(year, roman.month, 1, numbering);
    qint64 back = roman.days - 1;
    if (roman.month == 3 && numbering.isLeapYear(year) && roman.days >= 7)
        ++back;
    // The Kalends of January count back into the year before.
    return kalends.addDays(-back);
}

// The days `base` names in the year `year` of today's count, from 1 January.
Found BaseDays(const Base &base, int year, Calendar calendar)
{
    const QCalendar numbering = NumberingOf(calendar);
    switch (base.kind) {
    case Base::Kind::Feast: {
        const FeastDays days = YearFeastDays(qint16(year), calendar);
        const std::optional<QDate> first = days.day(base.feast);
        if (!first)
            return NotKeptThatYear.arg(base.said).arg(year);
        const Held held = FactsOf(base.feast).held;
        QList<DayFound> found;
        for (int i = 0; i < HeldCount(held); ++i)
            found.append(
                {first->addDays(HeldOffset(held, i)),
                 HeldCount(held) > 1 ? base.said + HeldDaySaid.arg(Ordinal(i + 1)) : base.said});
        return found;
    }
    case Base::Kind::FromEaster:
        return QList<DayFound>{
            {ComputeEasterDate(qint16(year), calendar).EasterDay.addDays(base.days), base.said}};
    case Base::Kind::Date: {
        const QDate day(year, base.month, base.day, numbering);
        if (!day.isValid())
            return NoSuchDay.arg(QStringLiteral("%1/%2/%3").arg(base.day).arg(base.month).arg(year),
                                 FactsOf(calendar).name.toString().toLower());
        return QList<DayFound>{{day, base.said}};
    }
    case Base::Kind::Fixed: {
        const std::optional<QDate> day = FixedDayDate(base.fixed, year, calendar);
        if (!day)
            return NotKeptThatYear.arg(base.said).arg(year);
        return QList<DayFound>{{*day, base.said}};
    }
    case Base::Kind::Roman: {
        const QDate day = RomanDay(base, year, numbering);
        if (!day.isValid())
            return NoSuchDay.arg(base.said, FactsOf(calendar).name.toString().toLower());
        return QList<DayFound>{{day, base.said}};
    }
    }
    return QList<DayFound>{};
}

QDate WeekdayAfter(QDate day, int weekday, int nth)
{
    int ahead = (weekday - day.dayOfWeek() + 7) % 7;
    if (ahead == 0)
        ahead = 7;
    return day.addDays(ahead + 7 * (nth - 1));
}

QDate WeekdayBefore(QDate day, int weekday, int nth)
{
    int back = (day.dayOfWeek() - weekday + 7) % 7;
    if (back == 0)
        back = 7;
    return day.addDays(-(back + 7 * (nth - 1)));
}

Found Apply(const Step &step, const QList<DayFound> &days, const Calendar calendar)
{
    QList<DayFound> next;
    switch (step.kind) {
    case Step::Kind::Days:
        for (const DayFound &d : days)
            next.append({d.day.addDays(step.n), d.said});
        break;
    case Step::Kind::WeekdayAfter:
        for (const DayFound &d : days)
            next.append({WeekdayAfter(d.day, step.weekday, step.n), d.said});
        break;
    case Step::Kind::WeekdayBefore:
        for (const DayFound &d : days)
            next.append({WeekdayBefore(d.day, step.weekday, step.n), d.said});
        break;
    case Step::Kind::NthOfSeason:
        for (const DayFound &d : days)
            next.append(
                {d.day.addDays((step.weekday - d.day.dayOfWeek() + 7) % 7 + 7 * (step.n - 1)),
                 d.said});
        break;
    case Step::Kind::WeekdayOf:
        if (days.size() > 1) {
            // The Friday of the Quatre-Temps: that one of the days it holds.
            for (const DayFound &d : days) {
                if (d.day.dayOfWeek() == step.weekday)
                    next.append(d);
            }
            if (next.isEmpty())
                return NoSuchHeldDay.arg(WeekdayName(step.weekday),
                                         days.front().said.section(QStringLiteral(" ("), 0, 0));
            // One day named: its rank among the feast's days says nothing more.
            for (DayFound &d : next)
                d.said = d.said.section(QStringLiteral(" ("), 0, 0);
        } else {
            // The Tuesday of Pentecost: of the week the day begins.
            for (const DayFound &d : days)
                next.append({d.day.addDays((step.weekday - d.day.dayOfWeek() + 7) % 7), d.said});
        }
        break;
    case Step::Kind::WithinOctave:
        for (const DayFound &d : days) {
            for (int i = 1; i <= 6; ++i)
                next.append({d.day.addDays(i), d.said});
        }
        break;
    case Step::Kind::CheckWeekday:
        for (const DayFound &d : days) {
            if (d.day.dayOfWeek() != step.weekday)
                return WrongWeekday.arg(
                    French.toString(d.day, QStringLiteral("d MMMM yyyy"), NumberingOf(calendar)),
                    WeekdayName(d.day.dayOfWeek()), WeekdayName(step.weekday));
        }
        next = days;
        break;
    }
    return next;
}

// The days `term` names in the year `year` of today's count.
Found TermDays(const Term &term, int year, Calendar calendar)
{
    QList<DayFound> all;
    QString firstRefusal;
    for (const Base &base : term.bases) {
        Found days = BaseDays(base, year, calendar);
        for (const Step &step : term.steps) {
            if (std::holds_alternative<QString>(days))
                break;
            days = Apply(step, std::get<QList<DayFound>>(days), calendar);
        }
        if (const auto *refusal = std::get_if<QString>(&days)) {
            if (firstRefusal.isEmpty())
                firstRefusal = *refusal;
            continue;
        }
        all += std::get<QList<DayFound>>(days);
    }
    if (all.isEmpty())
        return firstRefusal;
    return all;
}

// How a term is said with its base's name: "veille de Pâques", "d'Ascension".
QString SaidWith(const Term &term, const QString &name)
{
    QString said = term.said;
    said.replace(QStringLiteral("%1"), name);
    said.remove(QChar(u'\u0002'));
    // "de" before what follows each mark, elided before a vowel.
    for (qsizetype at = said.indexOf(u'\u0001'); at >= 0; at = said.indexOf(u'\u0001')) {
        const QString rest = said.mid(at + 1);
        said = said.left(at) + OfName(rest);
    }
    return said;
}

// The rule that gives the day in any year: "Pâques + 9 jours" when it keeps its distance from
// Easter over two years, "24 avril" when it keeps its date, nothing otherwise.
QString RuleOf(const Term &term, std::size_t base, std::size_t index, int year, Calendar calendar)
{
    const int other = year < YearsOf(calendar).last ? year + 1 : year - 1;
    const Found here =
        TermDays({{term.bases[qsizetype(base)]}, term.steps, term.said}, year, calendar);
    const Found there =
        TermDays({{term.bases[qsizetype(base)]}, term.steps, term.said}, other, calendar);
    const auto *a = std::get_if<QList<DayFound>>(&here);
    const auto *b = std::get_if<QList<DayFound>>(&there);
    if (!a || !b || a->isEmpty() || a->size() != b->size())
        return {};
    // A year of another style may hold a day twice: each is the same day of its own year.
    const qsizetype held = qsizetype(index) % a->size();
    const QDate dayHere = (*a)[held].day;
    const QDate dayThere = (*b)[held].day;
    const qint64 fromEasterHere =
        ComputeEasterDate(qint16(year), calendar).EasterDay.daysTo(dayHere);
    const qint64 fromEasterThere =
        ComputeEasterDate(qint16(other), calendar).EasterDay.daysTo(dayThere);
    const QCalendar numbering = NumberingOf(calendar);
    if (fromEasterHere == fromEasterThere) {
        if (fromEasterHere == 0)
            return EasterItself;
        if (qAbs(fromEasterHere) == 1)
            return fromEasterHere > 0 ? EasterPlusOne : EasterMinusOne;
        return (fromEasterHere > 0 ? EasterPlus : EasterMinus).arg(qAbs(fromEasterHere));
    }
    if (dayHere.day(numbering) == dayThere.day(numbering) &&
        dayHere.month(numbering) == dayThere.month(numbering))
        return (dayHere.day(numbering) == 1 ? QStringLiteral("1er")
                                            : QString::number(dayHere.day(numbering))) +
               u' ' + French.monthName(dayHere.month(numbering));
    return {};
}

// "12 novembre", "1er décembre"; without its month when `withMonth` is false.
QString DayOfMonthSaid(int day, int month, bool withMonth)
{
    const QString number = day == 1 ? QStringLiteral("1er") : QString::number(day);
    return withMonth ? number + u' ' + French.monthName(month) : number;
}

// The rule of a day that is a weekday tied to a fixed day or to Advent ("le mardi après la
// Saint-Martin", "le 1er dimanche de l'Avent"): the week of the year it always falls in, seen
// over a whole solar cycle of 28 years from `year`, when the same weekday always falls within
// the same seven days ("mardi du 12 au 18 novembre"); none otherwise.
QString WeekdayWithinRule(const Term &term, std::size_t index, int year, Calendar calendar)
{
    constexpr int SolarCycle = 28;
    const QCalendar numbering = NumberingOf(calendar);
    // Each day as its place from the 1 January of its term's year: the year after (0 or 1),
    // the month and the day, so that a week across the new year keeps its order.
    struct Place {
        int later;
        int month;
        int day;
    };
    const auto earlier = [](const Place &a, const Place &b) {
        return std::tie(a.later, a.month, a.day) < std::tie(b.later, b.month, b.day);
    };
    std::optional<Place> first;
    std::optional<Place> last;
    int weekday = 0;
    QList<int> years;
    for (int y = year; y < year + SolarCycle; ++y) {
        const Found found = TermDays(term, y, calendar);
        const auto *days = std::get_if<QList<DayFound>>(&found);
        if (!days || days->isEmpty())
            return {};
        const QDate day = (*days)[qsizetype(index) % days->size()].day;
        if (weekday != 0 && day.dayOfWeek() != weekday)
            return {};
        weekday = day.dayOfWeek();
        const Place place{day.year(numbering) - y, day.month(numbering), day.day(numbering)};
        if (place.later < 0 || place.later > 1)
            return {};
        first = first ? std::min(*first, place, earlier) : place;
        last = last ? std::max(*last, place, earlier) : place;
        years.append(y);
    }
    // The seven days must be seven in every year: none across a 29 February that some years lack.
    for (const int y : years) {
        const QDate from(y + first->later, first->month, first->day, numbering);
        const QDate to(y + last->later, last->month, last->day, numbering);
        if (!from.isValid() || !to.isValid() || from.daysTo(to) > 6)
            return {};
    }
    return WeekdayWithin.arg(French.dayName(weekday),
                             DayOfMonthSaid(first->day, first->month, first->month != last->month),
                             DayOfMonthSaid(last->day, last->month, true));
}

// The days `term` names in the year `year` of `style`. The year written is the one the style
// counts the day dated in, as the scribe counted it that day: the days `term` names in the real
// year before, the same or the next that the style counts in `year` (YearInStyle), earliest
// first. A day of the style de Pâques's year may come twice or never. Days outside the
// calendar's years are left out.
Found TermDays(const Term &term, int year, Calendar calendar, YearStyle style)
{
    if (style == YearStyle::Circoncision)
        return TermDays(term, year, calendar);
    const YearRange years = YearsOf(calendar);
    QList<DayFound> inStyle;
    bool namedSomeYear = false;
    int outsideYear = 0;
    for (int real = year - 1; real <= year + 1; ++real) {
        if (!years.contains(real)) {
            outsideYear = real;
            continue;
        }
        const Found found = TermDays(term, real, calendar);
        const auto *days = std::get_if<QList<DayFound>>(&found);
        if (!days || days->isEmpty())
            continue;
        namedSomeYear = true;
        for (const DayFound &day : *days) {
            if (YearInStyle(day.day, style, calendar) == year)
                inStyle.append(day);
        }
    }
    if (!inStyle.isEmpty())
        return inStyle;
    // No year names the day (a 30 February, a feast before its era): the written year's reason.
    if (!namedSomeYear)
        return TermDays(term, year, calendar);
    if (outsideYear != 0)
        return YearOutside.arg(outsideYear).arg(years.first).arg(years.last);
    const Base &base = term.bases.front();
    const bool numbered = (base.kind == Base::Kind::Date || base.kind == Base::Kind::Roman) &&
                          std::all_of(term.steps.begin(), term.steps.end(), [](const Step &step) {
                              return step.kind == Step::Kind::CheckWeekday;
                          });
    if (numbered)
        return NotInStyleYear.arg(base.said).arg(year).arg(FactsOf(style).name);
    return NamedNotInStyleYear.arg(SaidWith(term, base.said)).arg(year).arg(FactsOf(style).name);
}

struct YearRead {
    int year;
    QString said;
    qsizetype end;
    // Written as two years, `year` the later one.
    bool dual = false;
};

// ---------------------------------------------------------------------------------------------
// The nearest names to a word not understood.

int Distance(QStringView a, QStringView b)
{
    QList<int> previous(b.size() + 1);
    QList<int> current(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j)
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1,
                                   previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        std::swap(previous, current);
    }
    return previous[b.size()];
}

QStringList OwnNearest(const QString &word, Tradition tradition);

// The names nearest to the word, as every refusal of an unknown name offers them; those whose
// words are near it when no whole name is.
QStringList Nearest(const QString &word, Tradition tradition)
{
    static const std::array<QStringList, 2> candidates{KnownDayNames(Calendar::Gregorian),
                                                       KnownDayNames(Calendar::Orthodox)};
    const QStringList nearest = NearestNames(word, candidates[static_cast<std::size_t>(tradition)]);
    return nearest.isEmpty() ? OwnNearest(word, tradition) : nearest;
}

QStringList OwnNearest(const QString &word, Tradition tradition)
{
    constexpr qsizetype LongestCompared = 40;
    constexpr qsizetype NearestCount = 5;
    if (word.isEmpty() || word.size() > LongestCompared)
        return {};
    QList<std::pair<int, QString>> scored;
    const auto consider = [&](QStringView key, const QString &shown) {
        const int d = Distance(word, key);
        if (d <= std::max<qsizetype>(1, key.size() / 3))
            scored.append({d, shown});
    };
    for (const KnownName &known : LexiconOf(tradition).names) {
        for (const Token &token : known.tokens)
            consider(token.key, known.base.said);
    }
    for (const Month &month : Months) {
        if (month.word.size() > 4)
            consider(month.word, French.monthName(month.month));
    }
    for (const Weekday &weekday : Weekdays)
        consider(weekday.words, weekday.words.toString());
    for (const Relation &relation : Relations)
        consider(relation.words[relation.words[1].isEmpty() ? 0 : 1],
                 relation.said.trimmed().toString());
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto &x, const auto &y) { return x.first < y.first; });
    QStringList nearest;
    for (const auto &[distance, shown] : scored) {
        if (!nearest.contains(shown))
            nearest.append(shown);
        if (nearest.size() == NearestCount)
            break;
    }
    return nearest;
}

// The year from `at`: digits or words, a dual year "1701/02" read as its later year.
std::variant<YearRead, QString> ReadYear(const QList<Token> &tokens, qsizetype at,
                                         const Reader &reader, QStringView text)
{
    while (at < tokens.size() && Holds(YearOpenings, tokens[at].key))
        ++at;
    const std::optional<Reader::Number> first = reader.number(at);
    if (!first || first->ordinal)
        return QString();
    int year = first->value;
    QString said = QString::number(year);
    qsizetype end = first->end;
    bool dual = false;
    if (end + 1 < tokens.size() && tokens[end].kind == Token::Kind::Slash &&
        tokens[end + 1].kind == Token::Kind::Number) {
        const Token &later = tokens[end + 1];
        const int modulus = later.digits >= 4   ? 10000
                            : later.digits == 3 ? 1000
                            : later.digits == 2 ? 100
                                                : 10;
        const QStringView written =
            text.sliced(tokens[at].start, later.start + later.length - tokens[at].start);
        if ((year + 1) % modulus != later.value % modulus)
            return DualYearApart.arg(written);
        ++year;
        said = DualYearSaid.arg(year).arg(written);
        end += 2;
        dual = true;
    }
    return YearRead{year, said, end, dual};
}

ReadingRefusal Refused(const QList<Token> &tokens, qsizetype at, QStringView text,
                       Tradition tradition)
{
    if (at >= tokens.size())
        return {QString(), {}, WordNotUnderstood};
    const Token &token = tokens[at];
    return {text.sliced(token.start, token.length).toString(), Nearest(token.key, tradition),
            WordNotUnderstood};
}

// A date all in numbers: "23/04/1702", "23.04.1702", "1702-04-23".
std::optional<std::array<int, 3>> NumericDate(const QList<Token> &tokens)
{
    QList<const Token *> numbers;
    int slashes = 0;
    for (const Token &token : tokens) {
        if (token.kind == Token::Kind::Slash)
            ++slashes;
        else if (token.kind == Token::Kind::Number && !token.ordinal)
            numbers.append(&token);
        else
            return std::nullopt;
    }
    if (numbers.size() != 3 || (slashes != 0 && slashes != 2))
        return std::nullopt;
    if (slashes == 2 &&
        (tokens[1].kind != Token::Kind::Slash || tokens[3].kind != Token::Kind::Slash))
        return std::nullopt;
    if (numbers[0]->digits >= 3)
        return std::array<int, 3>{numbers[2]->value, numbers[1]->value, numbers[0]->value};
    if (numbers[2]->digits >= 3)
        return std::array<int, 3>{numbers[0]->value, numbers[1]->value, numbers[2]->value};
    return std::nullopt;
}

} // namespace

std::variant<QList<DateReading>, ReadingRefusal> ReadWrittenDate(QStringView text,
                                                                 const ReadingOptions &options)
{
    if (text.size() > LongestWrittenDate)
        return ReadingRefusal{QString(), {}, TooLongText.arg(LongestWrittenDate)};
    const QList<Token> tokens = Tokenize(text);
    if (tokens.isEmpty())
        return ReadingRefusal{QString(), {}, EmptyText};
    const Calendar calendar = options.calendar;
    // A date of the Republican calendar is read by that calendar's own reader; its refusal is
    // the answer only for a text the grammar does not read either ("la fête du Travail" has a
    // Republican day's name, and is no Republican date).
    const RepublicanReading republican = ReadRepublicanDate(text);
    const auto *republicanRefusal = std::get_if<RepublicanRefusal>(&republican);
    if (const auto *day = std::get_if<QDate>(&republican)) {
        const std::optional<RepublicanDate> date = RepublicanDateOf(*day);
        const QString said = RepublicanSaid.arg(date ? RepublicanDateText(*date) : QString());
        return QList<DateReading>{{*day, calendar, said, QString(), false, true}};
    }
    const Tradition tradition = FactsOf(calendar).tradition;
    Reader reader(tokens, tradition);

    Term term;
    std::optional<YearRead> year;
    QString yearRefusal;
    if (const auto numeric = NumericDate(tokens)) {
        Base date;
        date.kind = Base::Kind::Date;
        date.day = (*numeric)[0];
        date.month = (*numeric)[1];
        date.said = QString::number(date.day) + u' ' +
                    (date.month >= 1 && date.month <= 12 ? French.monthName(date.month)
                                                         : QString::number(date.month));
        date.written = true;
        term.bases.append(date);
        year = YearRead{(*numeric)[2], QString::number((*numeric)[2]), tokens.size()};
    } else {
        // The day, then a year or nothing, then the end of the text.
        const auto rest = [&](qsizetype end) {
            end = reader.skipFillers(end);
            if (end >= tokens.size()) {
                year.reset();
                return true;
            }
            const auto readYear = ReadYear(tokens, end, reader, text);
            if (const auto *refusal = std::get_if<QString>(&readYear)) {
                if (!refusal->isEmpty())
                    yearRefusal = *refusal;
                reader.missed(end);
                return false;
            }
            const auto &found = std::get<YearRead>(readYear);
            if (reader.skipFillers(found.end) < tokens.size()) {
                reader.missed(reader.skipFillers(found.end));
                return false;
            }
            year = found;
            return true;
        };
        auto read = reader.day(reader.skipFillers(0), 0, rest);
        if (!read) {
            // The year first, as charters write it: "l'an mil sept cent deux, le jour de Pâques".
            const auto readYear = ReadYear(tokens, reader.skipFillers(0), reader, text);
            if (const auto *found = std::get_if<YearRead>(&readYear)) {
                const YearRead first = *found;
                read = reader.day(reader.skipFillers(first.end), 0, [&](qsizetype end) {
                    return reader.skipFillers(end) >= tokens.size();
                });
                if (read)
                    year = first;
            }
        }
        if (!read) {
            if (republicanRefusal)
                return ReadingRefusal{QString(), {}, republicanRefusal->reason};
            if (!yearRefusal.isEmpty())
                return ReadingRefusal{QString(), {}, yearRefusal};
            return Refused(tokens, reader.furthest(), text, tradition);
        }
        term = read->first;
    }

    QList<DateReading> readings;
    if (!year) {
        // Without a year, each reading's rule, as it would be in a year of the command line.
        constexpr int SomeYear = 2000;
        for (qsizetype b = 0; b < term.bases.size(); ++b) {
            const Base &base = term.bases[b];
            const Term one{{base}, term.steps, term.said};
            const Found found = TermDays(one, SomeYear, calendar);
            const auto *list = std::get_if<QList<DayFound>>(&found);
            const qsizetype count = list ? list->size() : 1;
            for (qsizetype i = 0; i < count; ++i) {
                const QString said = SaidWith(term, list ? (*list)[i].said : base.said);
                QString rule = RuleOf(term, std::size_t(b), std::size_t(i), SomeYear, calendar);
                if (rule.isEmpty())
                    rule = WeekdayWithinRule(one, std::size_t(i), SomeYear, calendar);
                readings.append({QDate(), calendar, said, rule, true});
            }
        }
        return readings;
    }
    if (const YearRange years = YearsOf(calendar); !years.contains(year->year)) {
        // A Gregorian year before 1583 is one the Julian calendar reads: the reason says where
        // each calendar begins, as a refused year of the command line does.
        QString reason = YearOutside.arg(year->year).arg(years.first).arg(years.last);
        if (EveryCalendarYears.contains(year->year))
            reason += YearOutsideReason.arg(CalendarsFirstYears());
        return ReadingRefusal{QString(), {}, reason};
    }
    // A dual year ("15 février 1563/64") writes both counts already: its later year is today's.
    const YearStyle style = year->dual ? YearStyle::Circoncision : options.style;
    // A relation may lead out of the years read ("le dimanche après le 31 décembre 4099"): such a
    // day is left out, as --jour refuses it, since nothing is known of its year.
    const YearRange years = YearsOf(calendar);
    int outsideYear = 0;
    for (qsizetype b = 0; b < term.bases.size(); ++b) {
        const Term one{{term.bases[b]}, term.steps, term.said};
        const Found found = TermDays(one, year->year, calendar, style);
        if (const auto *refusal = std::get_if<QString>(&found)) {
            if (term.bases.size() == 1)
                return ReadingRefusal{QString(), {}, *refusal};
            continue;
        }
        const auto &days = std::get<QList<DayFound>>(found);
        for (qsizetype i = 0; i < days.size(); ++i) {
            if (const int real = days[i].day.year(NumberingOf(calendar)); !years.contains(real)) {
                outsideYear = real;
                continue;
            }
            const QString rule = RuleOf(term, std::size_t(b), std::size_t(i), year->year, calendar);
            QString said = SaidWith(term, days[i].said);
            if (!rule.isEmpty() && rule != said)
                said += RuleOpen + rule + RuleClose;
            const bool dateWritten =
                term.bases[b].written &&
                std::all_of(term.steps.begin(), term.steps.end(),
                            [](const Step &step) { return step.kind == Step::Kind::CheckWeekday; });
            said += (dateWritten ? BeforeNumberedYear : BeforeYear) + year->said;
            if (style != YearStyle::Circoncision)
                said += StyleSaid.arg(FactsOf(style).name);
            const bool again =
                std::any_of(readings.begin(), readings.end(),
                            [&](const DateReading &r) { return r.day == days[i].day; });
            if (!again)
                readings.append(
                    {days[i].day, calendar, said, rule, false, false, year->dual, dateWritten});
        }
    }
    if (readings.isEmpty() && outsideYear != 0)
        return ReadingRefusal{
            QString(), {}, YearOutside.arg(outsideYear).arg(years.first).arg(years.last)};
    if (readings.isEmpty())
        return ReadingRefusal{
            QString(),
            {},
            NotKeptThatYear.arg(SaidWith(term, term.bases.front().said)).arg(year->year)};
    return readings;
}

QStringList KnownDayNames(Calendar calendar)
{
    QStringList names;
    for (const KnownName &known : LexiconOf(FactsOf(calendar).tradition).names) {
        if (!names.contains(known.base.said))
            names.append(known.base.said);
    }
    return names;
}
