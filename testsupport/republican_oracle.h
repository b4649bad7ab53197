// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The days' names of the Republican calendar as the decree of the Convention of 4 frimaire
// an II (24 November 1793) lists them, the table of Fabre d'Églantine's report of
// 3 brumaire an II: each décadi a tool, each quintidi an animal, the other days plants and
// minerals; then the five sansculottides and the day of the Révolution.
//
// Where later lists spell a name otherwise the decree's spelling is kept: Amaranthe (not
// Amarante), Macre (not Mâcre), Macjonc (Emacs's list has Macjon), Coignée (not Cognée),
// Thymelé (not Thimelé), Marsault (not Marceau), Bette (Emacs's list has Blette), Jacinthe
// (not Hyacinthe), Rateau (not Râteau), Échalotte (not Échalote), Giroflée (not Girofle),
// Épautre (not Épeautre), Prèle (not Prêle), Panis (not Panic), Salicor (not Salicorne),
// Bagarade (not Bigarade), and Opinion for the fourth sansculottide (Emacs's list has Raison).

#include <array>
#include <string_view>

namespace RepublicanOracle
{

// By month, vendémiaire first, each day's name.
inline constexpr std::array<std::array<std::u16string_view, 30>, 12> DecreeDayNames{{
    // vendémiaire
    {{u"Raisin",    u"Safran",    u"Châtaigne", u"Colchique",     u"Cheval",         u"Balsamine",
      u"Carotte",   u"Amaranthe", u"Panais",    u"Cuve",          u"Pomme de terre", u"Immortelle",
      u"Potiron",   u"Réséda",    u"Âne",       u"Belle de nuit", u"Citrouille",     u"Sarrasin",
      u"Tournesol", u"Pressoir",  u"Chanvre",   u"Pêche",         u"Navet",          u"Amaryllis",
      u"Bœuf",      u"Aubergine", u"Piment",    u"Tomate",        u"Orge",           u"Tonneau"}},
    // brumaire
    {{u"Pomme",       u"Céleri",     u"Poire",     u"Betterave", u"Oie",      u"Héliotrope",
      u"Figue",       u"Scorsonère", u"Alisier",   u"Charrue",   u"Salsifis", u"Macre",
      u"Topinambour", u"Endive",     u"Dindon",    u"Chervis",   u"Cresson",  u"Dentelaire",
      u"Grenade",     u"Herse",      u"Bacchante", u"Azerole",   u"Garance",  u"Orange",
      u"Faisan",      u"Pistache",   u"Macjonc",   u"Coing",     u"Cormier",  u"Rouleau"}},
    // frimaire
    {{u"Raiponce",   u"Turneps", u"Chicorée",     u"Nèfle",   u"Cochon", u"Mâche",
      u"Chou-fleur", u"Miel",    u"Genièvre",     u"Pioche",  u"Cire",   u"Raifort",
      u"Cèdre",      u"Sapin",   u"Chevreuil",    u"Ajonc",   u"Cyprès", u"Lierre",
      u"Sabine",     u"Hoyau",   u"Érable-sucre", u"Bruyère", u"Roseau", u"Oseille",
      u"Grillon",    u"Pignon",  u"Liège",        u"Truffe",  u"Olive",  u"Pelle"}},
    // nivôse
    {{u"Tourbe",         u"Houille", u"Bitume",          u"Soufre", u"Chien",   u"Lave",
      u"Terre végétale", u"Fumier",  u"Salpêtre",        u"Fléau",  u"Granit",  u"Argile",
      u"Ardoise",        u"Grès",    u"Lapin",           u"Silex",  u"Marne",   u"Pierre à chaux",
      u"Marbre",         u"Van",     u"Pierre à plâtre", u"Sel",    u"Fer",     u"Cuivre",
      u"Chat",           u"Étain",   u"Plomb",           u"Zinc",   u"Mercure", u"Crible"}},
    // pluviôse
    {{u"Lauréole",   u"Mousse",    u"Fragon",    u"Perce-neige", u"Taureau",    u"Laurier-thym",
      u"Amadouvier", u"Mézéréon",  u"Peuplier",  u"Coignée",     u"Ellébore",   u"Brocoli",
      u"Laurier",    u"Avelinier", u"Vache",     u"Buis",        u"Lichen",     u"If",
      u"Pulmonaire", u"Serpette",  u"Thlaspi",   u"Thymelé",     u"Chiendent",  u"Traînasse",
      u"Lièvre",     u"Guède",     u"Noisetier", u"Cyclamen",    u"Chélidoine", u"Traîneau"}},
    // ventôse
    {{u"Tussilage", u"Cornouiller", u"Violier",    u"Troène",     u"Bouc",       u"Asaret",
      u"Alaterne",  u"Violette",    u"Marsault",   u"Bêche",      u"Narcisse",   u"Orme",
      u"Fumeterre", u"Vélar",       u"Chèvre",     u"Épinard",    u"Doronic",    u"Mouron",
      u"Cerfeuil",  u"Cordeau",     u"Mandragore", u"Persil",     u"Cochléaria", u"Pâquerette",
      u"Thon",      u"Pissenlit",   u"Sylvie",     u"Capillaire", u"Frêne",      u"Plantoir"}},
    // germinal
    {{u"Primevère", u"Platane",   u"Asperge", u"Tulipe",  u"Poule",      u"Bette",
      u"Bouleau",   u"Jonquille", u"Aulne",   u"Couvoir", u"Pervenche",  u"Charme",
      u"Morille",   u"Hêtre",     u"Abeille", u"Laitue",  u"Mélèze",     u"Ciguë",
      u"Radis",     u"Ruche",     u"Gainier", u"Romaine", u"Marronnier", u"Roquette",
      u"Pigeon",    u"Lilas",     u"Anémone", u"Pensée",  u"Myrtille",   u"Greffoir"}},
    // floréal
    {{u"Rose",     u"Chêne",       u"Fougère",        u"Aubépine",    u"Rossignol",
      u"Ancolie",  u"Muguet",      u"Champignon",     u"Jacinthe",    u"Rateau",
      u"Rhubarbe", u"Sainfoin",    u"Bâton-d'or",     u"Chamérisier", u"Ver à soie",
      u"Consoude", u"Pimprenelle", u"Corbeille-d'or", u"Arroche",     u"Sarcloir",
      u"Statice",  u"Fritillaire", u"Bourrache",      u"Valériane",   u"Carpe",
      u"Fusain",   u"Civette",     u"Buglosse",       u"Sénevé",      u"Houlette"}},
    // prairial
    {{u"Luzerne",   u"Hémérocalle", u"Trèfle",   u"Angélique", u"Canard",        u"Mélisse",
      u"Fromental", u"Martagon",    u"Serpolet", u"Faux",      u"Fraise",        u"Bétoine",
      u"Pois",      u"Acacia",      u"Caille",   u"Œillet",    u"Sureau",        u"Pavot",
      u"Tilleul",   u"Fourche",     u"Barbeau",  u"Camomille", u"Chèvrefeuille", u"Caille-lait",
      u"Tanche",    u"Jasmin",      u"Verveine", u"Thym",      u"Pivoine",       u"Chariot"}},
    // messidor
    {{u"Seigle",    u"Avoine",    u"Oignon",   u"Véronique", u"Mulet",     u"Romarin",
      u"Concombre", u"Échalotte", u"Absinthe", u"Faucille",  u"Coriandre", u"Artichaut",
      u"Giroflée",  u"Lavande",   u"Chamois",  u"Tabac",     u"Groseille", u"Gesse",
      u"Cerise",    u"Parc",      u"Menthe",   u"Cumin",     u"Haricot",   u"Orcanète",
      u"Pintade",   u"Sauge",     u"Ail",      u"Vesce",     u"Blé",       u"Chalémie"}},
    // thermidor
    {{u"Épautre",  u"Bouillon-blanc", u"Melon",   u"Ivraie",   u"Bélier",   u"Prèle",
      u"Armoise",  u"Carthame",       u"Mûre",    u"Arrosoir", u"Panis",    u"Salicor",
      u"Abricot",  u"Basilic",        u"Brebis",  u"Guimauve", u"Lin",      u"Amande",
      u"Gentiane", u"Écluse",         u"Carline", u"Câprier",  u"Lentille", u"Aunée",
      u"Loutre",   u"Myrte",          u"Colza",   u"Lupin",    u"Coton",    u"Moulin"}},
    // fructidor
    {{u"Prune",         u"Millet",   u"Lycoperdon", u"Escourgeon", u"Saumon",   u"Tubéreuse",
      u"Sucrion",       u"Apocyn",   u"Réglisse",   u"Échelle",    u"Pastèque", u"Fenouil",
      u"Épine-vinette", u"Noix",     u"Truite",     u"Citron",     u"Cardère",  u"Nerprun",
      u"Tagette",       u"Hotte",    u"Églantier",  u"Noisette",   u"Houblon",  u"Sorgho",
      u"Écrevisse",     u"Bagarade", u"Verge-d'or", u"Maïs",       u"Marron",   u"Panier"}},
}};

// The jours complémentaires: the decree's five sansculottides, then the sextile years' day.
inline constexpr std::array<std::u16string_view, 6> DecreeComplementaryNames{
    u"Vertu", u"Génie", u"Travail", u"Opinion", u"Récompenses", u"Révolution"};

} // namespace RepublicanOracle
