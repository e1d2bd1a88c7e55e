/*
 * Maps the launcher's entry numbers to program file names and resolves the two-variant entries
 * through a callback that reports whether an option is selected. The table is constant; the filled
 * array is built anew on each call.
 */
#include "launcher/core/programtable.h"

namespace zendra {

const std::array<ProgramEntry, 22>& programTable() {
    static constexpr std::array<ProgramEntry, 22> table = {{
        {1, "orbex.exe", nullptr, -1},       {2, "barnet.exe", nullptr, -1},
        {3, "morvel.exe", nullptr, -1},      {4, "tolpa.exe", "dravik.exe", 8},
        {5, "fenuro.exe", nullptr, -1},      {6, "druvan.exe", "sambrel.exe", 11},
        {7, "gilvor.exe", nullptr, -1},      {8, "pesnut.exe", nullptr, -1},
        {9, "halvik.exe", nullptr, -1},      {10, "rimbal.exe", nullptr, -1},
        {11, "vespin.exe", nullptr, -1},     {12, "nardok.exe", "lumvar.exe", 0},
        {13, "ostrel.exe", "penkat.exe", 3}, {14, "grawel.exe", nullptr, -1},
        {15, "dinsok.exe", "bravim.exe", 5}, {16, "corvet.exe", "mesdal.exe", 7},
        {17, "tomvik.exe", nullptr, -1},     {18, "wolpen.exe", nullptr, -1},
        {19, "jastor.exe", nullptr, -1},     {20, "tarvil.exe", nullptr, -1},
        {21, "ulmek.exe", nullptr, -1},      {22, "frendo.exe", nullptr, -1},
    }};
    return table;
}

std::array<QString, kProgramtablaSize> fillProgramtabla(
    const std::function<bool(int option)>& optionSelected) {
    std::array<QString, kProgramtablaSize> tabla;
    for (const ProgramEntry& e : programTable()) {
        // Without a pair the test stops at firstOption, so the callback is not asked and the null
        // programB is never read. Entry 4 gives "\tolpa.exe" while option 8 is selected and
        // "\dravik.exe" otherwise.
        const bool first = e.firstOption < 0 || optionSelected(e.firstOption);
        tabla[e.entry] =
            QStringLiteral("\\") + QString::fromLatin1(first ? e.programA : e.programB);
    }
    return tabla;
}

}  // namespace zendra
