#pragma once

#include "orbex_fixture.h"

#include <QImage>

#include <array>
#include <vector>

namespace orbextest {

using Draw = std::array<int, 7>;

// Orbex after Start over machine draws only, so that every week gives one draw of orbex.txt,
// with the mark pictures in the program folder.
class CoverageRun : public OrbexRun {
  protected:
    void startWith(const std::vector<Draw>& draws) {
        QStringList weeks;
        int serial = 0;
        for (const Draw& draw : draws) {
            QString line = QString::asprintf("%04d", ++serial);
            for (int n : draw) {
                line += QString::asprintf(" %02d", n);
            }
            // The hand draw plays no part with the machine draws chosen.
            line += QStringLiteral(" 01 02 03 04 05 06 07");
            weeks.append(line);
        }
        writeSelection(weeks);
        start(1);
        ASSERT_EQ(app->huzasdb, static_cast<int>(draws.size()));
        writePictures();
        desktop.clearCalls();
    }

    void writePictures() {
        for (const char* name : {"XX.BMP", "XXK.BMP", "tx.BMP", "tt.BMP"}) {
            QImage image(5, 5, QImage::Format_RGB888);
            image.fill(Qt::red);
            image.save(temp.path(QString::fromLatin1(name)), "BMP");
        }
    }
};

// Draws whose numbers move on with the serial, so that every window of draws differs.
inline std::vector<Draw> movingDraws(int count) {
    std::vector<Draw> draws;
    for (int d = 1; d <= count; ++d) {
        Draw draw{};
        for (int j = 0; j < 7; ++j) {
            draw[static_cast<std::size_t>(j)] = (d * 3 + j * 5) % 35 + 1;
        }
        std::sort(draw.begin(), draw.end());
        draws.push_back(draw);
    }
    return draws;
}

}  // namespace orbextest
