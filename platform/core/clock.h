#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <chrono>
#include <cstdint>
#include <random>

namespace platform {

// Date and time of day. Tests install a fixed clock.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate date() const { return now().date(); }
    QTime time() const { return now().time(); }
};

class SystemClock final : public Clock {
  public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class FixedClock final : public Clock {
  public:
    explicit FixedClock(QDateTime t) : t_(std::move(t)) {}
    QDateTime now() const override { return t_; }
    void set(QDateTime t) { t_ = std::move(t); }

  private:
    QDateTime t_;
};

// The weekday as Windows numbers it: Sunday 1, Monday 2, ... Saturday 7.
int weekdaySundayFirst(const QDate& date);

// Seconds of a monotonic clock, for durations.
double monotonicSeconds();

// The random generator: values in [0, 1), reseeded from the time of day or seeded for tests.
class Random {
  public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
    void seed(std::uint32_t s) { engine_.seed(s); }
    void reseedFromTime(const Clock& clock);
    double next();

  private:
    std::mt19937 engine_;
};

}  // namespace platform
