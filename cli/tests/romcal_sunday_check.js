// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
'use strict';
// The Sundays' places as dorvix --jour --csv writes them (the first of their names), against
// romcal's calendar of France, for every Sunday of 1970 to 4099 (or of the years given), each
// Sunday typed as a date on dorvix's command line. romcal names the day's celebration: on a
// Sunday of the temporal cycle its id says which one (advent_1_sunday, most_holy_trinity...);
// where a saint's day is kept on a Sunday of ordinary time (Toussaint, Transfiguration...), its
// season and week say which Sunday it stands on. The differences are counted and listed; the
// check fails on any.
//
// romcal itself came later than some of the names it gives every year: it calls the 2nd Sunday
// of Easter "de la Divine Miséricorde" and the 3rd of ordinary time "de la Parole de Dieu" from
// 1970 on. Those are compared by their place, as the first name the program gives.
//
// Usage: node romcal_sunday_check.js DORVIX ROMCAL_FOLDER [FIRST LAST]
//   ROMCAL_FOLDER holds the node_modules where romcal and @romcal/calendar.france are installed.

const {execFileSync} = require('child_process');
const assert = require('assert');
const {createRequire} = require('module');
const path = require('path');

function ordinal(number) {
    return number + (number === 1 ? 'er' : 'e');
}

// The program's usual name for romcal's celebration of a Sunday, or null.
function nameOfCelebration(id) {
    const fixed = {
        nativity_of_the_lord: 'Noël',
        holy_family_of_jesus_mary_and_joseph: 'Sainte Famille',
        mary_mother_of_god: 'Sainte Marie, Mère de Dieu',
        epiphany_of_the_lord: 'Épiphanie',
        baptism_of_the_lord: 'Baptême du Seigneur',
        sunday_of_the_word_of_god: ordinal(3) + ' dimanche du temps ordinaire',
        palm_sunday_of_the_passion_of_the_lord: 'dimanche des Rameaux et de la Passion du Seigneur',
        easter_sunday: 'Pâques',
        divine_mercy_sunday: ordinal(2) + ' dimanche de Pâques',
        pentecost_sunday: 'Pentecôte',
        most_holy_trinity: 'Sainte Trinité',
        most_holy_body_and_blood_of_christ: 'Saint-Sacrement',
        our_lord_jesus_christ_king_of_the_universe: 'Christ, Roi de l\'Univers',
    };
    if (id in fixed)
        return fixed[id];
    const numbered = [
        [/^advent_(\d+)_sunday$/, ' dimanche de l\'Avent'],
        [/^lent_(\d+)_sunday$/, ' dimanche de Carême'],
        [/^easter_time_(\d+)_sunday$/, ' dimanche de Pâques'],
        [/^ordinary_time_(\d+)_sunday$/, ' dimanche du temps ordinaire'],
    ];
    for (const [pattern, words] of numbered) {
        const match = pattern.exec(id);
        if (match)
            return ordinal(Number(match[1])) + words;
    }
    return null;
}

function expectedName(celebrations) {
    for (const celebration of celebrations) {
        const name = nameOfCelebration(celebration.id);
        if (name)
            return name;
    }
    const first = celebrations[0];
    const seasons = first.calendar.seasons;
    if (seasons.length === 1 && seasons[0] === 'ORDINARY_TIME')
        return ordinal(first.calendar.weekOfSeason) + ' dimanche du temps ordinaire';
    return '(' + celebrations.map((celebration) => celebration.id).join(', ') + ')';
}

// Dates given to one run of dorvix: well within the system's limit on a command line's length.
const DATES_A_RUN = 10000;

// Every Sunday of the years, as YYYY-MM-DD.
function sundaysOf(first, last) {
    const sundays = [];
    const day = new Date(Date.UTC(first, 0, 1));
    day.setUTCDate(day.getUTCDate() + (7 - day.getUTCDay()) % 7);
    for (; day.getUTCFullYear() <= last; day.setUTCDate(day.getUTCDate() + 7))
        sundays.push(day.toISOString().slice(0, 10));
    return sundays;
}

// The last field of a CSV row, RFC 4180's quotes undone: the Sunday's names, separated by " ; ".
function lastField(row) {
    const quoted = /,"((?:[^"]|"")*)"$/.exec(row);
    return quoted ? quoted[1].replace(/""/g, '"') : row.slice(row.lastIndexOf(',') + 1);
}

// {date: the Sunday's first name} as dorvix --jour --csv gives them, run after run.
function dorvixSundays(dorvix, sundays) {
    const ours = new Map();
    for (let start = 0; start < sundays.length; start += DATES_A_RUN) {
        const written = execFileSync(dorvix, ['--jour', '--csv'].concat(
            sundays.slice(start, start + DATES_A_RUN)), {encoding: 'utf8', maxBuffer: 1 << 26});
        const rows = written.trimEnd().split('\n');
        assert.strictEqual(rows[0].split(',').pop(), 'dimanche');
        for (const row of rows.slice(1))
            ours.set(row.slice(0, 10), lastField(row).split(' ; ')[0]);
    }
    return ours;
}

async function main() {
    const [dorvix, romcalFolder, firstText = '1970', lastText = '4099'] = process.argv.slice(2);
    if (!dorvix || !romcalFolder) {
        console.error('usage: node romcal_sunday_check.js DORVIX ROMCAL_FOLDER [FIRST LAST]');
        return 2;
    }
    const romcalRequire = createRequire(path.join(path.resolve(romcalFolder), 'package.json'));
    const {Romcal} = romcalRequire('romcal');
    const {France_Fr} = romcalRequire('@romcal/calendar.france');

    const ours = dorvixSundays(dorvix, sundaysOf(Number(firstText), Number(lastText)));

    const differences = [];
    let sundays = 0;
    for (let year = Number(firstText); year <= Number(lastText); ++year) {
        // One instance a year: an instance keeps every year it has made, and grows without end.
        const calendar = await new Romcal({localizedCalendar: France_Fr}).generateCalendar(year);
        for (const [date, celebrations] of Object.entries(calendar)) {
            if (celebrations[0].calendar.dayOfWeek !== 0 || !date.startsWith(year + '-'))
                continue;
            ++sundays;
            const expected = expectedName(celebrations);
            const found = ours.has(date) ? ours.get(date) : '(no line)';
            if (found !== expected)
                differences.push(date + ': Dorvix « ' + found + ' », romcal « ' + expected + ' »');
        }
    }
    for (const difference of differences.slice(0, 30))
        console.log(difference);
    console.log(differences.length + ' differences in ' + sundays + ' Sundays of ' + firstText +
                '–' + lastText + ' (romcal, calendar of France)');
    if (sundays !== ours.size)
        console.log(ours.size + ' Sundays written, ' + sundays + ' in romcal');
    return differences.length === 0 && sundays === ours.size ? 0 : 1;
}

main().then((status) => { process.exitCode = status; }, (error) => {
    console.error(error);
    process.exitCode = 1;
});
