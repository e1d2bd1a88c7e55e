#include "statistics/triplets/core/ranking.h"

#include "common/core/numbers.h"

#include <array>
#include <cmath>
#include <limits>

namespace orbex {

namespace {

bool fitsInt16(long long v) {
    return v >= -32768 && v <= 32767;
}

}  // namespace

bool kombin(int n, int k, qint32& kombinertek) {
    kombinertek = 0;
    if (k > n) {
        return true;
    }
    // Widened before the arithmetic, so that k + 1 cannot overflow an int.
    if (!fitsInt16(static_cast<long long>(k) + 1) || !fitsInt16(static_cast<long long>(n) - k)) {
        return false;
    }
    double p = 1.0;
    for (int i = k + 1; i <= n; ++i) {
        p *= i;
    }
    double q = 1.0;
    for (int j = 1; j <= n - k; ++j) {
        q *= j;
    }
    // The double products are inexact for large n, so the quotient is rounded. Products that
    // overflow to infinity give an infinite or NaN quotient, refused here because casting it would
    // be undefined.
    const double quotient = std::nearbyint(p / q);
    if (!std::isfinite(quotient) || quotient > std::numeric_limits<qint32>::max() ||
        quotient < std::numeric_limits<qint32>::min()) {
        return false;
    }
    kombinertek = static_cast<qint32>(common::roundHalfEven(p / q));
    return true;
}

qint32 binomial(int n, int k) {
    qint32 value = 0;
    kombin(n, k, value);
    return value;
}

namespace {

// kombin's values for the ordinal formula, computed once: C(n, k) for n 0 to 35, k 1 to 3.
struct OrdinalTerms {
    OrdinalTerms() {
        for (int n = 0; n <= tripletNumbers; ++n) {
            for (int k = 1; k <= 3; ++k) {
                c[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] = binomial(n, k);
            }
        }
    }
    qint32 operator()(int n, int k) const {
        // Outside the table (a number outside 1 to 35) kombin is asked itself.
        if (n < 0 || n > tripletNumbers || k < 1 || k > 3) {
            return binomial(n, k);
        }
        return c[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
    }
    std::array<std::array<qint32, 4>, tripletNumbers + 1> c{};
};

const OrdinalTerms& kombinTerms() {
    static const OrdinalTerms terms;
    return terms;
}

}  // namespace

qint32 tripletOrdinal(int a, int b, int c) {
    const OrdinalTerms& kombinTerms = orbex::kombinTerms();
    const int n = tripletNumbers;
    return kombinTerms(n, 3) - kombinTerms(n - a, 3) - kombinTerms(n - b, 2) -
           kombinTerms(n - c, 1);
}

QString tripletText(int a, int b, int c) {
    return common::formaz(a, QStringLiteral("00")) + common::formaz(b, QStringLiteral("00")) +
           common::formaz(c, QStringLiteral("00"));
}

bool triadkeres(qint32 ordinal, QString& triadszoveg) {
    constexpr int n = tripletNumbers;
    constexpr int k = 3;
    constexpr int workSlots = 10;
    std::array<int, workSlots> t{};
    // The same values as binomial gives, from the table the ordinals use: the bisection asks
    // for them some 200 000 times when the whole store is listed.
    const OrdinalTerms& terms = kombinTerms();
    const qint32 total = terms(n, k);
    int pos = 0;
    int lo = 1;
    for (;;) {
        // The search has stepped past its working workSlots: no triplet has this ordinal.
        if (pos >= workSlots) {
            return false;
        }
        int hi = n - k + pos + 1;
        qint32 v = 0;
        int mid = 0;
        for (;;) {
            mid = lo + (hi + 1 - lo) / 2;
            for (int i = pos; i < workSlots; ++i) {
                t[static_cast<std::size_t>(i)] = mid + (i - pos);
            }
            v = total - terms(n - t[0], 3) - terms(n - t[1], 2) - terms(n - t[2], 1);
            if (v == ordinal || mid == hi) {
                break;
            }
            if (v > ordinal) {
                hi = mid;
            } else {
                lo = mid;
            }
        }
        if (v == ordinal) {
            break;
        }
        t[static_cast<std::size_t>(pos)] = lo;
        ++pos;
        ++lo;
    }
    triadszoveg = tripletText(t[0], t[1], t[2]);
    return true;
}

}  // namespace orbex
