#pragma once
// Texts of the dialog code are UTF-8 byte strings. A string cut inside a
// character (as a byte-wise edit of a text can leave it) loses the broken bytes
// on its way to Qt instead of showing a replacement character.
#include <cstring>

#include <QString>

QString DecodeText(const char* text, qsizetype length);
inline QString DecodeText(const char* text)
{
    return DecodeText(text, text ? static_cast<qsizetype>(strlen(text)) : 0);
}
