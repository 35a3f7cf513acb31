#include "tools/propcalc/CheckedOutput.h"

#include <cerrno>
#include <cstring>

void CheckedOutput::Write(std::string_view text)
{
    if (m_error != 0 || text.empty())
        return;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), m_out) != text.size())
        m_error = errno != 0 ? errno : EIO;
}

int CheckedOutput::Finish(int status)
{
    if (m_error == 0) {
        errno = 0;
        if (std::fflush(m_out) != 0 || std::ferror(m_out))
            m_error = errno != 0 ? errno : EIO;
    }
    if (m_error == 0)
        return status;
    std::fprintf(stderr, "propcalc: cannot write to standard output: %s\n", std::strerror(m_error));
    return kExitInputOutput;
}
