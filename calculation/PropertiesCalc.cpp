#include "calculation/PropertiesCalc.h"

#include "units/NumberFormat.h"
#include "units/UnitTables.h"

CPropertiesCalc::CPropertiesCalc()
{
    CopyArgumentFactors(m_argumentFactors);
    CopyResultFactors(m_resultFactors);
    // Nothing uninitialised can ever be shown: every cell starts blank.
    for (int c = 0; c < 2; ++c) {
        m_shown[c].fill(0.0);
        for (int i = 0; i < kRowCount; ++i) {
            if (i < kShownRows)
                m_shown[c][i] = SentinelBlank;
            m_leadingZeros[c][i] = kNoExponent;
        }
    }
    for (int k = 0; k < 4; ++k) {
        m_summary[k] = SentinelBlank;
        m_summaryZeros[k] = kNoExponent;
    }
}

std::string CPropertiesCalc::FormatSignificant(double x, bool exact) const
{
    return ::FormatSignificant(x, exact, m_digits);
}
