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

std::size_t RemoveCharacter(std::string& text, int index)
{
    const std::size_t offset = ByteOffsetOfCharacter(text, index);
    if (offset < text.size())
        text.erase(offset, CharacterBytes(text, offset));
    return offset;
}

namespace {

// The counters of the number syntax over the characters taken so far.
class NumberSyntax {
public:
    // Takes the character of `bytes` bytes (c is its byte when it has one);
    // false, with nothing counted, when it breaks the syntax.
    bool Take(char c, std::size_t bytes, int index)
    {
        const NumberSyntax before = *this;
        Count(c, index);
        bool bad = m_points > 1 || m_pluses > 1 || m_minuses > 1;
        for (int count : m_letters)
            bad = bad || count > 1;
        if (bad || bytes != 1 || !IsArgumentChar(c)) {
            *this = before;
            return false;
        }
        m_before = c;
        return true;
    }

private:
    void Count(char c, int index)
    {
        // A sign counts unless it follows an exponent letter or the point;
        // one anywhere else but at the start is one too many.
        auto sign = [&](int& counter) {
            ++counter;
            if (index > 0) {
                if (IsExponentLetter(m_before) || m_before == '.')
                    --counter;
                else
                    counter = 2;
            }
        };
        if (c == '.')
            ++m_points;
        if (c == '+')
            sign(m_pluses);
        if (c == '-')
            sign(m_minuses);
        constexpr char kLetters[4] = {'e', 'd', 'E', 'D'};
        for (int k = 0; k < 4; ++k) {
            if (c != kLetters[k])
                continue;
            ++m_letters[k];
            for (int other = 0; other < 4; ++other)
                if (other != k && m_letters[other] > 0)
                    m_letters[k] = 2;
        }
    }

    // Counters of points, plus signs, minus signs and each exponent letter.
    int m_points = 0, m_pluses = 0, m_minuses = 0;
    int m_letters[4] = {0, 0, 0, 0};  // e, d, E, D
    char m_before = '\0';             // the last character taken
};

}  // namespace

bool FindBadArgumentCharacter(std::string_view text, int* position)
{
    NumberSyntax syntax;
    int index = 0;
    for (std::size_t offset = 0; offset < text.size(); ++index) {
        const std::size_t bytes = CharacterBytes(text, offset);
        if (!syntax.Take(bytes == 1 ? text[offset] : '\0', bytes, index)) {
            *position = index;
            return true;
        }
        offset += bytes;
    }
    return false;
}

std::string WithoutBadArgumentCharacters(std::string_view text)
{
    NumberSyntax syntax;
    std::string kept;
    int index = 0;  // the index the character has once those before it are removed
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t bytes = CharacterBytes(text, offset);
        if (syntax.Take(bytes == 1 ? text[offset] : '\0', bytes, index)) {
            kept += text[offset];
            ++index;
        }
        offset += bytes;
    }
    return kept;
}

int InsertedCharacters(std::string_view before, std::string_view after)
{
    std::size_t start = 0;
    while (start < before.size() && start < after.size() && before[start] == after[start])
        ++start;
    // Back to the start of a character, so that a changed letter counts whole.
    while (start > 0 && start < after.size() && IsContinuation(after[start]))
        --start;
    std::size_t end = 0;
    while (end < before.size() - start && end < after.size() - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    int characters = 0;
    for (std::size_t i = start; i < after.size() - end; ++i)
        characters += IsContinuation(after[i]) ? 0 : 1;
    return characters;
}
