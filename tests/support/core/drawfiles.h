#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace testsupport {

// Texts of the suite's draw and key files, built independently of the code under test, so that
// a test states its fixture as numbers. Write them with TempProgramFolder::writeLines (draw
// files are quoted lines, key files plain ones).

// An archive week (orbex.arh, orbex.old): "0001 03 07 12 18 22 30 35 01 05 09 14 27 31 33".
QString archiveLine(int serial, std::initializer_list<int> machine,
                    std::initializer_list<int> hand);

// An archive of weeks 1 to count, each week's numbers shifted from the last one's, so that
// every week differs from its neighbours.
QStringList steppedArchive(int count);

// The bytes of an archive of quoted weeks whose line `line` (from 1) lacks its closing quote, as
// a cut or hand-edited line does.
QByteArray archiveWithUnclosedLine(const QStringList& weeks, int line);

// A single draw (orbex.txt): "0001 03 07 12 18 22 30 35".
QString drawLine(int serial, std::initializer_list<int> numbers);

// A key line: two digits and a blank per number, in the order given ("03 12 35 ").
QString keyLine(const std::vector<int>& numbers);

}  // namespace testsupport
