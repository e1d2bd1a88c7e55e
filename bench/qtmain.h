#pragma once

// The main of a benchmark program that builds widgets: the application object on the offscreen
// platform (unless another one is asked for), then every registered benchmark.
#include <QApplication>

#include <benchmark/benchmark.h>

inline int runBenchmarksWithWidgets(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
