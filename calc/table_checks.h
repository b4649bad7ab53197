// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// How the tables check themselves when compiled, naming the row that breaks a rule: each check
// is a constexpr function giving the place of the first row that breaks its rule (counted from
// 0, in the table's order), NoBadRow when none does, asserted as
//     static_assert(FirstRowOutOfOrder() == NoBadRow, "FeastTable: <the rule>");
// so that a broken row stops the build with the rule in the assertion's message and the row in
// the compiler's note (GCC: "the comparison reduces to '(12 == -1)'", row 12; clang from 16:
// "expression evaluates to '12 == -1'").

inline constexpr int NoBadRow = -1;
