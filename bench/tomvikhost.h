#pragma once

// What the optimiser benchmarks share: a key list cheap for the way a run uses it, and the
// text of a key line.
#include "optimiser/core/run.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

namespace benchkeys {

// A sorted key list, cheap for the way a run uses it: lines before the one under test are
// settled, so they sit on one stack and the lines still to come on another, the next one on
// top. Any other use flattens the two into one sorted list first.
class BenchHost : public tomvik::RunHost {
  public:
    explicit BenchHost(const QStringList& lines) : ahead_(lines.begin(), lines.end()) {
        std::sort(ahead_.begin(), ahead_.end(), std::greater<>());
    }
    int lineCount() const override { return static_cast<int>(settled_.size() + ahead_.size()); }
    QString line(int index) const override {
        const auto i = static_cast<std::size_t>(index);
        return i < settled_.size() ? settled_[i]
                                   : ahead_[ahead_.size() - 1 - (i - settled_.size())];
    }
    void removeLine(int index) override {
        if (static_cast<std::size_t>(index) != settled_.size()) {
            flatten();
        }
        const std::size_t at =
            ahead_.size() - 1 - (static_cast<std::size_t>(index) - settled_.size());
        out_ = ahead_[at];
        ahead_.erase(ahead_.begin() + static_cast<std::ptrdiff_t>(at));
    }
    void insertLine(const QString& text) override {
        if (!out_.isNull() && out_ == text) {
            settled_.push_back(text);
            out_ = QString();
            return;
        }
        flatten();
        const auto at = std::upper_bound(ahead_.rbegin(), ahead_.rend(), text);
        ahead_.insert(at.base(), text);
    }
    void processEvents() override { ++passes; }
    int leallit() const override { return leallit_; }
    void setLeallit(int value) override { leallit_ = value; }
    void haladas(int tested) override { lastTested = tested; }
    void showDeleted(int deleted) override { lastDeleted = deleted; }

    long long passes = 0;
    int lastTested = 0;
    int lastDeleted = 0;

  private:
    // Everything onto the stack ahead, largest first, so that index 0 is its top.
    void flatten() {
        ahead_.insert(ahead_.end(), settled_.rbegin(), settled_.rend());
        settled_.clear();
    }
    std::vector<QString> settled_;
    std::vector<QString> ahead_;
    QString out_;  // the line last taken out, from the top of ahead_
    int leallit_ = 1;
};

inline QString lineText(const std::vector<int>& numbers) {
    QString text;
    for (const int v : numbers) {
        text += QStringLiteral("%1 ").arg(v, 2, 10, QLatin1Char('0'));
    }
    return text;
}

}  // namespace benchkeys
