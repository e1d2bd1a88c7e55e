#pragma once

#include "statistics/app/orbex.h"
#include "statistics/main/kenosta.h"
#include "tests/support/core/tempprogramfolder.h"
#include "tests/support/scripteddesktop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QStringList>

#include <memory>

namespace orbextest {

// One run of Orbex over a temporary program folder, with its main window loaded and shown.
class OrbexRun : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        app = makeApp();
        ASSERT_TRUE(app->start());
        desktop.clearCalls();
    }

    std::unique_ptr<orbex::Orbex> makeApp() {
        orbex::Orbex::Options options;
        options.lockDir = temp.path(QStringLiteral("lock"));
        return std::make_unique<orbex::Orbex>(temp.folder(), desktop, options);
    }

    orbex::kenosta& main() { return app->form<orbex::kenosta>(); }

    // An orbex.old of the given weeks: serial, machine draw, hand draw, each number "nn".
    void writeSelection(const QStringList& weeks) {
        temp.writeLines(QStringLiteral("orbex.old"), weeks, true);
    }

    // Runs Start with the draw kind chosen on the option buttons.
    void start(int kind) {
        main().Option1[kind].setValue(true);
        main().statstart_Click();
    }

    testsupport::TempProgramFolder temp;
    testsupport::ScriptedDesktop desktop;
    std::unique_ptr<orbex::Orbex> app;
};

// The one message that names a damaged line of a week file.
inline void expectDamagedLineNamed(const testsupport::ScriptedDesktop& desktop, const QString& path,
                                   int line) {
    const auto messages = desktop.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("A(z) %1 file %2. sora sérült !")
                                    .arg(QDir::toNativeSeparators(path))
                                    .arg(line));
    EXPECT_EQ(messages[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(messages[0].title, "Kesmar-Soft/2010");
}

// A selection of n weeks; week k's numbers are easy to predict but vary with k.
inline QStringList generatedWeeks(int n) {
    QStringList weeks;
    for (int k = 1; k <= n; ++k) {
        QString line = QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0'));
        for (int half = 0; half < 2; ++half) {
            const int base = (k * 3 + half * 11) % 28;
            for (int i = 0; i < 7; ++i) {
                line += QStringLiteral(" %1").arg(base + i + 1, 2, 10, QLatin1Char('0'));
            }
        }
        weeks.append(line);
    }
    return weeks;
}

}  // namespace orbextest
