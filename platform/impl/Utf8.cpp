#include "platform/impl/Utf8.h"

#include <cstring>

#include <QByteArray>

QString DecodeText(const char* text, qsizetype length)
{
    if (!text || length <= 0)
        return QString();
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    QByteArray clean;
    clean.reserve(length);
    qsizetype i = 0;
    while (i < length) {
        unsigned char c = s[i];
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        bool whole = extra >= 0 && i + extra < length;
        for (int k = 1; whole && k <= extra; ++k)
            whole = (s[i + k] & 0xC0) == 0x80;
        if (whole)
            clean.append(reinterpret_cast<const char*>(s + i), extra + 1);
        i += whole ? extra + 1 : 1;
    }
    return QString::fromUtf8(clean);
}
