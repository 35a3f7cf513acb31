#include "platform/CString.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {
size_t Clamp(int v, size_t size)
{
    if (v < 0)
        return 0;
    return std::min(static_cast<size_t>(v), size);
}
}  // namespace

CString CString::Left(int count) const { return CString(m_text.substr(0, Clamp(count, m_text.size()))); }

CString CString::Right(int count) const
{
    size_t n = Clamp(count, m_text.size());
    return CString(m_text.substr(m_text.size() - n));
}

CString CString::Mid(int first) const { return CString(m_text.substr(Clamp(first, m_text.size()))); }

CString CString::Mid(int first, int count) const
{
    size_t start = Clamp(first, m_text.size());
    return CString(m_text.substr(start, Clamp(count, m_text.size() - start)));
}

int CString::Delete(int index, int count)
{
    size_t start = Clamp(index, m_text.size());
    m_text.erase(start, Clamp(count, m_text.size() - start));
    return GetLength();
}

int CString::Insert(int index, const char* s)
{
    m_text.insert(Clamp(index, m_text.size()), s ? s : "");
    return GetLength();
}

int CString::Find(char c, int start) const
{
    size_t pos = m_text.find(c, Clamp(start, m_text.size()));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* s, int start) const
{
    size_t pos = m_text.find(s ? s : "", Clamp(start, m_text.size()));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n < 0) {
        m_text.clear();
    } else {
        std::string out(static_cast<size_t>(n) + 1, '\0');
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(static_cast<size_t>(n));
        m_text = std::move(out);
    }
    va_end(args);
}
