/*
 * Turns serials and numbers into fixed-width text, four digits for a serial and two for a number,
 * padded with zeros.
 */
#include "tests/support/core/drawfiles.h"

namespace testsupport {
namespace {

// Each number brings its own leading blank, so the line must already hold the serial.
void appendNumbers(QString& line, std::initializer_list<int> numbers) {
    for (const int n : numbers) {
        line += QString::asprintf(" %02d", n);
    }
}

}  // namespace

QString archiveLine(int serial, std::initializer_list<int> machine,
                    std::initializer_list<int> hand) {
    QString line = QString::asprintf("%04d", serial);
    appendNumbers(line, machine);
    appendNumbers(line, hand);
    return line;
}

QStringList steppedArchive(int count) {
    QStringList lines;
    for (int k = 1; k <= count; ++k) {
        // The base runs from 1 to 20 and repeats after 20 weeks: week 19 gives 20, week 20 gives
        // 1. The highest number is therefore 20 + 12 = 32, within 35.
        const int b = k % 20 + 1;
        lines << archiveLine(k, {b, b + 1, b + 2, b + 3, b + 4, b + 5, b + 6},
                             {b, b + 2, b + 4, b + 6, b + 8, b + 10, b + 12});
    }
    return lines;
}

QByteArray archiveWithUnclosedLine(const QStringList& weeks, int line) {
    QByteArray bytes;
    for (int k = 1; k <= weeks.size(); ++k) {
        // A line number outside 1 to the week count leaves every quote closed.
        bytes += '"' + weeks[k - 1].toLatin1() + (k == line ? "" : "\"") + "\r\n";
    }
    return bytes;
}

QString drawLine(int serial, std::initializer_list<int> numbers) {
    QString line = QString::asprintf("%04d", serial);
    appendNumbers(line, numbers);
    return line;
}

QString keyLine(const std::vector<int>& numbers) {
    QString line;
    for (const int n : numbers) {
        line += QString::asprintf("%02d ", n);
    }
    return line;
}

}  // namespace testsupport
