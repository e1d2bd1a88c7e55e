#pragma once

#include "optimiser/core/run.h"

#include <cstdint>
#include <vector>

namespace tomvik {

// Lets pending events in when the pacer says so; false once a stop was asked for.
class Ticker {
  public:
    Ticker(RunHost& host, Pacer& pacer) : host_(host), pacer_(pacer) {}
    bool poll() {
        if (!pacer_.due()) {
            return true;
        }
        host_.processEvents();
        return host_.leallit() != 1;
    }
    // For inner loops: asks the pacer only every 256 calls.
    bool tick() { return (++count_ & 255U) != 0 || poll(); }

  private:
    RunHost& host_;
    Pacer& pacer_;
    unsigned count_ = 0;
};

// The key store as the fast run reads it: for each row, the weight of every number 1 to S,
// that is how many of the row's first n columns hold it. 0, negatives and numbers above S
// never match any set and have no weight.
class KeyRows {
  public:
    // cells: n numbers a row, row after row.
    KeyRows(const std::vector<int>& cells, int n, int szamdb);

    int rows() const { return rows_; }
    int s() const { return s_; }
    int weight(int row, int v) const { return static_cast<int>(weight_[index(row, v)]); }
    // The weight of the row's numbers from v to S.
    int suffix(int row, int v) const { return static_cast<int>(suffix_[index(row, v)]); }
    int maxWeight(int row) const {
        return static_cast<int>(maxWeight_[static_cast<std::size_t>(row)]);
    }
    // The row's distinct numbers of 1 to S with their weights.
    std::vector<int> weights(int row) const;

  private:
    std::size_t index(int row, int v) const {
        return static_cast<std::size_t>(row) * stride_ + static_cast<std::size_t>(v);
    }

    int rows_ = 0;
    int s_ = 0;
    std::size_t stride_ = 0;
    std::vector<std::uint32_t> weight_;
    std::vector<std::uint32_t> suffix_;
    std::vector<std::uint32_t> maxWeight_;
};

}  // namespace tomvik
