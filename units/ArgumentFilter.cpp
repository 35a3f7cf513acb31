#include "units/ArgumentFilter.h"

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool IsExponentLetter(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

}  // namespace

bool IsArgumentChar(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || IsExponentLetter(c);
}

std::size_t CharacterBytes(std::string_view text, std::size_t offset)
{
    const auto lead = static_cast<unsigned char>(text[offset]);
    const std::size_t n = lead >= 0xC2 && lead <= 0xDF   ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 1;
    if (offset + n > text.size())
        return 1;
    for (std::size_t i = 1; i < n; ++i)
        if (!IsContinuation(text[offset + i]))
            return 1;
    return n;
}

std::size_t ByteOffsetOfCharacter(std::string_view text, int index)
{
    std::size_t offset = 0;
    for (int i = 0; i < index && offset < text.size(); ++i)
        offset += CharacterBytes(text, offset);
    return offset;
}

bool FindBadArgumentCharacter(std::string_view text, int* position)
{
    // Counters of points, plus signs, minus signs and each exponent letter.
    int points = 0, pluses = 0, minuses = 0;
    int letters[4] = {0, 0, 0, 0};  // e, d, E, D
    const char kLetters[4] = {'e', 'd', 'E', 'D'};
    char before = '\0';
    int index = 0;
    for (std::size_t offset = 0; offset < text.size(); ++index) {
        const std::size_t bytes = CharacterBytes(text, offset);
        const char c = bytes == 1 ? text[offset] : '\0';
        // A sign counts unless it follows an exponent letter or the point;
        // one anywhere else but at the start is one too many.
        auto sign = [&](int& counter) {
            ++counter;
            if (index > 0) {
                if (IsExponentLetter(before) || before == '.')
                    --counter;
                else
                    counter = 2;
            }
        };
        if (c == '.')
            ++points;
        if (c == '+')
            sign(pluses);
        if (c == '-')
            sign(minuses);
        for (int k = 0; k < 4; ++k) {
            if (c != kLetters[k])
                continue;
            ++letters[k];
            for (int other = 0; other < 4; ++other)
                if (other != k && letters[other] > 0)
                    letters[k] = 2;
        }
        bool bad = points > 1 || pluses > 1 || minuses > 1;
        for (int count : letters)
            bad = bad || count > 1;
        if (bad || bytes != 1 || !IsArgumentChar(c)) {
            *position = index;
            return true;
        }
        before = c;
        offset += bytes;
    }
    return false;
}
