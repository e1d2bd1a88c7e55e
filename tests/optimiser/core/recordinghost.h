/*
 * Stands in for the program's window during a run: it holds the key lines in memory and logs
 * removals, insertions, progress and deleted counts as text in one trace, so a test can compare
 * their order. Event passes are only counted, and the onEvents hook may then change the list or
 * leallit in the middle of a run. The two pacers answer due() from the calls made, not from time,
 * which keeps runs repeatable.
 */
#pragma once

#include "optimiser/core/run.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tomvik::testing {

// A key list kept sorted as the window's list keeps digit-and-blank lines, recording every
// change and call of a run in order.
class RecordingHost final : public RunHost {
  public:
    explicit RecordingHost(QStringList lines) : lines_(std::move(lines)) {
        std::stable_sort(lines_.begin(), lines_.end());
    }

    int lineCount() const override { return static_cast<int>(lines_.size()); }
    QString line(int index) const override { return lines_.at(index); }
    void removeLine(int index) override {
        trace.push_back("remove " + std::to_string(index));
        lines_.removeAt(index);
    }
    void insertLine(const QString& text) override {
        // The search relies on lines_ being sorted, and puts a duplicate after its equals: "02"
        // put into "01", "02", "03" is logged as "insert 2 02".
        const auto at = std::upper_bound(lines_.begin(), lines_.end(), text);
        trace.push_back("insert " + std::to_string(at - lines_.begin()) + " " + text.toStdString());
        lines_.insert(at, text);
    }
    void processEvents() override {
        ++passes;
        if (onEvents) {
            onEvents(*this);
        }
    }
    int leallit() const override { return leallit_; }
    void setLeallit(int value) override { leallit_ = value; }
    void haladas(int tested) override {
        ++haladasCalls;
        trace.push_back("haladas " + std::to_string(tested));
    }
    void showDeleted(int deleted) override { trace.push_back("Label7 " + std::to_string(deleted)); }

    const QStringList& lines() const { return lines_; }

    std::vector<std::string> trace;
    int passes = 0;
    int haladasCalls = 0;
    // Runs inside each processEvents, as a click on "Állj" would.
    std::function<void(RecordingHost&)> onEvents;

  private:
    QStringList lines_;
    int leallit_ = 1;
};

class AlwaysPacer final : public Pacer {
  public:
    bool due() override { return true; }
};

// Due at every k-th question.
class EveryPacer final : public Pacer {
  public:
    explicit EveryPacer(int k) : k_(k) {}
    // With k = 3 the answers are false, false, true, and so on; k must not be 0.
    bool due() override { return ++calls_ % k_ == 0; }

  private:
    int k_;
    long long calls_ = 0;
};

}  // namespace tomvik::testing
