// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// Writes romcal's liturgical days of the calendar of France, one a line: "YEAR DATE ID", for
// every year from FIRST to LAST. Run from a folder where romcal and its calendar of France are
// installed (.ci/references installs them offline from the tarballs beside this file).
//   node liturgical_days.js FIRST LAST > days.txt
const { Romcal } = require('romcal');
const { France_Fr } = require('@romcal/calendar.france');

async function main() {
  const [first, last] = process.argv.slice(2, 4).map(Number);
  if (!(first <= last)) throw new Error('usage: liturgical_days.js FIRST LAST');
  const lines = [];
  for (let year = first; year <= last; ++year) {
    // One instance a year: an instance that has made many years grows slower with each.
    const romcal = new Romcal({ localizedCalendar: France_Fr });
    const calendar = await romcal.generateCalendar(year);
    for (const [date, days] of Object.entries(calendar)) {
      for (const day of days) lines.push(`${year} ${date} ${day.id}`);
    }
    if (lines.length > 100000) process.stdout.write(lines.splice(0).join('\n') + '\n');
  }
  process.stdout.write(lines.join('\n') + '\n');
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
