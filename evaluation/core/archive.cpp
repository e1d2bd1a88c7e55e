/*
 * Works on archive lines as texts with fixed character columns and turns them into serials, draw
 * masks and display text. readArchive fills the list of lines, findWeek picks one by its serial,
 * and weekDraws and drawsText then take that line apart.
 */
#include "evaluation/core/archive.h"

#include "common/core/draws.h"
#include "common/core/numbers.h"

namespace druvan {

namespace {

// A number outside 1 to 35 leaves the mask unchanged, so bit 0 stays clear.
void markNumber(NumberMask& mask, int n) {
    if (n >= 1 && n <= 35) {
        mask |= NumberMask{1} << n;
    }
}

}  // namespace

platform::FileRead readArchive(const QString& path, QStringList& lines) {
    lines.clear();
    bool tooLarge = false;
    std::optional<common::WeekFile> file = common::readWeekFile(path, &tooLarge);
    if (!file) {
        return tooLarge ? platform::FileRead::TooLarge : platform::FileRead::Failed;
    }
    lines = std::move(file->weeks);
    return platform::FileRead::Read;
}

double archiveSerial(const QString& line) {
    return common::ertek(common::left(line, 4));
}

WeekDraws weekDraws(const QString& line) {
    WeekDraws draws;
    for (int k = 1; k <= 7; ++k) {
        markNumber(draws.machine, common::huzasparNumber(line, k));
        markNumber(draws.hand, common::huzasparNumber(line, 7 + k));
    }
    return draws;
}

QString drawsText(const QString& line) {
    // Seven numbers of three characters take 21, so the hand draw starts at 5 + 21 = 26.
    return common::mid(line, 5, 21) + QStringLiteral(" * ") + common::mid(line, 26, 21);
}

int findWeek(const QStringList& lines, long long week) {
    for (int i = 0; i < lines.size(); ++i) {
        if (archiveSerial(lines.at(i)) == static_cast<double>(week)) {
            return i;
        }
    }
    return -1;
}

}  // namespace druvan
