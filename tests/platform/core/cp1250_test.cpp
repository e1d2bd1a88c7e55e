#include "platform/core/cp1250.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

#include "tests/support/core/qtprint.h"

namespace {

using platform::decodeCp1250;
using platform::encodeCp1250;

TEST(Cp1250, HungarianLettersByteExact) {
    const QString text = QStringLiteral("őŐűŰáÁéÉíÍóÓöÖúÚüÜ€");
    const QByteArray bytes =
        "\xF5\xD5\xFB\xDB\xE1\xC1\xE9\xC9\xED\xCD\xF3\xD3\xF6\xD6\xFA\xDA\xFC\xDC\x80";
    EXPECT_EQ(encodeCp1250(text), bytes);
    EXPECT_EQ(decodeCp1250(bytes), text);
}

TEST(Cp1250, CharacterOutsideTheCodePageIsAQuestionMark) {
    EXPECT_EQ(encodeCp1250(QStringLiteral("a中b")), "a?b");
    EXPECT_EQ(encodeCp1250(QStringLiteral("õ")), "?");  // Estonian, not Hungarian ő
    EXPECT_EQ(encodeCp1250(QString::fromUtf8("x\xF0\x9F\x98\x80y")), "x?y");  // one per character
    EXPECT_EQ(encodeCp1250(QString(QChar(0xFFFD))), "?");
}

// The bytes the code page leaves undefined pass through as the C1 controls of the same value;
// other C1 controls have no byte.
TEST(Cp1250, UndefinedSlotsPassThroughAsControlCharacters) {
    for (const unsigned char b : {0x81, 0x83, 0x88, 0x90, 0x98}) {
        const QByteArray one(1, static_cast<char>(b));
        EXPECT_EQ(decodeCp1250(one), QString(QChar(b))) << int(b);
        EXPECT_EQ(encodeCp1250(QString(QChar(b))), one) << int(b);
    }
    EXPECT_EQ(encodeCp1250(QString(QChar(0x82))), "?");
    EXPECT_EQ(encodeCp1250(QString(QChar(0x9F))), "?");
}

TEST(Cp1250, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        all.append(static_cast<char>(b));
    }
    EXPECT_EQ(encodeCp1250(decodeCp1250(all)), all);
}

// Our table against the system's codec, where the system has one.
TEST(Cp1250, AgreesWithTheSystemCodec) {
    QStringDecoder system("windows-1250");
    if (!system.isValid()) {
        GTEST_SKIP() << "no windows-1250 codec on this system";
    }
    for (int b = 0x80; b < 256; ++b) {
        const QByteArray one(1, static_cast<char>(b));
        const QString ours = decodeCp1250(one);
        if (ours.at(0).unicode() < 0xA0) {
            continue;  // an undefined slot: systems differ there
        }
        const QString theirs = system.decode(one);
        EXPECT_EQ(ours, theirs) << std::hex << b;
    }
}

}  // namespace
