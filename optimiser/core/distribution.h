#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace tomvik {

// "Eloszlás": how often each number 0 to 90 occurs in the key's lines.
class Distribution {
  public:
    // Counts the lines afresh (the count of 0, fields that are blank or no number, is kept
    // across calls and never shown) and gives the items of the distribution list.
    QStringList build(const QStringList& lines);

    std::int32_t darabszam(int k) const { return darabszam_[static_cast<std::size_t>(k)]; }

  private:
    std::array<std::int32_t, 91> darabszam_{};
};

// The header of the distribution list.
QString distributionHeader();

// listakiir: writes the items as plain lines to path, replacing a read-only file too.
// False when the file could not be written; the caller shows nothing.
bool listakiir(const QStringList& items, const QString& path);

}  // namespace tomvik
